# `cpack -G DEB` in the build tree makes abac_<version>_<arch>.deb from the install
# rules; dpkg-shlibdeps works out the libraries it depends on.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME abac)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_CONTACT "${ABAC_MAINTAINER}")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads its X11 platform plugin and the SVG icon engine (the tray images) at run
# time, so no library link names them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6svg6")
# The view is laid out for Helvetica's metrics, which Nimbus Sans has; without it the
# text falls back to the system font. Help opens the user's guide, a PDF file, through
# xdg-open with the desktop's PDF viewer; without them it says where the guide is.
# Qt's own catalogues translate the standard buttons and the text fields' menus.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
  "fonts-urw-base35, xdg-utils, evince | pdf-viewer, qt6-translations-l10n")
# The Chinese and Japanese texts need a font with their characters, which a desktop
# set up for those languages has already.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "fonts-noto-cjk")
set(CPACK_PACKAGE_DESCRIPTION "\
Abac waits in the background; a global hot key brings up a borderless,\n\
translucent window where an expression is typed straight on the keyboard.\n\
It keeps a memory and a history, takes user key bindings, macros and\n\
scientific functions, and offers the same calculator to scripts and editors\n\
through abac --calculate.")
include(CPack)
