#!/usr/bin/env bash
# Checks the architecture by its includes:
#  - nothing above the platform layer includes SDL or a host header, so the game
#    reaches the machine only through the emulated PC;
#  - each subsystem folder includes only the folders it is allowed to call.
# Prints every offending line and exits 1 if there is any.
set -u
root=${1:?usage: check_layering.sh PROJECT_ROOT}
cd "$root" || exit 2

declare -A allowed=(
  [platform]="platform"
  [core]="core platform"
  [sound]="sound core platform"
  [display]="display core platform"
  [course]="course core platform"
  [screens]="screens display core platform"
  [shot]="shot game/hotkeys course display sound core platform"
  [green]="green game/hotkeys course display shot sound core platform"
  [scoring]="scoring game/hotkeys display sound core platform"
  [game/hotkeys]="game/hotkeys screens display core platform"
  [game]="game game/hotkeys course display screens shot green scoring sound core platform"
)
# The key routines of the game flow form a layer of their own: the shot, the green
# and the scorecard wait for keys through them.
unit_of() {
  case "$1" in
    game/hotkeys/*) echo game/hotkeys ;;
    *) echo "${1%%/*}" ;;
  esac
}
# Host headers the game's own folders must not use: the emulated PC provides all
# input, output, time and files.
host_headers='SDL|cstdio|stdio\.h|iostream|fstream|filesystem|thread|chrono|ctime|time\.h|unistd\.h|cstdlib|stdlib\.h|csignal|signal\.h|sys/|windows\.h|random'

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
      elif [[ "$folder" != platform ]] && grep -qE "^($host_headers)" <<<"$target"; then
        echo "$file:$num: $folder/ may not include the host header <$target>"
        status=1
      fi
    done < <(grep -nE '^[[:space:]]*#[[:space:]]*include' "$file")
  done < <(find "$folder" -type f \( -name '*.h' -o -name '*.cpp' \))
done
[ $status = 0 ] && echo "layering: every include is allowed"
exit $status
