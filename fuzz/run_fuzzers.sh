#!/usr/bin/env bash
# Runs every fuzz harness of a fuzz build for SECONDS at once, each on its own corpus (kept in the
# build between runs) grown from its seeds, and prints its executions per second. Fails when a
# harness finds a crash, leak, timeout or runs out of memory; the input is left as
# <build>/fuzz/findings/<name>-*.
#   fuzz/run_fuzzers.sh <fuzz build dir> <seconds>
set -uo pipefail
build=$1
seconds=$2
dir="$build/fuzz"
mkdir -p "$dir/findings"
names=(command_tail input_script intro_pin config_pin shared_area data_description
       host_options zantor_options resident_option dos_names dot_font intro_text)
here=$(dirname "$0")
for name in "${names[@]}"; do
  mkdir -p "$dir/corpus/$name"
  # A description of a whole table paints a picture at a few hundred runs a second; descriptions
  # of a kilobyte reach every statement at thousands. The dictionary gives the statements and
  # the numbers at the edges of their ranges.
  extra=()
  [ "$name" = data_description ] && extra=(-max_len=1024 -dict="$here/data_description.dict")
  "$dir/fuzz_$name" "$dir/corpus/$name" "$dir/seeds/$name" "${extra[@]}" -max_total_time="$seconds" \
    -timeout=30 -report_slow_units=30 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$dir/findings/$name-" \
    >"$dir/$name.log" 2>&1 &
  pids+=($!)
done
failed=0
for i in "${!names[@]}"; do
  name=${names[$i]}
  wait "${pids[$i]}"
  status=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$dir/$name.log" | tail -1)
  time=$(sed -n 's/.*Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$dir/$name.log" | tail -1)
  [ -n "$time" ] && [ "$time" -gt 0 ] || time=$seconds
  if [ "$status" -eq 0 ]; then
    printf '%-17s %10s runs in %4s s, %8s executions per second\n' "$name" "${runs:-?}" "$time" $(( ${runs:-0} / time ))
  else
    failed=1
    printf '%-17s FAILED (exit %d): see %s\n' "$name" "$status" "$dir/$name.log"
    grep -m3 -E '^(==[0-9]+==ERROR|SUMMARY|.*runtime error)' "$dir/$name.log" | sed 's/^/    /'
  fi
done
exit $failed
