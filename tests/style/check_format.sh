#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every C++ source file of the tree is formatted as .clang-format says: the
# check runs clang-format over them all and fails naming each file it would
# change. The style was set with clang-format 14 (Debian 12's), whose choices
# later versions do not always share, so another version skips the check
# rather than fail on code that is formatted.
set -euo pipefail
root=${1:?the source tree}
format=${CLANG_FORMAT:-}
if [ -z "$format" ]; then
  for candidate in clang-format-14 clang-format; do
    if command -v "$candidate" >/dev/null; then format=$candidate; break; fi
  done
fi
if [ -z "$format" ]; then
  echo "clang-format is not installed (make test installs it): the format was not checked"
  exit 77
fi
version=$("$format" --version | sed -n 's/.*version \([0-9]*\)\..*/\1/p')
if [ "$version" != 14 ]; then
  echo "$format is version $version; the tree's format is clang-format 14's: not checked"
  exit 77
fi
cd "$root"
# The sources, wherever they are, but in build folders.
mapfile -d '' files < <(find . \( -path './build*' -o -path './.git' -o -path '*/node_modules' \) -prune \
                          -o \( -name '*.cpp' -o -name '*.h' \) -type f -print0 | sort -z)
# One run over them all; its complaints begin with the file's name.
if ! report=$(printf '%s\0' "${files[@]}" | xargs -0 "$format" --dry-run -Werror 2>&1); then
  echo "Not formatted as .clang-format says (clang-format -i FILE mends each):"
  printf '%s\n' "$report" | sed -n 's|^\./\([^:]*\):[0-9]*:[0-9]*: error:.*|  \1|p' | sort -u
  exit 1
fi
echo "${#files[@]} files formatted"
