#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Proves core/forbidden_host_calls.h: a game .cpp that includes the host's own
# headers and the emulated PC's, then the forbidden-calls header last, compiles
# cleanly; the same file with one host call planted fails to compile, and the
# compiler names the forbidden call.
set -u
cxx=${1:?usage: poisoned_calls.sh COMPILER PROJECT_ROOT}
root=${2:?usage: poisoned_calls.sh COMPILER PROJECT_ROOT}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# $1: a statement for the body of a game routine. Prints the compiler's messages.
compile() {
  cat >"$work/planted.cpp" <<EOF
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "platform/pc.h"

#include "core/forbidden_host_calls.h"

void PlantedRoutine() {
  std::vector<int> cells{3, 1, 2};
  std::sort(cells.begin(), cells.end());
  $1
}
EOF
  "$cxx" -std=c++20 -fsyntax-only -Wall -Wextra -Wpedantic -Werror -I "$root" "$work/planted.cpp" 2>&1
}

status=0
if ! output=$(compile ''); then
  echo "the routine without a host call does not compile:"
  echo "$output"
  exit 1
fi
echo "compiles: the routine without a host call"

# statement | the name the compiler must report
while IFS='|' read -r call name; do
  if output=$(compile "$call"); then
    echo "COMPILES: $call"
    status=1
  elif grep -qF "$name" <<<"$output"; then
    echo "rejected: $call ($name)"
  else
    echo "REJECTED WITHOUT NAMING $name: $call"
    echo "$output"
    status=1
  fi
done <<'EOF'
std::FILE* file = std::fopen("HOLE01.DAT", "rb"); (void)file;|fopen_is_not_for_the_game
const char* home = std::getenv("HOME"); (void)home;|getenv_is_not_for_the_game
printf("%d", cells[0]);|printf_is_not_for_the_game
std::exit(1);|exit_is_not_for_the_game
int chance = std::rand(); (void)chance;|rand_is_not_for_the_game
std::time_t now = std::time(nullptr); (void)now;|time_is_not_for_the_game
usleep(1000);|usleep_is_not_for_the_game
EOF
exit $status
