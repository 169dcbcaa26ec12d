# One Debian package, named after the project, with both programs, their tools and their desktop files:
#     cd build && cpack -G DEB
# Its dependencies are found by dpkg-shlibdeps from the installed programs.
# What only the build needs (tools/setup-packages.sh), CLI11's headers among
# them, is none of them.
set(CPACK_PACKAGE_VENDOR "The Tramonta and Radedi developers")
set(CPACK_PACKAGE_CONTACT "Tramonta and Radedi developers <orbitsimulators@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Tramonta and Radedi, physics simulators for the classroom")
set(CPACK_PACKAGE_DESCRIPTION
    "Tramonta flies a probe from the Earth to Mars and back with four speed kicks.
Radedi throws a body horizontally around the Earth. Both have a German user
interface and come with command-line tools that fly and throw without a window.
Licence: GPL-3.0-or-later.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PROJECT_HOMEPAGE_URL})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beyond the libraries the programs link: Qt's platform plugins, which the
# Qt libraries only recommend, and without which no window opens; and the
# X cursor library, which Qt's X11 platform loads at start for the desktop's
# mouse pointers.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libxcursor1")
# The reals are 80-bit x87 extended reals.
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE amd64)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# One package of every installed component but the licence's text.
get_cmake_property(components COMPONENTS)
list(REMOVE_ITEM components licence)
set(CPACK_COMPONENTS_ALL ${components})
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
include(CPack)
