#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the architecture by its includes, against cmake/layers.txt:
#  - every folder that holds C++ sources lies in a unit of the table;
#  - each unit includes only itself and the units its line names;
#  - a library's headers are included only where its "library" line allows;
#  - the game's own units include no host header, so they reach the machine only
#    through the emulated PC, and each of their .cpp files ends its includes with
#    core/forbidden_host_calls.h, which turns any host call into a compile error;
#  - the headers of a host unit that the game's units may include (the emulated PC)
#    include no host header and no header of another host unit, since every game
#    file that includes them would see it too.
# The tests, the benchmarks and the build folders are not part of the game's layers.
# Prints every offending line and exits 1 if there is any.
set -u
root=${1:?usage: check_layering.sh PROJECT_ROOT}
cd "$root" || exit 2

table=cmake/layers.txt
forbidden=core/forbidden_host_calls.h
status=0
fail() {
  echo "$1"
  status=1
}

# The table: "unit: callees" lines, one "host" line, "library" lines.
declare -A allowed=()  # unit -> the units it may include, itself first
declare -A library=()  # header name start -> the units and files that may include it
host_units=""
num=0
while IFS= read -r entry || [ -n "$entry" ]; do
  num=$((num + 1))
  if [[ "$entry" =~ ^([a-z/]+):(.*)$ ]]; then
    allowed[${BASH_REMATCH[1]}]="${BASH_REMATCH[1]} ${BASH_REMATCH[2]}"
  elif [[ "$entry" =~ ^host[[:space:]](.*)$ ]]; then
    host_units="${BASH_REMATCH[1]}"
  elif [[ "$entry" =~ ^library[[:space:]]+([^[:space:]]+)[[:space:]]+(.*)$ ]]; then
    library[${BASH_REMATCH[1]}]="${BASH_REMATCH[2]}"
  elif [[ ! "$entry" =~ ^[[:space:]]*(#.*)?$ ]]; then
    fail "$table:$num: neither a unit, the host line nor a library line: $entry"
  fi
done <"$table"
# Deepest units first, so host/window/... is found before host/...
mapfile -t units < <(printf '%s\n' "${!allowed[@]}" | awk '{ print length, $0 }' | sort -rn | cut -d' ' -f2)

# Sets `found` to the unit a path lies in, or to nothing.
unit_of() {
  local unit
  found=""
  for unit in "${units[@]}"; do
    [[ "$1" == "$unit"/* ]] && { found=$unit; return; }
  done
}
is_host() { [[ " $host_units " == *" $1 "* ]]; }

# The host units that a game unit may include: what every game file sees.
seen_by_game=" "
for unit in "${units[@]}"; do
  is_host "$unit" && continue
  for callee in ${allowed[$unit]}; do
    if is_host "$callee" && [[ "$seen_by_game" != *" $callee "* ]]; then
      seen_by_game+="$callee "
    fi
  done
done
is_seen_by_game() { [[ "$seen_by_game" == *" $1 "* ]]; }
is_header() { [[ "$1" == *.h || "$1" == *.hpp ]]; }

# Host headers, as patterns of the included name: the game's units do without
# them, since the emulated PC provides all input, output, time and files.
host_headers=(cstdio stdio.h iostream fstream filesystem cstdlib stdlib.h chrono ctime time.h
  thread future csignal signal.h random unistd.h fcntl.h dirent.h pthread.h windows.h 'sys/*')
is_host_header() {
  local pattern
  for pattern in "${host_headers[@]}"; do
    # shellcheck disable=SC2053  # the pattern is a glob on purpose
    [[ "$1" == $pattern ]] && return 0
  done
  return 1
}

mapfile -t files < <(find . \( -path ./tests -o -path ./bench -o -path './build*' -o -path ./.git \) \
  -prune -o -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.cc' \) -print |
  sed 's|^\./||' | sort)

# Every file's unit.
declare -A unit_of_file=()
placed=()  # the files that lie in a unit, in order
for file in "${files[@]}"; do
  folder=.
  [[ "$file" == */* ]] && folder=${file%/*}
  unit_of "$file"
  if [ -z "$found" ]; then
    fail "$file: $folder/ holds C++ sources but is not a unit of $table"
  elif [ "$folder" != "$found" ] && [[ " ${!allowed[*]} " == *" $found/"* ]]; then
    # A unit split into units of its own (host/, its files and back ends) has no
    # other folders: a new one needs its own line.
    rest=${folder#"$found"/}
    fail "$file: $found/${rest%%/*}/ holds C++ sources but is not a unit of $table"
  else
    unit_of_file[$file]=$found
    placed+=("$file")
  fi
done

# Every include of those files.
declare -A ends_forbidden=()  # file -> yes once it has included the forbidden-calls header
include_re='^([^:]+):([0-9]+):[[:space:]]*#[[:space:]]*include[[:space:]]*([<"])([^>"]+)[>"]'
while IFS= read -r line; do
  [[ "$line" =~ $include_re ]] || continue
  file=${BASH_REMATCH[1]}
  num=${BASH_REMATCH[2]}
  quote=${BASH_REMATCH[3]}
  target=${BASH_REMATCH[4]}
  unit=${unit_of_file[$file]}
  [ -n "${ends_forbidden[$file]:-}" ] &&
    fail "$file:$num: $target is included after $forbidden, which must come last"
  [ "$target" = "$forbidden" ] && ends_forbidden[$file]=yes

  if [[ "$quote" == '"' && "$target" == */* ]]; then
    unit_of "$target"
    [[ -n "$found" && " ${allowed[$unit]} " == *" $found "* ]] ||
      fail "$file:$num: $unit/ may not include $target"
    if [ -n "$found" ] && [ "$found" != "$unit" ] && is_seen_by_game "$unit" &&
      is_header "$file" && is_host "$found" && ! is_seen_by_game "$found"; then
      fail "$file:$num: a header of $unit/ is seen by the game's units, so it may not include $target"
    fi
    [[ "$target" == "$forbidden" && "$file" != *.cpp && "$file" != *.cc ]] &&
      fail "$file:$num: only a .cpp may include $forbidden, as its last include"
    continue
  fi
  for start in "${!library[@]}"; do
    [[ "$target" == "$start"* ]] || continue
    places=" ${library[$start]} "
    [[ "$places" == *" $unit "* || "$places" == *" $file "* ]] ||
      fail "$file:$num: <$target> may be included only in ${library[$start]}"
  done
  if ! is_host "$unit" && is_host_header "$target"; then
    fail "$file:$num: $unit/ may not include the host header <$target>"
  elif is_seen_by_game "$unit" && is_header "$file" && is_host_header "$target"; then
    fail "$file:$num: a header of $unit/ is seen by the game's units, so it may not include the host header <$target>"
  fi
done < <(grep -nHE '^[[:space:]]*#[[:space:]]*include' "${placed[@]}" /dev/null)

# Every .cpp of the game's own units ends its includes with the forbidden-calls header.
for file in "${placed[@]}"; do
  if ! is_host "${unit_of_file[$file]}" && [[ "$file" == *.cpp || "$file" == *.cc ]] &&
    [ -z "${ends_forbidden[$file]:-}" ]; then
    fail "$file: a .cpp of the game's units must end its includes with \"$forbidden\""
  fi
done

[ $status = 0 ] && echo "layering: every include is allowed"
exit $status
