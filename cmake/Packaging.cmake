# Debian packages made with `cpack -G DEB` from the install rules, one per install
# component: the program with its desktop files, and the libraries for developers.
include(${PROJECT_SOURCE_DIR}/cmake/AuthorDetails.cmake)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME sonvara)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "${SONVARA_AUTHOR_NAME}")
set(CPACK_PACKAGE_CONTACT "${SONVARA_AUTHOR_NAME} <${SONVARA_AUTHOR_EMAIL}>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL program development)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${SONVARA_HOME_PAGE}")

set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME sonvara)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_SECTION utils)
# The Qt and C++ libraries come from the binary's own needs; the Wayland platform plugin is
# loaded at run time, so nothing would name it; xdg-open opens the about box's links.
set(CPACK_DEBIAN_PROGRAM_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_DEPENDS "qt6-wayland")
set(CPACK_DEBIAN_PROGRAM_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_COMPONENT_PROGRAM_DESCRIPTION "shutdown timer for the desktop
 Sonvara logs you off, restarts the computer or powers it off, at a time of day or
 after a delay given in hours and minutes. While it counts, it waits in the
 notification area and shows its progress in the icon's tool tip. The request goes to
 systemd-logind (and, for logging off, to the desktop's session manager).")

# Static archives, headers and the CMake package; building against them needs what they
# link: Qt's development files and xcb's, found through pkg-config.
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME libzuvex-dev)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS "qt6-base-dev (>= 6.4), libxcb1-dev, pkg-config")
set(CPACK_COMPONENT_DEVELOPMENT_DESCRIPTION "flat-look controls for Qt 6 programs (development files)
 The Zuvex controls (flat buttons, link labels, caption bars, flat edit boxes and more)
 and the component library they are built on, whose windows are read from form files:
 static libraries, headers and the CMake package, find_package(Zuvex COMPONENTS ...).")

include(CPack)
