# SPDX-License-Identifier: GPL-3.0-or-later
# The layers of the game: cmake/layers.txt says which units each unit may call.
# Only its "unit: callees" lines concern the build; its "host" and "library" lines
# are read by the layering test alone.

file(STRINGS ${PROJECT_SOURCE_DIR}/cmake/layers.txt golf_layer_lines REGEX "^[a-z/]+:")

# golf_unit_library(UNIT OUT): the library name of a unit ("host/window" is
# golf_host_window).
function(golf_unit_library unit out)
  string(REPLACE "/" "_" name "golf_${unit}")
  set(${out} ${name} PARENT_SCOPE)
endfunction()

# golf_unit_depends(UNIT OUT): the libraries of the units UNIT may call.
function(golf_unit_depends unit out)
  set(found FALSE)
  set(libraries)
  foreach(line ${golf_layer_lines})
    string(REGEX MATCH "^([a-z/]+):(.*)$" _ "${line}")
    if(CMAKE_MATCH_1 STREQUAL unit)
      set(found TRUE)
      string(STRIP "${CMAKE_MATCH_2}" callees)
      if(callees)
        string(REPLACE " " ";" callees "${callees}")
        foreach(callee ${callees})
          golf_unit_library(${callee} library)
          list(APPEND libraries ${library})
        endforeach()
      endif()
    endif()
  endforeach()
  if(NOT found)
    message(FATAL_ERROR "${unit} is not a unit of cmake/layers.txt")
  endif()
  set(${out} ${libraries} PARENT_SCOPE)
endfunction()

# golf_subsystem(UNIT): the library of one subsystem folder, made of the folder's
# .cpp files, linking the units it may call.
function(golf_subsystem unit)
  golf_unit_library(${unit} name)
  golf_unit_depends(${unit} depends)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${depends})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${depends})
  endif()
endfunction()
