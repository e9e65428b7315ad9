#!/usr/bin/env bash
# Records what every table shows, plays and scores in its demo and in a scripted two-player
# game (the launcher's runs, headless: pictures at fixed frames, the sound of a long run, the
# printed scores and exit codes), plus setup's menus, as one line of hashes per run. Two
# recordings from changes meant to keep behaviour must be identical:
#   tools/record_runs.sh build before.txt; ...; tools/record_runs.sh build after.txt
#   diff before.txt after.txt
set -euo pipefail
build=${1:?usage: record_runs.sh BUILD_DIR OUT_FILE}
out=${2:?usage: record_runs.sh BUILD_DIR OUT_FILE}
bin=$(cd "$build/bin" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Space held at the plunger every 600 frames, both flippers tapped on their own rhythms.
{
  for ((f = 200; f < 200000; f += 600)); do echo "$f down space"; echo "$((f + 60)) up space"; done
  for ((f = 150; f < 200000; f += 37)); do echo "$f tap lshift"; done
  for ((f = 170; f < 200000; f += 41)); do echo "$f tap rshift"; done
} | sort -n -s -k1,1 > "$work/game.input"
# setup's menus look at the last key byte once a frame: each key is held for a few frames.
for step in "100 down" "160 down" "220 enter" "300 up" "360 enter" "420 esc" "500 down" "560 enter"; do
  set -- $step; echo "$1 down $2"; echo "$(($1 + 5)) up $2"
done > "$work/setup.input"

one() {  # name, then the command's arguments; prints "name hashes..."
  local name=$1; shift
  local dir="$work/$name"; mkdir -p "$dir"
  local status=0
  (cd "$dir" && "$@" --dir "$dir" >"$dir/stdout" 2>"$dir/stderr") || status=$?
  local line="$name exit=$status out=$(sed "s|$dir|DIR|g" "$dir/stdout" | sha256sum | cut -c1-16)"
  for f in "$dir"/*.png "$dir"/*.wav; do
    [ -e "$f" ] && line+=" $(basename "$f")=$(sha256sum <"$f" | cut -c1-16)"
  done
  echo "$line"
  rm -rf "$dir"
}
export -f one
export work bin

jobs=()
# Every table of tables/tables.cmake, by zantor's number.
count=$(sed -n '/^set(TABLES/,/^)/s/^ *table[0-9]* *$/x/p' "$(dirname "$0")/../tables/tables.cmake" | wc -l)
for ((t = 1; t <= count; t++)); do
  for f in 1 60 250 700 1500 3000 6000 12000 25000; do
    jobs+=("t${t}-demo-$f $bin/zantor --table $t --demo --headless --frames $f --screenshot s.png")
    jobs+=("t${t}-game-$f $bin/zantor --table $t --players 2 --headless --input $work/game.input --frames $f --screenshot s.png")
  done
  jobs+=("t${t}-demo-sound $bin/zantor --table $t --demo --headless --frames 20000 --wav s.wav")
  jobs+=("t${t}-game-sound $bin/zantor --table $t --players 2 --headless --input $work/game.input --frames 20000 --wav s.wav")
  jobs+=("t${t}-game-whole $bin/zantor --table $t --players 2 --headless --input $work/game.input --frames 200000")
done
for f in 1 120 330 450 700; do
  jobs+=("setup-$f $bin/setup --headless --input $work/setup.input --frames $f --screenshot s.png")
done

# setup wants its own files beside it in the DOS directory.
printf '%s\n' "${jobs[@]}" | xargs -P "$(nproc)" -I{} bash -c '
  set -- {}; name=$1; shift
  if [[ $name == setup-* ]]; then mkdir -p "$work/$name"; cp "$bin/setup.exe" "$bin/intro.pin" "$work/$name/"; fi
  one "$name" "$@"' | sort > "$out"
echo "$(wc -l <"$out") runs recorded in $out"
