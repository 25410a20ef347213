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
# CI (.ci/run) runs the engines' tests under the sanitizers next: once is enough there.
only=()
if [ "${CORVESSA_SANITIZER_RUN_FOLLOWS:-0}" = 1 ]; then
  only=(-I "$(corvessa_unsanitized_tests)")
fi
# Half as many again as there are cores: many tests spend their time waiting on ffmpeg or
# on a clip another test is encoding.
ctest --output-on-failure -j "$(( $(nproc) * 3 / 2 ))" --timeout 1500 "${only[@]}" "$@"
