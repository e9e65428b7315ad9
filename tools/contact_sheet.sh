#!/usr/bin/env bash
# Makes the README's contact sheet: each table's demo seen headless, at the top of its attract
# scroll and in play, one column a table. Re-make it whenever a table's art changes:
#   tools/contact_sheet.sh build docs/tables.png
set -euo pipefail
build=${1:?usage: contact_sheet.sh BUILD_DIR OUT.png}
out=${2:?usage: contact_sheet.sh BUILD_DIR OUT.png}
command -v montage >/dev/null || { echo "contact_sheet.sh: needs ImageMagick's montage" >&2; exit 1; }
zantor=$(cd "$build/bin" && pwd)/zantor
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The tables of tables/tables.cmake in zantor's order, each with the theme its data README's
# heading names ("# table1's data: the fantasy table ...").
tables_dir=$(cd "$(dirname "$0")/../tables" && pwd)
mapfile -t names < <(sed -n '/^set(TABLES/,/^)/s/^ *\(table[0-9]*\) *$/\1/p' "$tables_dir/tables.cmake")
shots=()
for i in "${!names[@]}"; do
  name=${names[$i]} t=$((i + 1))
  theme=$(sed -n "1s/^# $name's data: the \(.*\) table.*/\1/p" "$tables_dir/$name/data/README.md" | tr - ' ')
  for f in 40 900; do
    "$zantor" --table "$t" --demo --headless --frames "$f" --screenshot "$work/$name-$f.png" \
      --dir "$work" >/dev/null 2>&1 || [ $? -eq 124 ]
  done
  convert "$work/$name-40.png" "$work/$name-900.png" -append "$work/$name.png"
  shots+=(-label "$name: $theme" "$work/$name.png")
done
montage "${shots[@]}" -tile "${#names[@]}x1" -geometry +4+4 -background '#202020' -fill white \
  -pointsize 14 "$out"
echo "wrote $out"
