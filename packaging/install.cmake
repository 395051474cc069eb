# Installation into a Linux desktop (freedesktop layout) and the Debian
# package. Included by the top-level CMakeLists.txt after every target exists.
include(GNUInstallDirs)

# Reverse-DNS application ID of the desktop file, the AppStream component and
# the icon, derived from the organisation domain ("lumenfold.example" gives
# "example.lumenfold.printer").
string(REPLACE "." ";" lf_domain_parts "${LF_ORGANIZATION_DOMAIN}")
list(REVERSE lf_domain_parts)
list(JOIN lf_domain_parts "." lf_reverse_domain)
set(LF_APP_ID "${lf_reverse_domain}.printer" CACHE STRING
    "Application ID of the desktop file, the AppStream metadata and the icon")
# The window system matches the program's windows to its desktop file by it.
target_compile_definitions(lumenfold PRIVATE LF_APP_ID="${LF_APP_ID}")

add_subdirectory(translations)

set(lf_packaging_dir "${CMAKE_CURRENT_LIST_DIR}")
configure_file("${lf_packaging_dir}/lumenfold-printer.desktop.in"
               "${PROJECT_BINARY_DIR}/packaging/${LF_APP_ID}.desktop" @ONLY)
configure_file("${lf_packaging_dir}/lumenfold-printer.metainfo.xml.in"
               "${PROJECT_BINARY_DIR}/packaging/${LF_APP_ID}.metainfo.xml" @ONLY)

install(FILES "${PROJECT_BINARY_DIR}/packaging/${LF_APP_ID}.desktop"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${PROJECT_BINARY_DIR}/packaging/${LF_APP_ID}.metainfo.xml"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
foreach(size IN ITEMS 48 64 128 256)
  install(FILES "${lf_packaging_dir}/icons/app-icon-${size}.png"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps"
          RENAME "${LF_APP_ID}.png")
endforeach()
install(FILES "${PROJECT_SOURCE_DIR}/LICENSE"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/lumenfold-printer"
        RENAME copyright)

# Debian package: `cpack --config <build>/CPackConfig.cmake` in the build folder.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "lumenfold-printer")
set(CPACK_PACKAGE_VENDOR "Lumenfold")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Download and print portraits of the Lumenfold service")
set(CPACK_PACKAGE_DESCRIPTION
    "Lumenfold Printer fetches the portraits that the Lumenfold service has\n"
    "ready for an account, keeps them in a local portrait folder, shows each\n"
    "through a 4:5 crop frame and prints them in 16x20, 11x14, 8x10 and 5x7\n"
    "inches over sheets or a roll.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGE_CONTACT "Lumenfold <support@${LF_ORGANIZATION_DOMAIN}>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://${LF_HELP_HOST}/")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "graphics")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
# The libraries the program links come from dpkg-shlibdeps; these are loaded
# at run time and so invisible to it: libsecret (the credential store's
# client, opened by qtkeychain), Qt's platform plugins, Qt's print
# support with its CUPS plugin, Qt's TIFF and WebP readers, and libheif for
# HEIC and HEIF (opened when the first such picture is read), Qt SQL's
# SQLite driver for the print history (PostgreSQL's for a studio's shared
# one, recommended).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsecret-1-0, libqt6printsupport6, libcups2, qt6-qpa-plugins, qt6-image-formats-plugins, libheif1, liblcms2-2, libvips42, libjpeg62-turbo, libtiff6, libpng16-16, libwebpdemux2, libqt6sql6, libqt6sql6-sqlite, libqt6concurrent6")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "gnome-keyring | kwalletmanager | keepassxc, cups-client, qt6-translations-l10n, libqt6sql6-psql")
include(CPack)
