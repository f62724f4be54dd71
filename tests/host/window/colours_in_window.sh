#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The colour modes in a real window: what the player sees changes, the game does not.
#
# On a virtual X screen golf320 starts with --colours green at the first title
# question: a capture of the window must match the headless screenshot of the same
# moment recoloured to green (golfcolours recolour). Ctrl+F10 steps to amber: the
# title names it, the capture matches the amber picture, and Print Screen writes
# that picture (all but the question's blinking marker). The title's note goes
# after its moment. The window is closed: the --screenshot and --state it wrote
# are the headless replay's, the game's own colours, and the settings file keeps
# "colours = amber", with which the next start opens. (The monitors change every
# colour of the title by far more than the comparison's tolerance; the colour-blind
# tables move its background by less, and are checked without a window.)
#
#   colours_in_window.sh GOLF320 COURSE_DIR GOLFCOLOURS
set -euo pipefail

golf=$1
course=$2
golfcolours=$3
here=$(cd "$(dirname "$0")" && pwd)
. "$here/x_session.sh"
need_tools Xvfb xdotool xwd python3
copy_course window replay
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_PICTURES_DIR="$work/pictures"
settings=$XDG_CONFIG_HOME/golf320/settings.ini

start_xvfb 1280x1024

start() {
  "$golf" "$@" >"$work/window.out" 2>"$work/window.err" &
  golf_pid=$!
  wid=$(timeout 30 xdotool search --sync --onlyvisible --name '^Merlow golf \(golf320\)' |
    head -n1) || true
  [ -n "$wid" ] || fail "the window did not appear"
}
title_is() { [ "$(xdotool getwindowname "$wid")" = "$1" ]; }
expect_title() {
  wait_for 10 title_is "$1" || fail "the title says '$(xdotool getwindowname "$wid")', not '$1'"
  echo "title: $1"
}
shows() {
  xwd -id "$wid" -silent >"$work/window.xwd" &&
    python3 "$here/compare_screens.py" screens "$work/window.xwd" "$1" >"$work/compare.txt"
}
expect_showing() {
  wait_for 30 shows "$1" || { cat "$work/compare.txt"; fail "the window does not show $2"; }
  echo "the window shows $2: $(cat "$work/compare.txt")"
}

# The first question, headless: the game's own picture, and as each mode shows it.
echo "100 close" >"$work/question.keys"
"$golf" --headless --dir "$work/replay" --input "$work/question.keys" --screenshot "$work/pc.png"
for mode in green amber; do "$golfcolours" recolour "$mode" "$work/pc.png" "$work/$mode.png"; done
cmp -s "$work/pc.png" "$work/green.png" && fail "green shows the title as pc does"

start --scale 2 --colours green --dir "$work/window" --record "$work/keys.txt" \
  --screenshot "$work/window.png" --state "$work/window.json"
expect_showing "$work/green.png" "the title in green"

xdotool key --window "$wid" ctrl+F10
expect_title "Merlow golf (golf320) - colours amber"
expect_showing "$work/amber.png" "the title in amber"
xdotool key --window "$wid" Print
said() { grep -q '^screenshot: ' "$work/window.out"; }
wait_for 20 said || fail "Print Screen wrote nothing"
shot=$(sed -n 's/^screenshot: //p' "$work/window.out")
python3 - "$here" "$shot" "$work/amber.png" <<'PICTURES' || fail "Print Screen did not save the amber picture"
import sys
sys.path.insert(0, sys.argv[1])
from compare_screens import MIN_MATCHING, read_png
saved, expected = read_png(sys.argv[2]), read_png(sys.argv[3])
same = sum(a == b for row, other in zip(saved[2], expected[2]) for a, b in zip(row, other))
share = same / (expected[0] * expected[1])
print(f"Print Screen's picture: {share:.2%} of its pixels are the amber picture's")
sys.exit(0 if saved[:2] == expected[:2] and share >= MIN_MATCHING else 1)
PICTURES
echo "Print Screen saved the picture as shown"
expect_title "Merlow golf (golf320)"

xdotool key --window "$wid" alt+F4 2>/dev/null || true
status=0
wait "$golf_pid" || status=$?
golf_pid=""
[ "$status" -eq 0 ] || fail "golf320 ended with $status"
lines=$(grep -c '^[0-9]' "$work/keys.txt")
[ "$lines" -eq 1 ] || { cat "$work/keys.txt"; fail "the window's keys reached the game"; }
"$golf" --headless --dir "$work/replay" --input "$work/keys.txt" \
  --screenshot "$work/closed.png" --state "$work/closed.json"
python3 "$here/compare_screens.py" states "$work/window.json" "$work/closed.json"
cmp "$work/window.png" "$work/closed.png" || fail "--screenshot is not the game's own picture"
echo "--screenshot and --state are the game's own"

grep -qx "colours = amber" "$settings" || { cat "$settings"; fail "the settings file lacks the colours"; }
start --scale 2 --dir "$work/window"
expect_showing "$work/amber.png" "the title in amber at the next start"
xdotool key --window "$wid" alt+F4 2>/dev/null || true
wait "$golf_pid" || fail "golf320 did not end well"
golf_pid=""
