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

themes=("" "fantasy" "space" "Greek myth" "racing" "pool hall" "swords" "ghosts")
shots=()
for t in 1 2 3 4 5 6 7; do
  for f in 40 900; do
    "$zantor" --table "$t" --demo --headless --frames "$f" --screenshot "$work/t$t-$f.png" \
      --dir "$work" >/dev/null 2>&1 || [ $? -eq 124 ]
  done
  convert "$work/t$t-40.png" "$work/t$t-900.png" -append "$work/table$t.png"
  shots+=(-label "table$t: ${themes[$t]}" "$work/table$t.png")
done
montage "${shots[@]}" -tile 7x1 -geometry +4+4 -background '#202020' -fill white \
  -pointsize 14 "$out"
echo "wrote $out"
