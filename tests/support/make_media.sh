#!/usr/bin/env bash
# Makes one named test medium with real encoders: make_media.sh <recipe> <output path>.
# Recipes are shell functions in recipes/*.sh named recipe_<name with . and - as _>;
# each writes its file to "$out". Deterministic where the tools allow (single thread,
# bitexact flags, fixed sources). The C++ side caches results per build tree.
set -euo pipefail
recipe=${1:?recipe name}
out=${2:?output path}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
fixtures=$(cd "$here/../../../shared/fixtures" 2>/dev/null && pwd || true)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# ffmpeg with the flags every recipe wants.
ff() { ffmpeg -nostdin -hide_banner -v error -y "$@"; }
# Lavfi test sources, fixed so reruns give the same pictures and sound.
vsrc() { echo "testsrc2=size=${1:-320x240}:rate=${2:-25}:duration=${3:-4}"; }
asrc() { echo "sine=frequency=440:sample_rate=${1:-48000}:duration=${2:-4}"; }
bitexact=(-fflags +bitexact -flags:v +bitexact -flags:a +bitexact -threads 1)

for f in "$here"/recipes/*.sh; do
  # shellcheck source=/dev/null
  source "$f"
done

fn="recipe_${recipe//[.-]/_}"
if ! declare -F "$fn" >/dev/null; then
  echo "unknown recipe: $recipe" >&2
  exit 2
fi
"$fn"
test -s "$out"
