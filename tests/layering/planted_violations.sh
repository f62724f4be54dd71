#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Proves the layering check: plants one violation per case in a copy of the
# project's sources and expects check_layering.sh to fail with a line that names
# the planted file and says what is wrong. The untouched copy must not print that
# line, so each case fails for what was planted.
set -u
root=${1:?usage: planted_violations.sh PROJECT_ROOT}
check="$(cd "$(dirname "$0")" && pwd)/check_layering.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# What the check reads: the C++ files outside tests/, bench/ and build folders, and
# the layer table.
mkdir "$work/clean"
(cd "$root" && find . \( -path ./tests -o -path ./bench -o -path './build*' -o -path ./.git \) \
  -prune -o -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.cc' \) -print0 |
  xargs -0 cp --parents -t "$work/clean" && cp --parents cmake/layers.txt "$work/clean") || exit 2
baseline=$("$check" "$work/clean")

# case | file | how: "new" writes the text as the file, "append" adds it | text | the message
cases=$(
  cat <<'EOF'
game includes a window back end|game/planted.cpp|new|#include "host/window/window_host.h"\n\n#include "core/forbidden_host_calls.h"\n|game/ may not include host/window/window_host.h
the course tool includes a window back end|tools/golfcourse/planted.cpp|new|#include "host/window/speaker_audio.h"\n|tools/ may not include host/window/speaker_audio.h
game includes the host toolkit|game/planted.cpp|new|#include "host/png_writer.h"\n\n#include "core/forbidden_host_calls.h"\n|game/ may not include host/png_writer.h
display includes the whole-file writer|display/planted.h|new|#pragma once\n#include "host/files/whole_file.h"\n|display/ may not include host/files/whole_file.h
the emulated PC includes the host toolkit above it|platform/planted.cpp|new|#include "host/pacer.h"\n|platform/ may not include host/pacer.h
the host's files include the emulated PC above them|host/files/planted.cpp|new|#include "platform/pc.h"\n|host/files/ may not include platform/pc.h
a header of the emulated PC includes a host header|platform/planted.h|new|#pragma once\n#include <filesystem>\n|a header of platform/ is seen by the game's units, so it may not include the host header <filesystem>
a header of the emulated PC includes the whole-file writer|platform/planted.h|new|#pragma once\n#include "host/files/whole_file.h"\n|a header of platform/ is seen by the game's units, so it may not include host/files/whole_file.h
shot includes the game flow above it|shot/planted.h|new|#pragma once\n#include "game/round.h"\n|shot/ may not include game/round.h
a folder that is not a unit|replay/planted.cpp|new|int planted;\n|replay/ holds C++ sources but is not a unit
a back end folder that is not a unit|host/ega/planted.cpp|new|int planted;\n|host/ega/ holds C++ sources but is not a unit
SDL in display|display/planted.h|new|#pragma once\n#include <SDL.h>\n|<SDL.h> may be included only in host/window
libpng in core|core/planted.h|new|#pragma once\n#include <png.h>\n|<png.h> may be included only in
libpng in the host toolkit outside the PNG writer|host/planted.cpp|new|#include <png.h>\n|<png.h> may be included only in
a host header in shot|shot/planted.h|new|#pragma once\n#include <cstdio>\n|shot/ may not include the host header <cstdio>
a game .cpp without the forbidden-calls header|sound/planted.cpp|new|#include "core/game_state.h"\n|must end its includes with "core/forbidden_host_calls.h"
an include after the forbidden-calls header|game/round.cpp|append|#include <vector>\n|vector is included after core/forbidden_host_calls.h
the forbidden-calls header in a header|green/planted.h|new|#pragma once\n#include "core/forbidden_host_calls.h"\n|only a .cpp may include core/forbidden_host_calls.h
EOF
)

status=0
n=0
while IFS='|' read -r name file how text message; do
  n=$((n + 1))
  tree="$work/case$n"
  cp -r "$work/clean" "$tree"
  mkdir -p "$(dirname "$tree/$file")"
  case $how in
    new) printf '%b' "$text" >"$tree/$file" ;;
    append) printf '%b' "$text" >>"$tree/$file" ;;
  esac
  output=$("$check" "$tree")
  code=$?
  expected=$(grep -F "$message" <<<"$output" | grep -E "^$file:")
  if [ $code = 1 ] && [ -n "$expected" ] && ! grep -qxF "$expected" <<<"$baseline"; then
    echo "rejected: $name ($expected)"
  else
    echo "NOT REJECTED: $name: expected exit 1 and a line '$file...$message', got $code:"
    echo "$output" | sed 's/^/    /'
    status=1
  fi
  rm -rf "$tree"
done <<<"$cases"
exit $status
