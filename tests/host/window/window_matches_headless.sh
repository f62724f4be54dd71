#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# golf320 in a real window on a virtual X screen shows what the headless run of the
# same keys shows.
#
# Starts Xvfb on a free display, starts golf320 in a window recording its keys,
# types the four answers of the title screen with xdotool, replays the recording
# headless, and then waits (up to a limit) until a capture of the window matches
# the headless screenshot. Presses Print Screen and checks that the picture written
# into the pictures folder is that same screenshot, and that the key never reached
# the game. Closes the window with Alt+F4, replays the whole
# recording (now ending with its close) headless again, and checks that the game's
# state and screen at the close are identical to the replay's, field for field and
# pixel for pixel.
#
#   window_matches_headless.sh GOLF320 COURSE_DIR
set -euo pipefail

golf=$1
course=$2
here=$(cd "$(dirname "$0")" && pwd)
. "$here/x_session.sh"
need_tools Xvfb xdotool xwd python3
copy_course window replay closed
start_xvfb 1280x1024
echo "virtual screen $DISPLAY"

# A settings folder of its own: the user's settings cannot change the window.
export XDG_CONFIG_HOME="$work/config"
XDG_PICTURES_DIR="$work/pictures" \
  "$golf" --scale 3 --dir "$work/window" --record "$work/keys.txt" --state "$work/window.json" \
  --screenshot "$work/window.png" >"$work/window.out" 2>"$work/window.err" &
golf_pid=$!
wid=$(timeout 30 xdotool search --sync --onlyvisible --name '^Merlow golf \(golf320\)$' | head -n1) || true
[ -n "$wid" ] || { echo "the window did not appear"; cat "$work/window.err"; exit 1; }

# The answers: music yes, skill 2, no practice, 3 players.
for key in y 2 n 3; do
  xdotool key --window "$wid" "$key"
  sleep 0.3
done
# While the session runs, its recording grows in a temporary file beside keys.txt,
# which takes the name when the session ends.
growing() { ls "$work"/keys.txt.new-* 2>/dev/null | head -n1; }
four_keys() { [ "$(grep -c '^[0-9]' "$(growing)" 2>/dev/null)" -ge 4 ]; }
wait_for 30 four_keys || { echo "the game did not take the four answers"; cat "$(growing)"; exit 1; }
echo "recorded:"; grep -v '^#' "$(growing)"

# The replay goes on past the last answer to where the window waits: the shot
# panel, which is drawn after the keyboard checks that empty the buffer.
{ cat "$(growing)"; echo "100 close"; } >"$work/keys-to-panel.txt"
"$golf" --headless --dir "$work/replay" --input "$work/keys-to-panel.txt" \
  --screenshot "$work/headless.png"

# The window draws the hole in its own time: compare until it matches.
captured_match() {
  xwd -id "$wid" -silent >"$work/window.xwd" &&
    python3 "$here/compare_screens.py" screens "$work/window.xwd" "$work/headless.png" >"$work/compare.txt"
}
if ! wait_for 60 captured_match; then
  echo "the window does not show the headless screen:"; cat "$work/compare.txt"; exit 1
fi
cat "$work/compare.txt"

# Print Screen: the screen as shown, at its native size, into the pictures folder.
xdotool key --window "$wid" Print
said() { grep -q '^screenshot: ' "$work/window.out"; }
wait_for 20 said || { echo "Print Screen wrote nothing"; cat "$work/window.err"; exit 1; }
shot=$(sed -n 's/^screenshot: //p' "$work/window.out")
[[ "$shot" == "$work/pictures/golf320-"[0-9-]*.png ]] || { echo "unexpected name: $shot"; exit 1; }
cmp "$shot" "$work/headless.png" || { echo "the Print Screen picture is not the screen"; exit 1; }
echo "Print Screen wrote $(basename "$shot")"

# The window goes away while the key is being sent, which xdotool reports.
xdotool key --window "$wid" alt+F4 2>/dev/null || true
status=0
wait "$golf_pid" || status=$?
golf_pid=""
[ "$status" -eq 0 ] || { echo "golf320 ended with $status"; cat "$work/window.err"; exit 1; }
last=$(grep -v '^#' "$work/keys.txt" | tail -n1)
[[ "$last" =~ ^[0-9]+\ close$ ]] || { echo "the recording does not end with its close: $last"; exit 1; }
echo "closed: $last"
lines=$(grep -c '^[0-9]' "$work/keys.txt")
[ "$lines" -eq 5 ] || { echo "Print Screen reached the game: $lines key lines"; exit 1; }

"$golf" --headless --dir "$work/closed" --input "$work/keys.txt" \
  --screenshot "$work/closed.png" --state "$work/closed.json"
python3 "$here/compare_screens.py" states "$work/window.json" "$work/closed.json"
cmp "$work/window.png" "$work/closed.png" || { echo "the screens at the close differ"; exit 1; }
echo "the window and the headless replay agree"
