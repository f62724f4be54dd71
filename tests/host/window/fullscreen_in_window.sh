#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Alt+Enter twice shows the whole picture at every step, whatever the window
# manager makes of the full-screen request, and leaves the settings file alone.
#
# On a virtual 1600 x 1200 X screen, bare or with openbox as its window manager,
# golf640 and then golf320 open at 1280 x 960 and are taken to the first shot's
# panel (golf640's panel row, information box, ball and power line). Alt+Enter
# takes the window to the whole screen (openbox) or leaves it as it is (no window
# manager); the second Alt+Enter brings it back to 1280 x 960. After each press,
# the window's own pixels are compared with the headless replay of the same keys.
# Ctrl+minus and Ctrl+plus show the volume in the title for a moment, and Print
# Screen, with no pictures folder, where the picture went (the data folder). When
# the window closes, the settings file has no scale, volume nor full screen in it,
# since the player changed none of them.
#
#   fullscreen_in_window.sh GOLF320 GOLF640 COURSE_DIR bare|openbox
set -euo pipefail

golf320=$1
golf640=$2
course=$3
manager=$4
here=$(cd "$(dirname "$0")" && pwd)
tools=(Xvfb xdotool xwd python3)
[ "$manager" = openbox ] && tools+=(openbox)
. "$here/x_session.sh"
need_tools "${tools[@]}"
start_xvfb 1600x1200
if [ "$manager" = openbox ]; then
  # No key bindings: the desktop's own would take Print Screen (running.md).
  printf '%s\n' '<?xml version="1.0"?>' '<openbox_config xmlns="http://openbox.org/3.4/rc">' \
    '<keyboard></keyboard>' '</openbox_config>' >"$work/rc.xml"
  openbox --config-file "$work/rc.xml" >"$work/openbox.log" 2>&1 &
  manager_pid=$!
  # The window manager announces itself on the root window once it runs.
  has_manager() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
  wait_for 20 has_manager || { echo "openbox did not start"; cat "$work/openbox.log"; exit 1; }
fi
echo "virtual screen $DISPLAY, window manager: $manager"

title_is() { [ "$(xdotool getwindowname "$wid")" = "$1" ]; }
expect_title() {
  wait_for 10 title_is "$1" || fail "the title says '$(xdotool getwindowname "$wid")', not '$1'"
  echo "title: $1"
}
size_is() { xdotool getwindowgeometry "$wid" | grep -q "Geometry: $1\$"; }
captured_match() {
  xwd -id "$wid" -silent >"$work/window.xwd" &&
    python3 "$here/compare_screens.py" screens "$work/window.xwd" "$work/expected.png" \
      >"$work/compare.txt"
}
# Waits for the window to be $1 and to show the whole expected picture. The window
# answers a key within a frame or two: half a second on, the picture is the new one.
expect_picture() {
  sleep 0.5
  wait_for 10 size_is "$1" ||
    fail "$2: the window is $(xdotool getwindowgeometry "$wid" | sed -n 's/.*Geometry: //p'), not $1"
  wait_for 20 captured_match || { cat "$work/compare.txt"; fail "$2: the window does not show the whole picture"; }
  echo "$2: $(cat "$work/compare.txt")"
}

# play PROGRAM PATH: the session of the header, for one program.
play() {
  local program=$1 path=$2
  local dir=$work/$program
  mkdir -p "$dir/window" "$dir/replay"
  cp "$course"/*.DAT "$course"/*.dat "$dir/window"/
  cp "$course"/*.DAT "$course"/*.dat "$dir/replay"/
  # A home of its own, with no pictures folder in it.
  mkdir -p "$dir/home"
  export HOME="$dir/home" XDG_CONFIG_HOME="$dir/config" XDG_DATA_HOME="$dir/data"
  "$path" --dir "$dir/window" --record "$dir/keys.txt" >"$work/window.out" 2>"$work/window.err" &
  golf_pid=$!
  wid=$(timeout 30 xdotool search --sync --onlyvisible --name "^Merlow golf \\($program\\)" |
    head -n1) || true
  [ -n "$wid" ] || fail "the window of $program did not appear"
  # The window manager may leave the keyboard with the window before: the game
  # would stand still in the background.
  if [ "$manager" = openbox ]; then
    xdotool windowactivate --sync "$wid"
  else
    xdotool windowfocus --sync "$wid"
  fi
  for key in y 2 n 1; do
    xdotool key --window "$wid" "$key"
    sleep 0.2
  done
  growing() { ls "$dir"/keys.txt.new-* 2>/dev/null | head -n1; }
  four_keys() { [ "$(grep -c '^[0-9]' "$(growing)" 2>/dev/null)" -ge 4 ]; }
  wait_for 30 four_keys || fail "$program did not take the four answers"
  # The replay goes on to where the window waits, the first shot's panel.
  { cat "$(growing)"; echo "100 close"; } >"$dir/to-panel.txt"
  "$path" --headless --dir "$dir/replay" --input "$dir/to-panel.txt" --screenshot "$work/expected.png"

  expect_picture 1280x960 "$program opened"
  xdotool key --window "$wid" alt+Return
  local full=1280x960
  [ "$manager" = openbox ] && full=1600x1200
  expect_picture "$full" "$program after Alt+Enter"
  xdotool key --window "$wid" alt+Return
  expect_picture 1280x960 "$program after a second Alt+Enter"

  xdotool key --window "$wid" ctrl+minus
  expect_title "Merlow golf ($program) - volume 90%"
  xdotool key --window "$wid" ctrl+plus
  expect_title "Merlow golf ($program) - volume 100%"
  # For a moment: once is enough to see it go.
  [ "$program" = golf640 ] && expect_title "Merlow golf ($program)"
  xdotool key --window "$wid" Print
  said() { grep -q '^screenshot: ' "$work/window.out"; }
  wait_for 10 said || fail "Print Screen wrote nothing"
  local shot
  shot=$(sed -n 's/^screenshot: //p' "$work/window.out")
  [[ "$shot" == "$dir/window/$program-"*.png ]] || fail "the screenshot is not in the data folder: $shot"
  expect_title "Merlow golf ($program) - screenshot $shot"

  xdotool key --window "$wid" alt+F4 2>/dev/null || true
  local status=0
  wait "$golf_pid" || status=$?
  golf_pid=""
  # The window is gone before xdotool lets go of the keys it held through the X
  # server; held, they would close the next window as soon as it has the keyboard.
  xdotool keyup alt+F4 2>/dev/null || true
  [ "$status" -eq 0 ] || fail "$program ended with $status"
  local settings=$dir/config/$program/settings.ini
  if [ -f "$settings" ] && grep -Eq '^(scale|volume|fullscreen) =' "$settings"; then
    cat "$settings"
    fail "$program wrote settings the player never changed"
  fi
  echo "$program left the settings file alone"
}

play golf640 "$golf640"
play golf320 "$golf320"
