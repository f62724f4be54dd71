# SPDX-License-Identifier: GPL-3.0-or-later
# Reads CHANGELOG.md, the project's one list of releases, for the build and the
# Debian package.
#
# golf_read_changelog(FILE) sets, from the newest "## [X.Y.Z] - YYYY-MM-DD"
# heading, GOLF_CHANGELOG_VERSION and GOLF_CHANGELOG_DATE.
# golf_debian_changelog(FILE OUT PACKAGE MAINTAINER) writes OUT in Debian's
# changelog format: one stanza a release, each entry "- text" (continued on lines
# indented by two blanks) as "  * text", the section headings left out.

set(golf_release_heading "^## \\[([0-9]+\\.[0-9]+\\.[0-9]+)\\] - ([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")

function(golf_read_changelog file)
  file(STRINGS "${file}" lines REGEX "^## \\[")
  foreach(line IN LISTS lines)
    if(line MATCHES "${golf_release_heading}")
      set(GOLF_CHANGELOG_VERSION "${CMAKE_MATCH_1}" PARENT_SCOPE)
      set(GOLF_CHANGELOG_DATE "${CMAKE_MATCH_2}-${CMAKE_MATCH_3}-${CMAKE_MATCH_4}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "${file} names no release (a line \"## [X.Y.Z] - YYYY-MM-DD\")")
endfunction()

# The date as RFC 2822 writes it, at 08:00 UTC: "Sat, 02 Jan 2027 08:00:00 +0000".
# The weekday by Zeller's congruence, as CMake reads no calendar.
function(golf_rfc2822_date year month day out)
  math(EXPR y "${year}")
  math(EXPR m "${month}")
  math(EXPR d "${day}")
  if(m LESS 3)
    math(EXPR m "${m} + 12")
    math(EXPR y "${y} - 1")
  endif()
  math(EXPR k "${y} % 100")
  math(EXPR j "${y} / 100")
  # h: 0 is Saturday.
  math(EXPR h "(${d} + (13 * (${m} + 1)) / 5 + ${k} + ${k} / 4 + ${j} / 4 + 5 * ${j}) % 7")
  set(weekdays Sat Sun Mon Tue Wed Thu Fri)
  list(GET weekdays ${h} weekday)
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  math(EXPR month_index "${month} - 1")
  list(GET months ${month_index} month_name)
  set(${out} "${weekday}, ${day} ${month_name} ${year} 08:00:00 +0000" PARENT_SCOPE)
endfunction()

function(golf_debian_changelog file out package maintainer)
  file(STRINGS "${file}" lines)
  set(text "")
  set(in_release FALSE)
  set(stanza_end "")
  foreach(line IN LISTS lines)
    if(line MATCHES "${golf_release_heading}")
      string(APPEND text "${stanza_end}")
      golf_rfc2822_date(${CMAKE_MATCH_2} ${CMAKE_MATCH_3} ${CMAKE_MATCH_4} date)
      string(APPEND text "${package} (${CMAKE_MATCH_1}) unstable; urgency=medium\n\n")
      set(stanza_end "\n -- ${maintainer}  ${date}\n\n")
      set(in_release TRUE)
    elseif(line MATCHES "^## ")
      set(in_release FALSE)
    elseif(in_release AND line MATCHES "^- (.*)$")
      string(APPEND text "  * ${CMAKE_MATCH_1}\n")
    elseif(in_release AND line MATCHES "^  ([^ ].*)$")
      string(APPEND text "    ${CMAKE_MATCH_1}\n")
    endif()
  endforeach()
  string(APPEND text "${stanza_end}")
  string(REGEX REPLACE "\n\n$" "\n" text "${text}")
  # Written through a copy that touches OUT only when its text changed, so a new
  # configure does not gzip and install it again.
  file(WRITE "${out}.new" "${text}")
  configure_file("${out}.new" "${out}" COPYONLY)
endfunction()
