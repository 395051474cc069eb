#pragma once

// The help page on the maker's web site, opened by every Help button and by
// the Help action.
inline constexpr char helpPageUrl[] = "https://" LF_HELP_HOST "/help/";

namespace lf {

// Opens the help page with the desktop's URL handler.
void openHelpPage();

} // namespace lf
