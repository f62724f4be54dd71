#!/usr/bin/env bash
# Checks the architecture by its includes:
#  - nothing above the platform layer includes SDL or a host header, so the game
#    reaches the machine only through the emulated PC;
#  - each subsystem folder includes only the folders it is allowed to call.
# Prints every offending line and exits 1 if there is any.
set -u
root=${1:?usage: check_layering.sh PROJECT_ROOT}
cd "$root" || exit 2

# Who may include whom: cmake/layers.txt, the table CMake links the libraries from.
# A unit may include itself and the units its line names.
declare -A allowed=()
while IFS= read -r entry; do
  unit=${entry%%:*}
  allowed[$unit]="$unit ${entry#*:}"
done < <(grep -E '^[a-z/]+:' cmake/layers.txt)
# A file's unit: the back ends inside platform/ are units of their own.
unit_of() {
  case "$1" in
    platform/window/*) echo platform/window ;;
    platform/headless/*) echo platform/headless ;;
    *) echo "${1%%/*}" ;;
  esac
}
# Host headers the game's own folders must not use: the emulated PC provides all
# input, output, time and files.
host_headers='SDL|cstdio|stdio\.h|iostream|fstream|filesystem|thread|chrono|ctime|time\.h|unistd\.h|cstdlib|stdlib\.h|csignal|signal\.h|sys/|windows\.h|random'

# The units that stand on the host: the emulated PC, its back ends, the programs
# and the course tool.
host_units="platform platform/window platform/headless apps tools"

status=0
for folder in "${!allowed[@]}"; do
  [ -d "$folder" ] || continue
  while IFS= read -r file; do
    [ "$(unit_of "$file")" = "$folder" ] || continue
    while IFS= read -r line; do
      target=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]([^>"]+)[>"].*/\1/' <<<"${line#*:}")
      num=${line%%:*}
      if [[ "$target" == */* && "$line" == *'"'* ]]; then
        top=$(unit_of "$target")
        if [[ " ${allowed[$folder]} " != *" $top "* ]]; then
          echo "$file:$num: $folder/ may not include $target"
          status=1
        fi
      elif [[ " $host_units " != *" $folder "* ]] && grep -qE "^($host_headers)" <<<"$target"; then
        echo "$file:$num: $folder/ may not include the host header <$target>"
        status=1
      fi
    done < <(grep -nE '^[[:space:]]*#[[:space:]]*include' "$file")
  done < <(find "$folder" -type f \( -name '*.h' -o -name '*.cpp' \))
done
[ $status = 0 ] && echo "layering: every include is allowed"
exit $status
