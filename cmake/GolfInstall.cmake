# SPDX-License-Identifier: GPL-3.0-or-later
# Install rules shared by the programs and the course tool. Everything installed is
# also a piece of the `programs` target (made in packaging/), which `make play`,
# `make install` and `make deb` build instead of everything with the tests.

# The games' folder, chosen when installing: bin/ for `make install`, games/ for
# the Debian package (/usr/games, where Debian keeps its games), which sets
# GOLF_GAMES_DIR for its install (cmake/GolfPackage.cmake).
install(CODE "if(NOT DEFINED GOLF_GAMES_DIR)
  set(GOLF_GAMES_DIR ${CMAKE_INSTALL_BINDIR})
endif()")

# golf_install_piece(TARGET): TARGET is built by `programs`.
function(golf_install_piece target)
  set_property(GLOBAL APPEND PROPERTY GOLF_INSTALL_PIECES ${target})
endfunction()

# golf_manual(TARGET SECTION): the manual page TARGET writes with --manual, made at
# build time in man/ (as TARGET.SECTION, and gzipped as installed) and installed
# into its section.
function(golf_manual target section)
  set(page ${CMAKE_BINARY_DIR}/man/${target}.${section})
  add_custom_command(
    OUTPUT ${page} ${page}.gz
    COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${target}> -DPAGE=${page}
            -P ${PROJECT_SOURCE_DIR}/cmake/WriteManual.cmake
    DEPENDS ${target} ${PROJECT_SOURCE_DIR}/cmake/WriteManual.cmake
    COMMENT "Writing the manual page ${target}(${section})"
    VERBATIM)
  add_custom_target(${target}_manual ALL DEPENDS ${page} ${page}.gz)
  golf_install_piece(${target}_manual)
  install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
endfunction()

# golf_program(NAME SCREEN): the game's program NAME from NAME_main.cpp, installed
# with its manual page (section 6, the games') and its desktop entry, which names
# the SCREEN it plays on ("320 x 200").
function(golf_program name screen)
  add_executable(${name} ${name}_main.cpp)
  target_link_libraries(${name} PRIVATE golf_program)
  target_compile_definitions(${name} PRIVATE GOLF_VERSION="${PROJECT_VERSION}")
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
  install(TARGETS ${name} RUNTIME DESTINATION "\${GOLF_GAMES_DIR}")
  golf_install_piece(${name})
  golf_manual(${name} 6)

  set(GOLF_PROGRAM ${name})
  set(GOLF_SCREEN "${screen}")
  configure_file(${PROJECT_SOURCE_DIR}/packaging/program.desktop.in
                 ${CMAKE_BINARY_DIR}/desktop/${name}.desktop @ONLY)
  install(FILES ${CMAKE_BINARY_DIR}/desktop/${name}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  set_property(GLOBAL APPEND PROPERTY GOLF_PROGRAMS ${name})
endfunction()
