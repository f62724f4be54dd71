# SPDX-License-Identifier: GPL-3.0-or-later
# Removes what an install put in place, by its manifest (MANIFEST), then the
# package's own folders (PACKAGE: share/PACKAGE/course, share/PACKAGE,
# share/doc/PACKAGE) when they are left empty; folders other software shares stay.
# The manifest holds the paths as installed; an install into a staging root
# ($DESTDIR) is removed from under the same root.
if(NOT EXISTS "${MANIFEST}")
  message(FATAL_ERROR "nothing to remove: ${MANIFEST} is missing (was `make install` run?)")
endif()
file(STRINGS "${MANIFEST}" installed)
set(folders)
foreach(path ${installed})
  set(file "$ENV{DESTDIR}${path}")
  if(EXISTS "${file}" OR IS_SYMLINK "${file}")
    message(STATUS "Removing ${file}")
    file(REMOVE "${file}")
  endif()
  get_filename_component(folder "${file}" DIRECTORY)
  while(folder MATCHES "/${PACKAGE}(/|$)")
    list(APPEND folders "${folder}")
    get_filename_component(folder "${folder}" DIRECTORY)
  endwhile()
endforeach()
# The deepest first; rmdir leaves a folder that still holds anything.
list(REMOVE_DUPLICATES folders)
list(SORT folders ORDER DESCENDING)
foreach(folder ${folders})
  execute_process(COMMAND rmdir "${folder}" ERROR_QUIET)
endforeach()
