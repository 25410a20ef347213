#!/usr/bin/env bash
# tools/check_screens.sh <screenshot program> <out dir> [options] <screen ...>
# ctest's check of a program's screenshot catalogue: writes it in a few languages (one of
# each script; the full set of eleven is tools/screenshots.sh) at scales 1.0 and 1.5, then
# checks that every listed screen gave a picture for each language and scale, that no
# picture is blank, that every screen the program wrote has all its pictures, and the
# sizes it is told.
#   --langs EN,DE   the languages (default EN,JA,HI)
#   --x11           on a virtual X screen instead of the offscreen platform
#   --size P=WxH    picture P (file name in the out dir) is W by H; H written +N means at
#                   least N (a dialog that grows downwards for a longer text)
set -uo pipefail
exe=${1:?usage: check_screens.sh <screenshot program> <out dir> [options] <screen ...>}
out=${2:?usage: check_screens.sh <screenshot program> <out dir> [options] <screen ...>}
shift 2
langs=(EN JA HI)
x11=0
sizes=()
screens=()
while [ $# -gt 0 ]; do
  case "$1" in
    --langs) IFS=, read -ra langs <<<"$2"; shift 2 ;;
    --x11) x11=1; shift ;;
    --size) sizes+=("$2"); shift 2 ;;
    *) screens+=("$1"); shift ;;
  esac
done
scales=(1.0 1.5)
rm -rf "$out"
mkdir -p "$out"
out=$(cd "$out" && pwd)

lang_list=$(IFS=,; echo "${langs[*]}")
status=0
if [ "$x11" = 1 ]; then
  # A random first display number: two virtual screens started at once would otherwise
  # race for the same one.
  xvfb-run -a -n $((100 + RANDOM % 400)) -s "-screen 0 1920x1200x24" env QT_QPA_PLATFORM=xcb \
    timeout 600 "$exe" "$out" --lang "$lang_list" --scale 1.0,1.5 >/dev/null || status=$?
else
  QT_QPA_PLATFORM=offscreen timeout 600 "$exe" "$out" --lang "$lang_list" --scale 1.0,1.5 >/dev/null || status=$?
fi
if [ "$status" != 0 ]; then
  echo "FAIL: $exe did not finish cleanly (exit $status)"
  exit 1
fi

fail=0
# One identify over every picture: started once per picture, ImageMagick's start-up took
# most of this check's time.
declare -A colours_of=() size_of=() seen=()
while IFS='|' read -r png colours width height; do
  colours_of[$png]=$colours
  size_of[$png]=${width}x$height
done < <(identify -format '%i|%k|%w|%h\n' "$out"/*.png 2>/dev/null)

for png in "${!colours_of[@]}"; do
  name=$(basename "$png" .png)
  entry=${name%-*-*}
  seen[$entry]=$(( ${seen[$entry]:-0} + 1 ))
  # A blank grab is one flat colour; any real screen has text with smoothed edges.
  if [ "${colours_of[$png]:-0}" -lt 16 ]; then
    echo "FAIL: $png is blank (${colours_of[$png]} colours)"; fail=1
  fi
done
for entry in "${screens[@]}"; do
  for lang in "${langs[@]}"; do
    for scale in "${scales[@]}"; do
      [ -n "${size_of[$out/$entry-$lang-$scale.png]:-}" ] || {
        echo "FAIL: missing $entry-$lang-$scale.png"; fail=1; }
    done
  done
done
for entry in "${!seen[@]}"; do
  if [ "${seen[$entry]}" != $(( ${#langs[@]} * ${#scales[@]} )) ]; then
    echo "FAIL: $entry has ${seen[$entry]} pictures instead of $(( ${#langs[@]} * ${#scales[@]} ))"; fail=1
  fi
done

for want in "${sizes[@]}"; do
  png=${want%%=*}
  size=${want#*=}
  got=${size_of[$out/$png]:-}
  w=${size%x*} h=${size#*x}
  gw=${got%x*} gh=${got#*x}
  if [[ "$h" == +* ]]; then
    [ -n "$got" ] && [ "$gw" = "$w" ] && [ "$gh" -ge "${h#+}" ] || {
      echo "FAIL: $png is ${got:-unreadable}, expected $w wide and at least ${h#+} high"; fail=1; }
  elif [ "$got" != "$size" ]; then
    echo "FAIL: $png is ${got:-unreadable}, expected $size"; fail=1
  fi
done

[ "$fail" = 0 ] && echo "${#seen[@]} screens, ${#colours_of[@]} pictures in $out"
exit "$fail"
