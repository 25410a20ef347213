#!/usr/bin/env bash
# tools/fuzz.sh [seconds per target, default 60] [target ...]
# Runs the libFuzzer targets built by tools/sanitize.sh (in build-sanitize/), each for the
# given time on a core of its own (as many at once as there are cores, or CORVESSA_JOBS),
# seeded from the shared camera fixtures and the generated test media of build/. A crash,
# a hang (an input running past the per-input time-out) or an allocation past the cap
# fails the run; the input that did it is kept in build-sanitize/fuzz/artifacts/<target>/
# (replay: build-sanitize/bin/<target> <file>). Inputs that found new paths stay in
# build-sanitize/fuzz/corpus/<target>/ for next time.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build-sanitize"
seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && mapfile -t targets < <(grep -v -E '^\s*(#|$)' "$root/tools/fuzz-targets.txt")

per_input_timeout=${CORVESSA_FUZZ_TIMEOUT:-25}  # seconds
malloc_cap_mb=${CORVESSA_FUZZ_MALLOC_MB:-1024}  # one allocation past this fails
rss_cap_mb=${CORVESSA_FUZZ_RSS_MB:-2048}
# Inputs up to 256 KiB; photos up to 64 KiB, where the load check already refuses a
# camera-sized frame instead of decoding megapixels of grey for every input.
# CORVESSA_FUZZ_LARGE=1 seeds the container rebuilds with files above 1 MiB
# (fuzz/large_seeds.py) and lets inputs grow to 4 MiB, with a time-out of 10 s an input:
# a search that reads a byte more than a bounded number of times runs past it.
large=${CORVESSA_FUZZ_LARGE:-0}
[ "$large" = 1 ] && per_input_timeout=${CORVESSA_FUZZ_TIMEOUT:-10}
max_len_for() {
  if [ "$large" = 1 ] && [[ "$1" == fuzz_rebuild_* ]]; then echo $((4 * 1024 * 1024)); return; fi
  [ "$1" = fuzz_jpeg_repair ] && echo $((64 * 1024)) || echo $((256 * 1024))
}

seed_patterns() {
  case "$1" in
    fuzz_jpeg_repair) echo '*.jpg *.JPG *.jpeg *.JPEG' ;;
    fuzz_heic_rebuild) echo '*.heic *.HEIC' ;;
    fuzz_raw_preview) echo '*.cr2 *.cr3 *.crw *.dng *.nef *.raf *.mrw *.rw2 *.orf *.arw *.pef' ;;
    fuzz_iso_probe) echo '*.mp4 *.MP4 *.mov *.MOV *.3gp *.3g2 *.m4a' ;;
    fuzz_stream_extract) echo 'sp_*.mp4' ;;
    fuzz_rebuild_avi) echo '*.avi *.AVI *.divx' ;;
    fuzz_rebuild_asf) echo '*.asf *.wmv *.WMV' ;;
    fuzz_rebuild_flv) echo '*.flv' ;;
    fuzz_rebuild_mts) echo '*.mts *.MTS *.m2ts *.ts' ;;
    fuzz_rebuild_mkv) echo '*.mkv *.webm' ;;
    fuzz_rebuild_mpg) echo '*.mpg *.mpeg *.MPG' ;;
    fuzz_aac_block) echo 'sp_aac_*.aac' ;;
    fuzz_fragments) echo 'h264_aac_frag*.mp4 h264_aac_dash*.mp4' ;;
    *) echo "unknown target $1" >&2; return 1 ;;
  esac
}

# Generated media that seed a target when the tests have not made them yet (CI fuzzes beside
# the sanitized tests, and those make the AAC streams).
seed_recipes() {
  case "$1" in
    fuzz_aac_block) echo 'sp_aac_44100_1_256k.aac sp_aac_48000_2_96k.aac' ;;
    fuzz_stream_extract) echo 'sp_h264_aac_a.mp4 sp_hevc_aac_a.mp4' ;;
    fuzz_fragments) echo 'h264_aac_frag.mp4 h264_aac_dash.mp4' ;;
  esac
}

# The heads of real files: the headers and first packets are where the parsers work.
make_seeds() {
  local target=$1 dir=$2 n=0 max_len; max_len=$(max_len_for "$1")
  mkdir -p "$dir"
  local pats=(); read -r -a pats <<< "$(seed_patterns "$target")"  # no glob expansion here
  for src in "$root/../shared/fixtures" "$root/build/test-media"; do
    [ -d "$src" ] || continue
    for pat in "${pats[@]}"; do
      while IFS= read -r -d '' f; do
        head -c "$max_len" "$f" > "$dir/$(basename "$f")"
        n=$((n + 1))
      done < <(find "$src" -name "$pat" -type f -print0)
    done
  done
  if [ "$n" -eq 0 ]; then
    local recipe
    for recipe in $(seed_recipes "$target"); do
      "$root/tests/support/make_media.sh" "$recipe" "$dir/$recipe" && truncate -s "<$max_len" "$dir/$recipe" && n=$((n + 1))
    done
  fi
  [ "$n" -gt 0 ] || { echo "no seeds for $target" >&2; return 1; }
  if [ "$large" = 1 ] && [[ "$target" == fuzz_rebuild_* ]]; then
    local real=()
    for pat in "${pats[@]}"; do
      while IFS= read -r -d '' f; do real+=("$f"); done < <(find "$root/../shared/fixtures" -name "$pat" -type f -print0 2>/dev/null)
    done
    python3 "$root/fuzz/large_seeds.py" "${target#fuzz_rebuild_}" "$dir" "${real[@]}"
  fi
}

export ASAN_OPTIONS=detect_leaks=0:allocator_may_return_null=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen

# One target for the full time on one core; <log>.ok marks a clean run.
run_target() {
  local target=$1 bin="$build/bin/$1"
  local seeds="$build/fuzz/seeds/$target" corpus="$build/fuzz/corpus/$target" artifacts="$build/fuzz/artifacts/$target"
  local log="$build/fuzz/$target.log" max_len
  rm -rf "$seeds" "$log.ok"
  make_seeds "$target" "$seeds"
  max_len=$(max_len_for "$target")
  mkdir -p "$corpus" "$artifacts"
  if "$bin" -max_total_time="$seconds" -timeout="$per_input_timeout" -malloc_limit_mb="$malloc_cap_mb" \
      -rss_limit_mb="$rss_cap_mb" -max_len="$max_len" -detect_leaks=0 -print_final_stats=1 \
      -artifact_prefix="$artifacts/" "$corpus" "$seeds" > "$log" 2>&1; then
    touch "$log.ok"
  fi
}

for target in "${targets[@]}"; do
  [ -x "$build/bin/$target" ] || { echo "missing $build/bin/$target: run tools/sanitize.sh first" >&2; exit 1; }
done
mkdir -p "$build/fuzz"
# Every target gets its whole time on a core of its own, as many at once as there are cores.
jobs=${CORVESSA_JOBS:-$(nproc)}
running=0
for target in "${targets[@]}"; do
  if [ "$running" -ge "$jobs" ]; then
    wait -n || true
    running=$((running - 1))
  fi
  echo "== $target for ${seconds}s"
  run_target "$target" &
  running=$((running + 1))
done
wait || true

failed=()
for target in "${targets[@]}"; do
  log="$build/fuzz/$target.log"
  if [ -e "$log.ok" ]; then
    echo "$target: $(grep -E '^stat::number_of_executed_units' "$log" | tail -1)"
  else
    echo "FAILED: $target (see $log; input kept in $build/fuzz/artifacts/$target/)" >&2
    tail -40 "$log" >&2 || true
    failed+=("$target")
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzzing failed: ${failed[*]}" >&2
  exit 1
fi
echo "fuzzing: no crash, hang or runaway allocation in ${#targets[@]} targets"
