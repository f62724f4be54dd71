# SPDX-License-Identifier: GPL-3.0-or-later
# The web build's settings (configured with emcmake, see the Makefile's `web`): the
# game's libraries, the web back end and the page that runs golf320 and golf640 in
# a browser (apps/web/page.cmake). The course is the one the native build made (its
# build/course), preloaded into the page's files.

set(GOLF_COURSE_DIR "" CACHE PATH "The built course to preload: build/course of a native build")
if(NOT EXISTS "${GOLF_COURSE_DIR}/HOLE01.DAT")
  message(FATAL_ERROR "GOLF_COURSE_DIR (${GOLF_COURSE_DIR}) holds no built course: "
                      "build the native tree first (make build)")
endif()

# -O2 rather than Release's -O3, in compiling and in the link's optimisation of the
# module: measured on two cores the page built in 2.5 min instead of 3.0, golf.wasm
# is 600 KB instead of 614 KB, and the page's processor use while the game waits
# was the same (docs/web.md).
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

# The game unwinds to its exit step by exception (the quit path), so exceptions
# are caught; Emscripten leaves catching off unless asked.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
