# The Debian package, built by cpack from the install rules. dpkg-shlibdeps
# derives the runtime dependencies from the installed programs.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vorlik)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "solver of orthodox chess problems")
set(CPACK_PACKAGE_DESCRIPTION
    "Vorlik solves orthodox chess problems: mate in two and mate in n,
helpmates in whole and half moves, and selfmates, under the full rules of
chess or under the move set of composed two-movers without castling, en
passant, double steps or promotion. The position is set up on the board
with the mouse or the keyboard; Vorlik names the key move of a mate in two,
or shows a problem's whole solution as a tree: keys, threats, variations,
duals, tries with their refutations, set play, or a helpmate's solutions.
Its user interface is in Slovak or Hungarian. The package also holds
vorlik-solve, which answers collections of positions given as FEN, EPD or
TSV lines on the command line.")
set(VORLIK_PACKAGE_MAINTAINER "Vorlik developers <vorlik@vorlik.example>" CACHE STRING "Maintainer field of the .deb")
set(CPACK_PACKAGE_CONTACT "${VORLIK_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# A solver rather than a game: its programs live in /usr/bin with section 1
# manual pages, which the games section does not take.
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# libqt6gui6 only recommends the platform plugins, but without one the main
# window cannot open. Qt's own texts in Slovak and Hungarian come with the
# translations package.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n")
# The package's time stamps from the last commit (package_time.cmake).
set(CPACK_VORLIK_SOURCE_DIR "${PROJECT_SOURCE_DIR}")
set(CPACK_PROJECT_CONFIG_FILE "${CMAKE_CURRENT_LIST_DIR}/package_time.cmake")
include(CPack)
