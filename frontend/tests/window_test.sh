#!/usr/bin/env bash
# The frontend in a real window: starts the suite's probe program on a virtual X display, types
# real keys into its window, and checks the scan codes the program received, the picture the
# window shows, and how the program ends: by its own exit (Esc) or by closing the window.
# Usage: window_test.sh PC_PROBE CLOSE_WINDOW. Exit 77 (skipped) when Xvfb is not installed.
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
  echo "FAIL ($run): $*"
  for f in probe.out probe.err xvfb.log; do
    [ -s "$work/$f" ] && { echo "--- $f"; head -c 2000 "$work/$f"; echo; }
  done
  exit 1
}

# Polls the command every 50 ms for at most `seconds`.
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
scan_codes() { awk '$1 == "scan" { printf "%s%s", sep, $2; sep = " " }' "$work/probe.out"; }
received() { [ "$(scan_codes)" = "$1" ]; }

# Starts the probe with DOS command line `$1` and finds and focuses its window.
start_probe() {
  SDL_AUDIODRIVER=dummy "$probe" --scale 2 -- "$1" >"$work/probe.out" 2>"$work/probe.err" &
  probe_pid=$!
  wait_for 10 probe_said "pc_probe ready" || fail "the probe did not show its picture"
  window=$(timeout 10 xdotool search --sync --onlyvisible --pid "$probe_pid" | head -n1)
  [ -n "$window" ] || fail "no window of the probe"
  timeout 10 xdotool windowfocus --sync "$window" || fail "cannot focus the window"
}

# Types keysyms `$1` (each pressed and released) and expects scan codes `$2` in all.
type_keys() {
  timeout 10 xdotool key --delay 30 $1 || fail "xdotool could not type"
  wait_for 10 received "$2" || fail "scan codes: expected '$2', got '$(scan_codes)'"
}

capture() {
  timeout 10 import -window "$window" "$work/shot.png" || fail "cannot capture the window"
  local size; size=$(convert "$work/shot.png" -format '%wx%h' info:)
  [ "$size" = 640x480 ] || fail "window is $size, not 640x480"
  convert "$work/shot.png" -depth 8 "rgb:$work/shot.rgb"
}
# The same without failing, for polling.
capture_quietly() { (capture) >/dev/null 2>&1; }
pixel() { od -An -tu1 -j $((($2 * 640 + $1) * 3)) -N3 "$work/shot.rgb" | xargs; }
check() {  # x y "r g b" what
  local got; got=$(pixel "$1" "$2")
  [ "$got" = "$3" ] || fail "pixel ($1, $2): $4 expected ($3), got ($got)"
}
# A busy X server may show the window's first picture a little later: capture until pixel
# (x, y) has its colour, for at most 10 seconds; the checks then read that capture.
captured_with() { capture_quietly && [ "$(pixel "$1" "$2")" = "$3" ]; }
capture_showing() { wait_for 10 captured_with "$@" || true; capture; }
red="255 0 0"; green="0 255 0"; blue="0 0 255"; white="255 255 255"

# Ends when the probe has exited with `$1`; checks that it wrote nothing more than `$2` bytes.
expect_exit() {
  wait_for 10 probe_gone || fail "the probe is still running"
  wait "$probe_pid"
  local code=$?
  probe_pid=
  [ "$code" = "$1" ] || fail "exit code $code, expected $1"
  [ "$(wc -c <"$work/probe.out")" = "$2" ] || fail "the probe wrote more than expected"
  [ ! -s "$work/probe.err" ] || fail "the probe wrote to stderr"
}

# Xvfb picks a free display number and writes it to fd 3.
run="X server"
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
wait_for 10 has_content "$work/display" || fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$work/display")"

run="tables' mode"
start_probe 240
# A plain key, a grey arrow, the keypad's Enter and a grey editing key. (No modifier keys:
# xdotool presses the left one of a pair along with the right one.)
type_keys "a Left KP_Enter Delete" "1E 9E E0 4B E0 CB E0 1C E0 9C E0 53 E0 D3"
# 320 x 240 square pixels, doubled exactly: hard edges at the white square and the panel.
capture_showing 639 479 "$blue"
check 31 31 "$white" "white square's last pixel"
check 32 31 "$red" "red right of the square"
check 31 32 "$red" "red below the square"
check 600 0 "$green" "green top right"
check 100 441 "$red" "red on the last row above the split"
check 100 442 "$blue" "blue panel below the split"
check 639 479 "$blue" "blue panel to the bottom right corner"
# Closing the window switches the PC off: exit code 0 at once, nothing more written.
written=$(wc -c <"$work/probe.out")
"$close_window" "$window" || fail "cannot ask the window to close"
expect_exit 0 "$written"

run="mode 13h"
start_probe ""
# 320 x 200 fills the same 4:3 screen, stretched: red and green reach the top and bottom edges.
capture_showing 600 479 "$green"
check 10 10 "$white" "white square"
check 31 20 "$white" "white square's last column"
check 32 20 "$red" "red right of the square"
check 100 479 "$red" "red at the bottom edge"
check 600 0 "$green" "green at the top edge"
check 600 479 "$green" "green at the bottom edge"
# Esc ends the program by its own DOS exit (before it reads the break code).
type_keys "Escape" "01"
expect_exit 0 "$(wc -c <"$work/probe.out")"
probe_said bye || fail "the probe did not say bye"
echo "window test passed"
