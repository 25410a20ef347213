#!/usr/bin/env bash
# tools/screenshots.sh brimlow|quorrin|toolkit <out dir> [--lang EN,DE] [--scale 1.0,1.5] [--screen 1280x720] [--only name]
# Builds the program's screenshot executable and writes <name>-<lang>-<scale>.png of
# every screen and dialog it lists, on a virtual X screen, for a person to look at; by
# default in all eleven languages at scales 1.0 and 1.5.
# With --screen the pictures stand for a screen of that free area: the windows are drawn for the
# largest step that fits it, as the programs start (its scale is still named after the DPI).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
case "${1:-}" in
  brimlow|quorrin|toolkit) program=$1 ;;
  *) echo "usage: tools/screenshots.sh brimlow|quorrin|toolkit <out dir> [options]" >&2; exit 2 ;;
esac
out=${2:?usage: tools/screenshots.sh brimlow|quorrin|toolkit <out dir> [options]}
shift 2
exe=${program}_screenshots
build="$root/build"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j3 --target "$exe" translations
mkdir -p "$out"
out=$(cd "$out" && pwd)
# The program takes its scale from the screen's DPI, and so do the forms' point-sized fonts:
# each scale gets a screen of its own DPI, or those fonts would stay at their 96-DPI size.
scales=1.0,1.5
args=()
while [ $# -gt 0 ]; do
  if [ "$1" = --scale ] && [ $# -gt 1 ]; then
    scales=$2
    shift 2
  else
    args+=("$1")
    shift
  fi
done
IFS=, read -ra scale_list <<<"$scales"
for scale in "${scale_list[@]}"; do
  dpi=$(awk -v s="$scale" 'BEGIN { printf "%d", 96 * s + 0.5 }')
  xvfb-run -a -s "-screen 0 1920x1200x24" env QT_QPA_PLATFORM=xcb QT_FONT_DPI="$dpi" \
    "$build/bin/$exe" "$out" ${args[@]+"${args[@]}"} --scale "$scale"
done
