# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package of `make deb` (CPack): the programs, the course, the manual
# pages and the desktop's files, installed under /usr, depending on the runtime
# libraries alone (found by dpkg-shlibdeps from the programs themselves).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${GOLF_PACKAGE})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "${GOLF_PRODUCT} developers")
set(CPACK_PACKAGE_CONTACT "${GOLF_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${GOLF_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_CUSTOM_INSTALL_VARIABLES GOLF_GAMES_DIR=games)
# The summary line, then the long description (CPack indents its lines and marks
# the empty one).
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "golf game of the 1980s PC, as it was
A golf game for the IBM PC of the 1980s, brought to today's machines as it
was: eighteen holes of the South Course at Merlow for one to nine players,
four skill levels, the four-colour picture in its true 4:3 shape and the PC
speaker's tunes as a real square wave.

The package holds the game on its two screens, golf320 (320 x 200) and
golf640 (640 x 400), the course tool golfcourse, which builds, draws and
checks courses, and the South Course.")
include(CPack)
