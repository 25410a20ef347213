#!/usr/bin/env bash
# tools/stress_picture_words.sh [BUILD] [RUNS] [JOBS]
#
# Sets the pictures' words RUNS times, JOBS side by side, as fresh build trees do: each run
# gets its own empty HOME and XDG_CACHE_HOME (no font cache yet) and no XDG_RUNTIME_DIR.
# With CORVESSA_STRESS_COLD_FONTS=1 (as root) the runs go in batches of JOBS started
# together, and the system's font cache (/var/cache/fontconfig, which fontconfig writes when
# run as root) is emptied before each batch, as on a fresh machine: every run then scans the
# fonts while the others do, the busiest start there is. Fontconfig writes it again.
# The pictures are drawn once by the generator; every run then finishes its own copy with
# the words tool. A run that fails is reported with its exit, what it said and, where gdb
# and a core file are at hand, its backtrace; every run's pictures must be byte-identical.
# Not run by ctest: it takes minutes.
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
runs=${2:-200}
jobs=${3:-$(nproc)}
tool="$build/bin/draw_picture_words"
[ -x "$tool" ] || { echo "no $tool: build the draw_picture_words target first" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/picture-words-stress.XXXXXX")
trap 'rm -rf "$work"' EXIT

# The generator hands the words tool its folder and list; this stand-in keeps both.
cat > "$work/keep-list" <<'KEEP'
#!/bin/sh
cat > "$(dirname "$0")/list.txt" && cp -a "$1" "$(dirname "$0")/undrawn"
KEEP
chmod +x "$work/keep-list"
python3 "$root/tools/gen_pictures.py" "$root/resources/pictures.csv" "$work/gen" "$work/keep-list" \
  "$root/resources/translations" >/dev/null || { echo "the generator failed" >&2; exit 2; }

one_run() {
  local i=$1 d="$work/run-$1"
  mkdir -p "$d/home"
  cp -a "$work/undrawn" "$d/out"
  (cd "$d" && ulimit -c unlimited && exec env -u XDG_RUNTIME_DIR HOME="$d/home" XDG_CACHE_HOME="$d/home/.cache" \
     "$tool" "$d/out" < "$work/list.txt" > "$d/stdout" 2> "$d/stderr")
  local rc=$?
  if [ $rc -ne 0 ]; then
    echo "run $i: exit $rc"
    sed 's/^/  said: /' "$d/stdout" "$d/stderr"
    local core
    core=$(ls "$d"/core* 2>/dev/null | head -1)
    if [ -n "$core" ] && command -v gdb >/dev/null; then
      gdb -batch -ex "thread apply all bt 20" "$tool" "$core" 2>/dev/null | grep -E '^(#|Thread)' | sed 's/^/  /'
    fi
    return
  fi
  (cd "$d/out" && find . -type f -print0 | sort -z | xargs -0 md5sum) > "$work/sums-$i"
  rm -rf "$d"
}
export -f one_run
export work tool

if [ "${CORVESSA_STRESS_COLD_FONTS:-0}" = 1 ]; then
  [ "$(id -u)" = 0 ] || { echo "CORVESSA_STRESS_COLD_FONTS=1 empties the system font cache: run as root" >&2; exit 2; }
  : > "$work/report"
  for ((first = 1; first <= runs; first += jobs)); do
    rm -f /var/cache/fontconfig/*
    seq "$first" "$((first + jobs - 1 < runs ? first + jobs - 1 : runs))" |
      xargs -P "$jobs" -I{} bash -c 'one_run {}' >> "$work/report"
  done
else
  seq "$runs" | xargs -P "$jobs" -I{} bash -c 'one_run {}' > "$work/report"
fi
# Every run that finished must have drawn the same bytes.
first=$(ls "$work"/sums-* 2>/dev/null | head -1)
for sums in "$work"/sums-*; do
  [ -n "$first" ] && ! cmp -s "$sums" "$first" && echo "run ${sums##*-}: pictures differ from run ${first##*-}'s" >> "$work/report"
done
failed=$(grep -c '^run ' "$work/report")
cat "$work/report"
echo "$((runs - failed)) passed, $failed failed"
[ "$failed" -eq 0 ]
