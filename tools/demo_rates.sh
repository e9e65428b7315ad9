#!/usr/bin/env bash
# Frames per CPU-second of every table's headless demo through zantor: the CPU time (user + sys,
# median of RUNS runs) of the demo's frames (20,000, or as many as it runs before it ends),
# less that of a one-frame run, so the figure is the frames' own; the whole run is printed too.
#   tools/demo_rates.sh BUILD_DIR [RUNS]
set -euo pipefail
build=${1:?usage: demo_rates.sh BUILD_DIR [RUNS]}
runs=${2:-7}
zantor=$(cd "$build/bin" && pwd)/zantor
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
tables=$("$zantor" --help | sed -n 's/.*--table 1-\([0-9]*\).*/\1/p')

demo() {  # table, frames; exit 124 when the frame limit came first
  "$zantor" --table "$1" --demo --headless --frames "$2" --dir "$dir" >/dev/null 2>&1
}

median_cpu_ms() {  # table, frames
  local times=() t
  TIMEFORMAT='%3U %3S'
  for ((r = 0; r < runs; ++r)); do
    t=$({ time demo "$1" "$2" || true; } 2>&1 | tail -1)
    times+=("$(awk '{printf "%d", ($1 + $2) * 1000}' <<<"$t")")
  done
  printf '%s\n' "${times[@]}" | sort -n | sed -n "$(((runs + 1) / 2))p"
}

printf '%-7s %7s %9s %9s %14s\n' table frames "run ms" "start ms" "frames/CPU-s"
for ((t = 1; t <= tables; ++t)); do
  frames=20000
  if ! { demo "$t" "$frames"; [ $? = 124 ]; }; then  # the demo ends sooner: find its last frame
    lo=1 hi=$frames
    while ((hi - lo > 1)); do
      mid=$(((lo + hi) / 2))
      if demo "$t" "$mid"; then hi=$mid; else [ $? = 124 ] && lo=$mid || hi=$mid; fi
    done
    frames=$lo
  fi
  whole=$(median_cpu_ms "$t" "$frames")
  start=$(median_cpu_ms "$t" 1)
  rate=$((whole > start ? (frames - 1) * 1000 / (whole - start) : 0))
  printf 'table%-2s %7d %9d %9d %14d\n' "$t" "$frames" "$whole" "$start" "$rate"
done
