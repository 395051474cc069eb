#pragma once

// The help page on the maker's web site, opened by every Help button and by
// the Help action.
inline constexpr char helpPageUrl[] = "https://" LF_HELP_HOST "/help/";
