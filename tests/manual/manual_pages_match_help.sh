#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The manual pages as man(1) shows them: the formatter has nothing to complain of,
# and every option --help lists is on the page.
#
#   manual_pages_match_help.sh PAGE PROGRAM [PAGE PROGRAM ...]
set -euo pipefail

command -v man >/dev/null || { echo "missing man (make deps installs man-db)"; exit 1; }
export LC_ALL=C.UTF-8 MANWIDTH=80
status=0
check() {
  local page=$1 program=$2
  local shown warnings
  shown=$(man --warnings -l "$page" 2>"$page.warnings" | col -b)
  warnings=$(cat "$page.warnings")
  rm -f "$page.warnings"
  if [ -n "$warnings" ]; then
    echo "$(basename "$page"): the formatter says:"; echo "$warnings"; status=1
  fi
  # The options of --help: the words that start with '-' in its list's first column.
  local options
  options=$("$program" --help | grep -oE '^  -[^ ]+( ?, ?-[^ ]+)*' | tr ',' '\n' | tr -d ' ')
  [ -n "$options" ] || { echo "$program --help lists no options"; status=1; }
  for option in $options; do
    # man shows a hyphen-minus as - or as the Unicode minus sign.
    if ! grep -q -- "$option" <<<"${shown//−/-}"; then
      echo "$(basename "$page"): $option of --help is not on the page"; status=1
    fi
  done
  echo "$(basename "$page"): $(wc -w <<<"$options") options of --help, all on the page"
}
while [ $# -ge 2 ]; do
  check "$1" "$2"
  shift 2
done
exit $status
