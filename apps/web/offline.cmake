# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the page's service worker (sw.js) from its template, naming every file it
# keeps with its SHA-256, and the kept set after all of them.
#
#   cmake -DPAGE_DIR=... -DTEMPLATE=... -DFILES="index.html;golf.js;..." -P offline.cmake
set(listed "")
set(all "")
foreach(name ${FILES})
  file(SHA256 ${PAGE_DIR}/${name} sha256)
  if(listed)
    string(APPEND listed ",\n  ")
  endif()
  string(APPEND listed "\"${name}\": \"${sha256}\"")
  string(APPEND all "${name} ${sha256}\n")
endforeach()
set(GOLF_PAGE_FILES "{\n  ${listed}\n}")
string(SHA256 version "${all}")
string(SUBSTRING ${version} 0 16 GOLF_PAGE_VERSION)
configure_file(${TEMPLATE} ${PAGE_DIR}/sw.js @ONLY)
