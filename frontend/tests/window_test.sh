#!/usr/bin/env bash
# The frontend in a real window: starts the probe program on a virtual X display, types real
# keys into its window, checks the scan codes the program received and the picture the window
# shows, then closes the window and checks that the program ended at once with exit code 0.
# Usage: window_test.sh PROBE CLOSE_WINDOW. Exit 77 (skipped) when Xvfb is not installed.
set -u
probe=$1
close_window=$2

command -v Xvfb >/dev/null || { echo "Xvfb is not installed: skipped"; exit 77; }
for tool in xdotool import convert od; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed"; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=
probe_pid=
cleanup() {
  [ -n "$probe_pid" ] && kill "$probe_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  for f in probe.out probe.err xvfb.log; do
    [ -s "$work/$f" ] && { echo "--- $f"; head -c 2000 "$work/$f"; echo; }
  done
  exit 1
}

# Polls `condition` every 50 ms for at most `seconds`.
wait_for() {
  local seconds=$1; shift
  local tries=$((seconds * 20))
  while ! "$@"; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || return 1
    sleep 0.05
  done
}
has_content() { [ -s "$1" ]; }
probe_said() { grep -q "$1" "$work/probe.out"; }
probe_gone() { ! kill -0 "$probe_pid" 2>/dev/null; }

# Xvfb picks a free display number and writes it to fd 3.
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
wait_for 10 has_content "$work/display" || fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$work/display")"

SDL_AUDIODRIVER=dummy "$probe" --scale 2 >"$work/probe.out" 2>"$work/probe.err" &
probe_pid=$!
wait_for 10 probe_said ready || fail "the probe did not show its picture"
window=$(timeout 10 xdotool search --sync --onlyvisible --pid "$probe_pid" | head -n1)
[ -n "$window" ] || fail "no window of the probe"
timeout 10 xdotool windowfocus --sync "$window" || fail "cannot focus the window"

# A plain key, a grey arrow, the keypad's Enter and a grey editing key, each pressed and
# released. (No modifier keys: xdotool presses the left one of a pair along with the right.)
timeout 10 xdotool key --delay 30 a Left KP_Enter Delete || fail "xdotool could not type"
expected="1E 9E E0 4B E0 CB E0 1C E0 9C E0 53 E0 D3"
scan_codes() { grep -v ready "$work/probe.out" | tr -d '\r' | tr '\n' ' ' | sed 's/ *$//'; }
received() { [ "$(scan_codes)" = "$expected" ]; }
wait_for 10 received || fail "scan codes: expected '$expected', got '$(scan_codes)'"

# The picture: 320 x 200 stretched to the 4:3 window of 640 x 480, pixels doubled across.
timeout 10 import -window "$window" "$work/shot.png" || fail "cannot capture the window"
read -r width height < <(convert "$work/shot.png" -format '%w %h\n' info:)
[ "$width x $height" = "640 x 480" ] || fail "window is $width x $height, not 640 x 480"
convert "$work/shot.png" -depth 8 "rgb:$work/shot.rgb"
pixel() { od -An -tu1 -j $((($2 * 640 + $1) * 3)) -N3 "$work/shot.rgb" | xargs; }
check() {  # x y "r g b" what
  local got; got=$(pixel "$1" "$2")
  [ "$got" = "$3" ] || fail "pixel ($1, $2): $4 expected ($3), got ($got)"
}
check 40 10 "255 0 0" "red top left, reaching the top edge (stretched, not letterboxed)"
check 600 10 "0 255 0" "green top right"
check 40 470 "0 0 255" "blue bottom left, reaching the bottom edge"
check 100 300 "0 0 255" "blue bottom left"
check 320 440 "255 255 255" "checker column 160 white, first doubled pixel"
check 321 440 "255 255 255" "checker column 160 white, second doubled pixel"
check 322 440 "0 0 0" "checker column 161 black"
check 323 440 "0 0 0" "checker column 161 black"
check 638 470 "0 0 0" "checker column 319 black"

# Closing the window switches the PC off: exit code 0 at once, nothing more written.
before=$(wc -c <"$work/probe.out")
"$close_window" "$window" || fail "cannot ask the window to close"
wait_for 10 probe_gone || fail "the probe is still running after its window was closed"
wait "$probe_pid"
code=$?
probe_pid=
[ "$code" = 0 ] || fail "exit code $code after closing the window"
[ "$(wc -c <"$work/probe.out")" = "$before" ] || fail "the probe wrote more after its window closed"
[ ! -s "$work/probe.err" ] || fail "the probe wrote to stderr"
echo "window test passed"
