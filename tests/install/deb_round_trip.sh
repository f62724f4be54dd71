#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package of `make deb`: it depends on runtime libraries only, unpacks
# into a scratch root where the installed game runs headless on the installed
# course, and lintian finds no error in it (when lintian is there).
#
#   deb_round_trip.sh BUILD_DIR PACKAGE "PROGRAMS"
set -euo pipefail

build=$1
package=$2
read -r -a programs <<<"$3"
for tool in cpack dpkg-deb dpkg-shlibdeps; do
  command -v "$tool" >/dev/null || { echo "missing $tool (make deps installs it)"; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$1"; exit 1; }

(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log") || { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/out/"$package"_*.deb)
echo "made $(basename "$deb")"

# Runtime libraries only: no development package, no tool.
depends=$(dpkg-deb -f "$deb" Depends)
echo "depends: $depends"
# Each package named, without its version and alternatives.
for dependency in $(tr ',|' '\n\n' <<<"$depends" | sed 's/([^)]*)//; s/ //g'); do
  [[ "$dependency" == lib* || "$dependency" == zlib1g ]] || fail "not a library: $dependency"
  [[ "$dependency" != *-dev ]] || fail "a development package: $dependency"
done

root=$work/root
dpkg-deb -x "$deb" "$root"
mkdir -p "$work/elsewhere" "$work/home"
printf '0 y\n0 2\n0 n\n0 1\n' >"$work/keys.txt"
for program in "${programs[@]}"; do
  installed=$root/usr/games/$program
  [ -x "$installed" ] || fail "the package has no /usr/games/$program"
  (cd "$work/elsewhere" && env -u XDG_DATA_HOME HOME="$work/home" \
    "$installed" --headless --input "$work/keys.txt" --state "$work/$program.json")
  grep -q '"HoleNumber": 1,' "$work/$program.json" || fail "$program did not reach hole 1"
  grep -q '"CourseFileMissing": 0,' "$work/$program.json" || fail "$program found no course"
  echo "the packaged $program plays hole 1 of the packaged course"
done

# lintian says what it finds; an error fails. It comes with `make test`; where it
# could not be installed this one check is passed over, and says so.
if ! command -v lintian >/dev/null; then
  echo "lintian: not installed (make test installs it), so the package was not checked by it"
  exit 0
fi
status=0
lintian --fail-on error --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 || status=$?
grep -v 'root privileges' "$work/lintian.log" || true
[ "$status" -eq 0 ] || fail "lintian finds errors in the package"
echo "lintian: no errors"
