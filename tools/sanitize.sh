#!/usr/bin/env bash
# tools/sanitize.sh — builds the engines (common, platform, photo/engine with photo/heic
# and photo/raw, video/engine, video/mp4) and the test binaries of common, platform,
# photo/engine, photo/raw, video/engine and video/mp4 with AddressSanitizer and
# UndefinedBehaviorSanitizer (clang) in build-sanitize/, together with the libFuzzer
# targets of fuzz/ (the HEIC code is checked there: its tests run heif-convert for minutes),
# and runs those tests. Any sanitizer report fails its test. Extra arguments go to ctest;
# --build-only [target ...] builds (those targets only, when named) and runs nothing.
# Each library is compiled as one combined source, so two of its files that define the same
# file-scope name fail here at once. The test code, its support and the window kit compile
# without the instrumentation (the engines are what is checked) and link its run-time.
# Generated test media are shared with build/ (made there once).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build-sanitize"
jobs=${CORVESSA_JOBS:-$(nproc)}
# Set before the build too: test discovery runs the test binaries.
# Leak checking is off: Qt keeps process-wide caches that it never frees. Ten frames of each
# allocation's stack and a 64 MiB quarantine of freed memory are plenty for tests this size,
# and make the run a sixth faster than the defaults (30 frames, 256 MiB).
export ASAN_OPTIONS=detect_leaks=0:strict_string_checks=1:malloc_context_size=10:quarantine_size_mb=64
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen

source "$root/tools/setup.sh"
cmake -S "$root" -B "$build" $(corvessa_generator "$build") -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVESSA_UNITY=ON -DCORVESSA_UNITY_WHOLE=ON \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCORVESSA_SANITIZE=address,undefined -DCORVESSA_FUZZ=ON \
  -DCORVESSA_TEST_MEDIA_DIR="$root/build/test-media" >/dev/null
mapfile -t fuzz_targets < <(grep -v -E '^\s*(#|$)' "$root/tools/fuzz-targets.txt")
if [ "${1:-}" = --build-only ] && [ $# -gt 1 ]; then
  cmake --build "$build" -j "$jobs" --target "${@:2}"
  exit 0
fi
cmake --build "$build" -j "$jobs" --target \
  common_tests platform_tests photo_engine_tests photo_raw_tests video_engine_tests video_mp4_tests \
  "${fuzz_targets[@]}"
[ "${1:-}" = --build-only ] && exit 0

# The tables that spend their time in ffmpeg ($corvessa_ffmpeg_bound, see tools/setup.sh)
# run in ./test.sh only. The code they reach is checked here by the parsers' own, the
# mutation and the end-to-end tests on the small clips, and by the fuzz targets. A later -E
# among the extra arguments replaces this filter (-E '^$' runs them all).

cd "$build"
corvessa_seed_test_costs "$build" sanitized
ctest --output-on-failure -j "$jobs" --timeout 1500 \
  -L "$corvessa_sanitized_labels" -E "$corvessa_ffmpeg_bound" "$@"
