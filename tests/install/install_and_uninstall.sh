#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# `make install` into a scratch root, as a user with DESTDIR does: every file in its
# place, the desktop entries and metainfo valid, the installed programs started
# from another folder on the installed course (the same screen as the build's
# program shows), then everything removed again by the install's manifest.
#
#   install_and_uninstall.sh BUILD_DIR SOURCE_DIR PACKAGE APP_ID "PROGRAMS"
set -euo pipefail

build=$1
source=$2
package=$3
app_id=$4
read -r -a programs <<<"$5"
for tool in desktop-file-validate appstreamcli python3; do
  command -v "$tool" >/dev/null || { echo "missing $tool (make deps installs it)"; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root=$work/root
prefix=/usr/local
fail() { echo "$1"; exit 1; }

# The one component of the install rules, so that its manifest has a name of its
# own and the build's install_manifest.txt (of a real `make install`) stays.
DESTDIR=$root cmake --install "$build" --prefix "$prefix" --component Unspecified >"$work/install.log"
manifest=$build/install_manifest_Unspecified.txt

# What goes where.
expect=(bin/golfcourse share/man/man1/golfcourse.1.gz "share/$package/course/HOLE01.DAT"
  "share/$package/course/GREEN18.DAT" "share/$package/course/topten4.dat"
  "share/metainfo/$app_id.metainfo.xml" "share/doc/$package/copyright")
for program in "${programs[@]}"; do
  expect+=("bin/$program" "share/man/man6/$program.6.gz" "share/applications/$program.desktop")
done
for size in 16 22 24 32 48 64 128 192 256 512; do
  expect+=("share/icons/hicolor/${size}x$size/apps/$package.png")
done
for file in "${expect[@]}"; do
  [ -f "$root$prefix/$file" ] || fail "not installed: $prefix/$file"
done
echo "installed: ${#expect[@]} files in their places"

# Each icon is the size its folder says.
for png in "$root$prefix"/share/icons/hicolor/*/apps/"$package.png"; do
  python3 - "$png" <<'PY' || fail "wrong size: $png"
import struct, sys, re
path = sys.argv[1]
with open(path, 'rb') as f:
    head = f.read(24)
w, h = struct.unpack('>II', head[16:24])
n = int(re.search(r'/(\d+)x\1/', path).group(1))
sys.exit(0 if head[:8] == b'\x89PNG\r\n\x1a\n' and w == n and h == n else 1)
PY
done

for desktop in "$root$prefix"/share/applications/*.desktop; do
  desktop-file-validate "$desktop" || fail "$(basename "$desktop") is not a valid desktop entry"
  grep -q "^Icon=$package$" "$desktop" || fail "$(basename "$desktop") names another icon"
  grep -q "^Exec=$(basename "$desktop" .desktop)$" "$desktop" ||
    fail "$(basename "$desktop") starts another program"
done
appstreamcli validate --no-net "$root$prefix/share/metainfo/$app_id.metainfo.xml" >"$work/as.log" ||
  { cat "$work/as.log"; fail "the metainfo does not validate"; }

# The installed programs, started from a folder with no course, find theirs.
mkdir -p "$work/elsewhere" "$work/home"
printf '0 y\n0 2\n0 n\n0 1\n' >"$work/keys.txt"
"$root$prefix/bin/golfcourse" check "$root$prefix/share/$package/course" >"$work/check.log" ||
  { cat "$work/check.log"; fail "the installed course does not check"; }
for program in "${programs[@]}"; do
  (cd "$work/elsewhere" && env -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$work/home" \
    "$root$prefix/bin/$program" --headless --input "$work/keys.txt" \
    --screenshot "$work/installed-$program.png")
  # The build's own program, on the build's course, shows the same hole.
  (cd "$work/elsewhere" && env -u XDG_DATA_HOME HOME="$work/home" \
    "$build/$program" --headless --input "$work/keys.txt" --screenshot "$work/built-$program.png")
  cmp "$work/installed-$program.png" "$work/built-$program.png" ||
    fail "the installed $program does not show the hole the built one shows"
  [ -z "$(ls -A "$work/elsewhere")" ] || fail "$program wrote into the current folder"
  echo "the installed $program found its course and shows hole 1"
done

# Everything goes again; the package's own folders with it.
DESTDIR=$root cmake -DMANIFEST="$manifest" -DPACKAGE="$package" \
  -P "$source/cmake/Uninstall.cmake" >"$work/uninstall.log"
left=$(find "$root" -type f -o -type l)
[ -z "$left" ] || fail "left after the uninstall: $left"
[ -z "$(find "$root" -name "$package")" ] || fail "a $package folder is left"
echo "uninstalled: nothing left"
