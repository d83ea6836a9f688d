# The Debian package of the desktop app: `cpack -G DEB` in the build directory.
# The program links SDL2 (found by dpkg-shlibdeps); SDL2_ttf and fontconfig are loaded while it runs,
# and its texts need a font with Japanese, so those are named by hand.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME soroban)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${SOROBAN_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "practise calculation on a Japanese abacus")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "An on-screen soroban whose beads move under the mouse or the fingers,
with timed, graded tests of addition and subtraction, multiplication and
division, results marked row by row, grade records with stars, bead
colours, sound effects and a layout to taste. Every text is in Japanese or
English, following the system language.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${SOROBAN_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsdl2-ttf-2.0-0, libfontconfig1, fonts-ipaexfont-gothic | fonts-japanese-gothic")
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
