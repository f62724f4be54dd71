# The web page: golf.js, golf.wasm and golf.data (the course) beside index.html in
# the build folder, which is the whole site.
set(page_dir ${CMAKE_BINARY_DIR})

# The program's part of the apps that the page needs: the data folder's set-up,
# the notes on course files, and reading a key file and a speed for a replay.
add_library(golf_program_web STATIC ${CMAKE_CURRENT_SOURCE_DIR}/data_dirs.cpp
                                    ${CMAKE_CURRENT_SOURCE_DIR}/course_file_notes.cpp
                                    ${CMAKE_CURRENT_SOURCE_DIR}/output_files.cpp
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
  "-sEXPORTED_FUNCTIONS=['_main','_golf_web_programs']"
  "-sEXPORTED_RUNTIME_METHODS=['callMain','UTF8ToString','FS']"
  -lidbfs.js
  "--preload-file=${GOLF_COURSE_DIR}@/course")
set_target_properties(golf_web PROPERTIES
  OUTPUT_NAME golf
  SUFFIX .js
  RUNTIME_OUTPUT_DIRECTORY ${page_dir}
  LINK_DEPENDS "${CMAKE_SOURCE_DIR}/host/web/page_glue.js;${course_files}")

add_custom_command(
  OUTPUT ${page_dir}/index.html
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/web/index.html ${page_dir}/index.html
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/web/index.html
  VERBATIM)
add_custom_target(golf_page ALL DEPENDS ${page_dir}/index.html golf_web)
