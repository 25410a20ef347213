#!/usr/bin/env bash
# ctest: `timeout 30 ./run.sh brimlow` with no display must start the program under
# xvfb-run and keep it running until the timeout. Home and XDG folders point into a
# temporary folder, so the user's settings, work folder and single-instance lock are
# never touched; nothing the run started may outlive it.
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
tmp=$(mktemp -d)
pgid=
cleanup() {
  if [ -n "$pgid" ]; then kill -KILL -- "-$pgid" 2>/dev/null; fi
  rm -rf "$tmp"
}
trap cleanup EXIT

mkdir -p "$tmp/home" "$tmp/config" "$tmp/cache" "$tmp/data" "$tmp/runtime"
chmod 700 "$tmp/runtime"

# Its own session and process group, so everything it starts can be found afterwards.
setsid env -u DISPLAY -u WAYLAND_DISPLAY \
  HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/config" XDG_CACHE_HOME="$tmp/cache" \
  XDG_DATA_HOME="$tmp/data" XDG_RUNTIME_DIR="$tmp/runtime" \
  CCACHE_DIR="${CCACHE_DIR:-${HOME:-/root}/.cache/ccache}" \
  timeout 30 "$root/run.sh" brimlow >"$tmp/out" 2>"$tmp/err" &
leader=$!
pgid=$leader
wait "$leader"
rc=$?

fail=0
if [ "$rc" -ne 124 ]; then
  echo "FAIL: exit code $rc, expected 124 (still running at the timeout)"; fail=1
fi
if ! grep -q "Application started successfully." "$tmp/err"; then
  echo "FAIL: no \"Application started successfully.\" on stderr"; fail=1
fi
if grep -qi "not built" "$tmp/out" "$tmp/err"; then
  echo "FAIL: the run reports something not built"; fail=1
fi
# The timeout signalled the whole group; give it a moment to go.
for _ in $(seq 50); do
  pgrep -g "$pgid" >/dev/null || break
  sleep 0.1
done
if pgrep -g "$pgid" >/dev/null; then
  echo "FAIL: processes outlived the run:"; ps -o pid,args -g "$pgid"; fail=1
fi
if [ "$fail" -ne 0 ]; then
  echo "--- stdout"; tail -n 20 "$tmp/out"; echo "--- stderr"; tail -n 40 "$tmp/err"
  exit 1
fi
echo "started, running at the timeout, nothing left behind"
