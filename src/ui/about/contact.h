#pragma once

// The maker's contact details, fixed at build time (see src/about/CMakeLists.txt).
namespace lf::contact {
inline constexpr char softwareUrl[] = LF_SOFTWARE_URL;
inline constexpr char infoEmail[] = LF_INFO_EMAIL;
inline constexpr char supportEmail[] = LF_SUPPORT_EMAIL;
inline constexpr char tollFreePhone[] = LF_PHONE_TOLL_FREE;
inline constexpr char localPhone[] = LF_PHONE_LOCAL;
inline constexpr char fax[] = LF_FAX;
inline constexpr char makerName[] = LF_MAKER_NAME;
inline constexpr char copyrightYear[] = LF_COPYRIGHT_YEAR;
} // namespace lf::contact
