#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The window's own keys and the pause in the background never reach the game, and
# what the player changes in the window is there at the next start.
#
# On a virtual X screen: golf320 records a session in which the window's keys are
# pressed (Ctrl+M, Ctrl+minus twice, Ctrl+F12 and Ctrl+F11, each shown in the
# title) and the window loses the keyboard and is hidden for a while (the title
# says "paused"). The recording holds the four answers alone; the empty checks
# before the answer typed after the pause are fewer than those of a wait half as
# long without one, so the game's clock stood still; and the headless replay ends
# in the window's state and screen. The window is then resized and closed: the
# settings file keeps the scale, the volume and the mute, and the next start opens
# at that scale, muted. A scale too large for the screen opens at the largest that
# fits and says so, and the command line wins over the file without changing it.
# golf640's window, twice as large at each scale, is brought down to the screen in
# its own size, names golf640 in its title, and keeps its settings in a file of its
# own.
#
#   host_keys_in_window.sh GOLF320 COURSE_DIR GOLF640
set -euo pipefail

golf=$1
course=$2
golf640=$3
here=$(cd "$(dirname "$0")" && pwd)
. "$here/x_session.sh"
need_tools Xvfb xdotool xwininfo xprop python3
copy_course window replay
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
settings=$XDG_CONFIG_HOME/golf320/settings.ini

start_xvfb 1280x1024
root_window=$(xwininfo -root | awk '/Window id:/ { print $4 }')

# Starts the program $program (golf320 unless set) with the options given, sets
# $wid to its window.
program=golf320
start() {
  local path=$golf
  [ "$program" = golf640 ] && path=$golf640
  "$path" "$@" >"$work/window.out" 2>"$work/window.err" &
  golf_pid=$!
  wid=$(timeout 30 xdotool search --sync --onlyvisible --name "^Merlow golf \\($program\\)" |
    head -n1) || true
  [ -n "$wid" ] || fail "the window of $program did not appear"
}
# Closes the window and checks that the program ended well.
close() {
  xdotool key --window "$wid" alt+F4 2>/dev/null || true
  local status=0
  wait "$golf_pid" || status=$?
  golf_pid=""
  [ "$status" -eq 0 ] || fail "$program ended with $status"
}
title_is() { [ "$(xdotool getwindowname "$wid")" = "$1" ]; }
expect_title() {
  wait_for 10 title_is "$1" || fail "the title says '$(xdotool getwindowname "$wid")', not '$1'"
  echo "title: $1"
}
size_is() { xdotool getwindowgeometry "$wid" | grep -q "Geometry: $1\$"; }
growing() { ls "$work"/keys.txt.new-* 2>/dev/null | head -n1; }
key_lines() { grep -c '^[0-9]' "$(growing)" 2>/dev/null || true; }
has_keys() { [ "$(key_lines)" -ge "$1" ]; }
# The empty checks before the answer KEY in the growing recording.
checks_before() { awk -v key="$1" '$2 == key { print $1; exit }' "$(growing)"; }

start --scale 3 --dir "$work/window" --record "$work/keys.txt" --state "$work/window.json" \
  --screenshot "$work/window.png"
expect_title "Merlow golf (golf320)"
# The icon reaches the X server with the window's first requests, which the
# program may not have sent yet when the window is first found.
has_icon() { xprop -id "$wid" _NET_WM_ICON 2>/dev/null | grep -q 'Icon (64 x 64)'; }
wait_for 10 has_icon || fail "the window has no 64 x 64 icon"
echo "the window carries the icon"

# The window's keys at the first question.
xdotool key --window "$wid" ctrl+m
expect_title "Merlow golf (golf320) - muted"
xdotool key --window "$wid" ctrl+minus ctrl+minus ctrl+F12
expect_title "Merlow golf (golf320) - speed 1.25x, muted"
xdotool key --window "$wid" ctrl+F11
expect_title "Merlow golf (golf320) - muted"

# Three seconds of the question's key wait in play, then the first answer.
sleep 3
xdotool key --window "$wid" y
wait_for 10 has_keys 1 || fail "the game did not take 'y'"

# The window loses the keyboard, then is hidden, for two seconds in all.
xdotool windowfocus --sync "$wid"
xdotool windowfocus "$root_window"
expect_title "Merlow golf (golf320) - paused, muted"
sleep 1
xdotool windowunmap --sync "$wid"
sleep 1
xdotool windowmap --sync "$wid"
xdotool windowfocus --sync "$wid"
expect_title "Merlow golf (golf320) - muted"
xdotool key --window "$wid" 2
wait_for 10 has_keys 2 || fail "the game did not take '2'"
played=$(checks_before y)
paused=$(checks_before 2)
echo "empty checks: $played in 3 s of play, $paused around 2 s of pause"
[ $((paused * 2)) -lt "$played" ] || fail "the game's clock ran on while it was paused"

for key in n 3; do
  xdotool key --window "$wid" "$key"
  sleep 0.3
done
wait_for 30 has_keys 4 || fail "the game did not take the four answers"
xdotool windowsize --sync "$wid" 1280 960
wait_for 10 size_is 1280x960 || fail "the window was not resized"
close

lines=$(grep -c '^[0-9]' "$work/keys.txt")
[ "$lines" -eq 5 ] || { cat "$work/keys.txt"; fail "the window's keys reached the game: $lines key lines"; }
"$golf" --headless --dir "$work/replay" --input "$work/keys.txt" \
  --screenshot "$work/replay.png" --state "$work/replay.json"
python3 "$here/compare_screens.py" states "$work/window.json" "$work/replay.json"
cmp "$work/window.png" "$work/replay.png" || fail "the screens at the close differ"
echo "the recording holds the answers alone, and its replay ends as the window did"

echo "settings.ini:"; cat "$settings"
for line in "scale = 4" "volume = 80" "mute = yes"; do
  grep -qx "$line" "$settings" || fail "the settings file lacks '$line'"
done
if grep -Eq '^(speed|fullscreen) =' "$settings"; then fail "unchanged settings were written"; fi
cp "$settings" "$work/settings-before.ini"

# The next start: the scale and the mute remembered.
start --dir "$work/window"
wait_for 10 size_is 1280x960 || fail "the window did not open at the remembered scale"
expect_title "Merlow golf (golf320) - muted"
close

# A scale too large for the 1280 x 1024 screen, and the command line over the file.
start --dir "$work/window" --scale 5 --no-mute
wait_for 10 size_is 1280x960 || fail "scale 5 did not open at the scale that fits"
grep -q "scale 5 (1600 x 1200) is larger than the desktop's" "$work/window.err" ||
  fail "no notice of the smaller scale"
expect_title "Merlow golf (golf320)"
close
cmp "$settings" "$work/settings-before.ini" || fail "the command line changed the settings file"
echo "scale 5 opened at scale 4 with a notice; the command line left the file as it was"

# golf640: scale 3 (1920 x 1440) opens at 2 (1280 x 960), its own title, its own file.
program=golf640
start --dir "$work/window" --scale 3
wait_for 10 size_is 1280x960 || fail "golf640's scale 3 did not open at the scale that fits"
grep -q "scale 3 (1920 x 1440) is larger than the desktop's" "$work/window.err" ||
  fail "no notice of golf640's smaller scale"
expect_title "Merlow golf (golf640)"
xdotool key --window "$wid" ctrl+m
expect_title "Merlow golf (golf640) - muted"
close
grep -qx "mute = yes" "$XDG_CONFIG_HOME/golf640/settings.ini" || fail "golf640 kept no mute"
cmp "$settings" "$work/settings-before.ini" || fail "golf640 changed golf320's settings"
echo "golf640 opened at scale 2 with a notice and kept its mute in golf640/settings.ini"
