# The Debian package, built by cpack from the install rules. dpkg-shlibdeps
# derives the runtime dependencies from the installed programs.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vorlik)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "solver of chess problems: White to move, mate in two")
set(CPACK_PACKAGE_DESCRIPTION
    "Vorlik solves chess problems of the kind White to move, mate in two.
The position is set up on the board with the mouse or the keyboard; Vorlik
names the key move in chess notation or tells that the problem has no
solution. Its user interface is in Slovak or Hungarian. The package also
holds vorlik-solve, which answers positions given as FEN piece placements
on the command line.")
set(VORLIK_PACKAGE_MAINTAINER "Vorlik developers <vorlik@vorlik.example>" CACHE STRING "Maintainer field of the .deb")
set(CPACK_PACKAGE_CONTACT "${VORLIK_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# libqt6gui6 only recommends the platform plugins, but without one the main
# window cannot open. Qt's own texts in Slovak and Hungarian come with the
# translations package.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n")
include(CPack)
