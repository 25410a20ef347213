#!/usr/bin/env bash
# ./run.sh brimlow | quorrin — installs what is missing, builds and starts the program
# (under Xvfb when there is no display).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$root/tools/setup.sh"

case "${1:-}" in
  brimlow) exe=brimlow ;;
  quorrin) exe=quorrin ;;
  *) echo "usage: ./run.sh brimlow|quorrin" >&2; exit 2 ;;
esac

corvessa_install_packages
# The program and its translations only: the tests are test.sh's to build.
corvessa_build --target "$exe" translations
bin="$root/build/bin/$exe"
if [ ! -x "$bin" ]; then
  echo "$exe is not built yet: its start-up and main window do not exist in this checkout." >&2
  exit 1
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  exec xvfb-run -a "$bin"
fi
# Frameless windows move and mask themselves, which Wayland ignores: use X11 there.
if [ -n "${WAYLAND_DISPLAY:-}" ]; then
  export QT_QPA_PLATFORM=xcb
fi
exec "$bin"
