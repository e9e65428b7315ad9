#!/bin/bash
# datac under a file-size limit smaller than its output: one line saying why, a non-zero exit,
# the older output whole and no temporary beside it.
#   datac_file_size_limit.sh <datac> <font dir> <description>
set -u
datac=$1 fonts=$2 description=$3
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$datac" --name fixture --namespace fixture --out-dir "$out" --font-dir "$fonts" "$description" ||
  fail "datac without a limit"
[ "$(stat -c %s "$out/fixture.cpp")" -gt 4096 ] || fail "the output is too small for the test"
echo "older output" >"$out/fixture.cpp"
echo "older header" >"$out/fixture.h"

(ulimit -f 4 && exec "$datac" --name fixture --namespace fixture --out-dir "$out" --font-dir "$fonts" \
  "$description") 2>"$out/err"
status=$?
err=$(cat "$out/err")
[ "$status" -ne 0 ] && [ "$status" -lt 128 ] || fail "exit status $status"
[ "$(wc -l <"$out/err")" -eq 1 ] || fail "not one line: $err"
case $err in *"File too large"*) ;; *) fail "no reason given: $err" ;; esac
[ "$(cat "$out/fixture.cpp")" = "older output" ] || fail "the older output is gone"
[ -z "$(find "$out" -name '.*' -type f)" ] || fail "a temporary is left: $(ls -a "$out")"
echo "datac under a file-size limit: $err"
