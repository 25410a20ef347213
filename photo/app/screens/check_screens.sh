#!/usr/bin/env bash
# ctest: runs Brimlow's screenshot executable offscreen for English, German, Japanese and
# Hindi (one language of each script, German for the longest Latin texts; the full set of
# eleven is tools/screenshots.sh brimlow, too slow for every test run on a busy machine) at
# scales 1.0 and 1.5, then checks that every screen of the catalogue gave a picture with
# more than one colour for each language and scale, and the sizes of the main window and
# the message dialog (its width; it grows downwards for a longer message).
# check_screens.sh <brimlow_screenshots> <out dir>
set -uo pipefail
exe=${1:?usage: check_screens.sh <brimlow_screenshots> <out dir>}
out=${2:?usage: check_screens.sh <brimlow_screenshots> <out dir>}
rm -rf "$out"
mkdir -p "$out"

# Every screen a person must be able to look at.
screens=(
  main-files main-file-list main-results main-results-done main-results-stopped
  main-results-no-thumbnails main-more-tools-menu main-language-menu
  message message-all-failed message-need-sample message-mixed message-stopped message-sample-did-not-help
  duplicate-message exit back stop about
  advance-repair-jpeg advance-repair-heic sample-file-jpeg sample-file-heic
  folder-exists file-exists file-exists-three saving-finished save-not-saved
  update-check update-notice update-download update-download-link-error
)

langs=(EN DE JA HI)
if ! QT_QPA_PLATFORM=offscreen timeout 600 "$exe" "$out" --lang "$(IFS=,; echo "${langs[*]}")" --scale 1.0,1.5; then
  echo "FAIL: $exe did not finish cleanly"
  exit 1
fi

fail=0
# One identify over every picture: started once per picture, ImageMagick's start-up took
# most of this check's time.
declare -A colours_of=() size_of=()
while IFS='|' read -r png colours width height; do
  colours_of[$png]=$colours
  size_of[$png]=${width}x$height
done < <(identify -format '%i|%k|%w|%h\n' "$out"/*.png 2>/dev/null)
size() { echo "${size_of[$1]:-}"; }
for name in "${screens[@]}"; do
  for lang in "${langs[@]}"; do
    for scale in 1.0 1.5; do
      png="$out/$name-$lang-$scale.png"
      if [ ! -f "$png" ]; then
        echo "FAIL: missing $png"; fail=1; continue
      fi
      colours=${colours_of[$png]:-0}
      if [ "${colours:-0}" -le 1 ]; then
        echo "FAIL: $png is blank ($colours colour)"; fail=1
      fi
    done
  done
done

expect() {  # expect <file> <size>
  local got
  got=$(size "$out/$1")
  if [ "$got" != "$2" ]; then
    echo "FAIL: $1 is ${got:-unreadable}, expected $2"; fail=1
  fi
}
# The message dialog keeps its table's width and grows downwards for a longer message.
expect_message() {  # expect_message <file> <width> <least height>
  local got w h
  got=$(size "$out/$1")
  w=${got%x*}; h=${got#*x}
  if [ "$w" != "$2" ] || [ "${h:-0}" -lt "$3" ]; then
    echo "FAIL: $1 is ${got:-unreadable}, expected $2 wide and at least $3 high"; fail=1
  fi
}
# Hindi's layout table gives the message dialog its own size.
for lang in EN DE JA; do
  expect "main-files-$lang-1.0.png" 850x600
  expect "main-files-$lang-1.5.png" 1275x900
  for name in message message-mixed; do
    expect_message "$name-$lang-1.0.png" 498 174
    expect_message "$name-$lang-1.5.png" 747 261
  done
done

written=$(find "$out" -name '*.png' | wc -l)
echo "$written pictures in $out"
exit $fail
