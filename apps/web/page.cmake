# SPDX-License-Identifier: GPL-3.0-or-later
# The web page: golf.js, golf.wasm and golf.data (the course) beside index.html in
# the build folder, which is the whole site.
set(page_dir ${CMAKE_BINARY_DIR})

# The program's part of the apps that the page needs: the data folder's set-up,
# the run's report (the notes on course files among it), and reading a key file and a speed for a replay.
add_library(golf_program_web STATIC ${CMAKE_CURRENT_SOURCE_DIR}/data_dirs.cpp
                                    ${CMAKE_CURRENT_SOURCE_DIR}/course_file_notes.cpp
                                    ${CMAKE_CURRENT_SOURCE_DIR}/output_files.cpp
                                    ${CMAKE_CURRENT_SOURCE_DIR}/run_report.cpp
                                    ${CMAKE_CURRENT_SOURCE_DIR}/speed_option.cpp)
golf_unit_depends(apps program_depends)
# The window's and the headless back ends are not built for the page.
list(FILTER program_depends EXCLUDE REGEX "^golf_host_(window|headless)$")
target_link_libraries(golf_program_web PUBLIC ${program_depends})

add_executable(golf_web ${CMAKE_CURRENT_SOURCE_DIR}/web_main.cpp)
target_link_libraries(golf_web PRIVATE golf_program_web)
file(GLOB course_files CONFIGURE_DEPENDS ${GOLF_COURSE_DIR}/*.DAT ${GOLF_COURSE_DIR}/*.dat)
target_link_options(golf_web PRIVATE
  # The game's waits sleep: its stack is unwound to the browser and rewound after.
  -sASYNCIFY
  "-sASYNCIFY_IMPORTS=['golf_page_wait','golf_page_open_data','golf_page_data_stored']"
  -sASYNCIFY_STACK_SIZE=65536
  -sALLOW_MEMORY_GROWTH
  -sENVIRONMENT=web
  # The page starts the program it offers, by name.
  -sINVOKE_RUN=0
  "-sEXPORTED_FUNCTIONS=['_main','_golf_web_programs','_golf_web_colour_modes','_golf_page_colours']"
  "-sEXPORTED_RUNTIME_METHODS=['callMain','UTF8ToString','FS']"
  -lidbfs.js
  "--preload-file=${GOLF_COURSE_DIR}@/course")
set_target_properties(golf_web PROPERTIES
  OUTPUT_NAME golf
  SUFFIX .js
  RUNTIME_OUTPUT_DIRECTORY ${page_dir}
  LINK_DEPENDS "${CMAKE_SOURCE_DIR}/host/web/page_glue.js;${course_files}")

# The page's own files beside the program: the page and its script, its manifest for installing
# it, and the icon the native build drew at the sizes the manifest names.
set(GOLF_ICON_DIR "${GOLF_COURSE_DIR}/../icons" CACHE PATH "The icons the native build drew")
set(page_sources)
set(page_copies)
foreach(copy "index.html=${CMAKE_CURRENT_SOURCE_DIR}/web/index.html"
             "page.js=${CMAKE_CURRENT_SOURCE_DIR}/web/page.js"
             "manifest.webmanifest=${CMAKE_CURRENT_SOURCE_DIR}/web/manifest.webmanifest"
             "icon-192.png=${GOLF_ICON_DIR}/192x192/apps/${GOLF_PACKAGE}.png"
             "icon-512.png=${GOLF_ICON_DIR}/512x512/apps/${GOLF_PACKAGE}.png")
  string(REPLACE "=" ";" copy ${copy})
  list(GET copy 0 name)
  list(GET copy 1 source)
  add_custom_command(
    OUTPUT ${page_dir}/${name}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${page_dir}/${name}
    DEPENDS ${source}
    VERBATIM)
  list(APPEND page_copies ${page_dir}/${name})
endforeach()

# The service worker names every file it keeps by its digest, so it is written
# after all of them.
set(kept_files index.html page.js golf.js golf.wasm golf.data manifest.webmanifest icon-192.png
               icon-512.png)
add_custom_command(
  OUTPUT ${page_dir}/sw.js
  COMMAND ${CMAKE_COMMAND} -DPAGE_DIR=${page_dir}
          -DTEMPLATE=${CMAKE_CURRENT_SOURCE_DIR}/web/service_worker.js.in
          "-DFILES=${kept_files}" -P ${CMAKE_CURRENT_SOURCE_DIR}/web/offline.cmake
  DEPENDS ${page_copies} golf_web ${CMAKE_CURRENT_SOURCE_DIR}/web/service_worker.js.in
          ${CMAKE_CURRENT_SOURCE_DIR}/web/offline.cmake
  VERBATIM)
add_custom_target(golf_page ALL DEPENDS ${page_copies} ${page_dir}/sw.js golf_web)
