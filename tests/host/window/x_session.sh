# SPDX-License-Identifier: GPL-3.0-or-later
# What every window test stands on, sourced by each: the tools it needs, a scratch
# folder and the clean-up at its exit (the program, a window manager and the
# virtual X screen stopped, the folder removed), a wait for a condition, a copy of
# the course for each run and a virtual screen of a given size.
#
#   . "$here/x_session.sh"; need_tools Xvfb xdotool ...; start_xvfb 1280x1024

need_tools() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "missing $tool (make deps installs it)"; exit 1; }
  done
}

work=$(mktemp -d)
xvfb_pid=""
manager_pid=""
golf_pid=""
cleanup() {
  [ -n "$golf_pid" ] && kill "$golf_pid" 2>/dev/null || true
  [ -n "$manager_pid" ] && kill "$manager_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "$1"; [ -f "$work/window.err" ] && cat "$work/window.err"; exit 1; }

# Waits up to $1 seconds for the command in the rest of the arguments to succeed.
wait_for() {
  local limit=$1
  shift
  local deadline=$((SECONDS + limit))
  until "$@"; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.1
  done
}

# A copy of the course in $work/NAME for each name given, so no run can see
# another's files.
copy_course() {
  local d
  for d in "$@"; do
    mkdir -p "$work/$d"
    cp "$course"/*.DAT "$course"/*.dat "$work/$d"/
  done
}

# A virtual X screen of $1 (WIDTHxHEIGHT) pixels as $DISPLAY. Xvfb picks a free
# display itself and tells it through descriptor 3.
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  wait_for 20 test -s "$work/display" || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
  export DISPLAY=":$(head -n1 "$work/display")"
}
