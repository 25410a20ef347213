#!/usr/bin/env bash
# screenshots_check.sh <quorrin_screenshots> <out dir> [screen ...]
# Writes Quorrin's screenshot catalogue in English, Japanese and Hindi (one language of
# each script; the full set of eleven is tools/screenshots.sh quorrin) at scales 1.0 and
# 1.5 on a virtual X screen, then checks that every listed screen has all its pictures and
# that no picture is blank.
set -euo pipefail
exe=${1:?screenshot program}
out=${2:?out dir}
shift 2
required=("$@")
langs=(EN JA HI)
mkdir -p "$out"
out=$(cd "$out" && pwd)
list=$(mktemp)
trap 'rm -f "$list"' EXIT

# A random first display number: two virtual screens started at once would otherwise
# race for the same one.
status=0
xvfb-run -a -n $((100 + RANDOM % 400)) -s "-screen 0 1920x1200x24" env QT_QPA_PLATFORM=xcb \
  "$exe" "$out" --lang "$(IFS=,; echo "${langs[*]}")" --scale 1.0,1.5 > "$list" || status=$?
if [ "$status" != 0 ]; then
  echo "the screenshot program failed (exit $status)" >&2
  exit 1
fi

failed=0
# One identify over every picture: started once per picture, ImageMagick's start-up took
# most of this check's time.
declare -A colours_of=()
while IFS='|' read -r png colours; do
  colours_of[$png]=$colours
done < <(identify -format '%i|%k\n' "$out"/*.png 2>/dev/null)
declare -A seen=()
while read -r file; do
  [ -n "$file" ] || continue
  name=$(basename "$file" .png)
  entry=${name%-*-*}
  seen[$entry]=$(( ${seen[$entry]:-0} + 1 ))
  # A blank grab is one flat colour; any real screen has text with smoothed edges.
  colours=${colours_of[$file]:-0}
  if [ "${colours:-0}" -lt 16 ]; then
    echo "blank picture: $file ($colours colours)" >&2
    failed=1
  fi
done < "$list"

for entry in "${required[@]}"; do
  for lang in "${langs[@]}"; do
    for scale in 1.0 1.5; do
      [ -s "$out/$entry-$lang-$scale.png" ] && grep -qx "$out/$entry-$lang-$scale.png" "$list" || {
        echo "missing picture: $entry-$lang-$scale.png" >&2
        failed=1
      }
    done
  done
done
for entry in "${!seen[@]}"; do
  if [ "${seen[$entry]}" != $(( ${#langs[@]} * 2 )) ]; then
    echo "$entry: ${seen[$entry]} pictures instead of $(( ${#langs[@]} * 2 ))" >&2
    failed=1
  fi
done
[ "$failed" = 0 ] && echo "${#seen[@]} screens, $(wc -l < "$list") pictures in $out"
exit "$failed"
