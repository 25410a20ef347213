#!/usr/bin/env bash
# tools/screenshots.sh brimlow|quorrin|toolkit <out dir> [--lang EN,DE] [--scale 1.0,1.5] [--only name]
# Builds the program's screenshot executable and writes <name>-<lang>-<scale>.png of
# every screen and dialog it lists, on a virtual X screen, for a person to look at; by
# default in all eleven languages at scales 1.0 and 1.5.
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
exec xvfb-run -a -s "-screen 0 1920x1200x24" env QT_QPA_PLATFORM=xcb "$build/bin/$exe" "$out" "$@"
