#!/usr/bin/env bash
# ./test.sh — installs what is missing, builds everything and runs every test.
# Extra arguments go to ctest (for example: ./test.sh -R Jpeg).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$root/tools/setup.sh"

corvessa_install_packages
corvessa_build
export QT_QPA_PLATFORM=offscreen
cd "$root/build"
# CI (.ci/run) runs the engines' tests under the sanitizers next: once is enough there,
# and their build goes on beside these tests.
only=()
sanitize_build=
if [ "${CORVESSA_SANITIZER_RUN_FOLLOWS:-0}" = 1 ]; then
  only=(-I "$(corvessa_unsanitized_tests)")
  # The two engines and the window kit are one combined source each there, its longest
  # compiles: they start at once, at the tests' own priority, or they would be left to
  # compile alone after the tests. The rest follows at a lower priority on every processor:
  # it takes what the tests leave, and all of them once the tests are done.
  sanitize_log="$root/build/sanitize-build.log"
  (
    CORVESSA_JOBS=3 "$root/tools/sanitize.sh" --build-only video_engine photo_engine ui &&
      nice -n 10 "$root/tools/sanitize.sh" --build-only
  ) >"$sanitize_log" 2>&1 &
  sanitize_build=$!
fi
# Each source of the engines compiled on its own (syntax only): their combined sources hide
# a file that uses a name without including its header, which the plain
# one-object-per-source build then fails on. Like the sanitizer build, it takes what the
# tests leave.
compile_log="$root/build/compile-each.log"
nice -n 10 python3 "$root/tools/compile_each.py" "$root/build" common platform brimlow_state photo_quantization \
  photo_engine video_engine >"$compile_log" 2>&1 &
compile_each=$!
# Half as many again as there are cores: many tests spend their time waiting on ffmpeg or
# on a clip another test is encoding.
status=0
corvessa_seed_test_costs "$root/build" plain
ctest --output-on-failure -j "$(( $(nproc) * 3 / 2 ))" --timeout 1500 "${only[@]}" "$@" || status=$?
if ! wait "$compile_each"; then
  echo "A source does not compile on its own:"; tail -n 80 "$compile_log"; status=1
else
  tail -n 1 "$compile_log"
fi
if [ -n "$sanitize_build" ] && ! wait "$sanitize_build"; then
  echo "The sanitizer build failed:"; tail -n 60 "$sanitize_log"; status=1
fi
exit "$status"
