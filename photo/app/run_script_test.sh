#!/usr/bin/env bash
# ctest: `./run.sh brimlow` with no display must start the program under xvfb-run and
# keep it running until it is stopped. The build is done first, outside the run, so the
# test never races the compiler: it waits (with a deadline) for the program to say it
# started, checks it is still running, then stops it. Home and XDG folders point into a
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

env_vars=(HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/config" XDG_CACHE_HOME="$tmp/cache"
  XDG_DATA_HOME="$tmp/data" XDG_RUNTIME_DIR="$tmp/runtime"
  CCACHE_DIR="${CCACHE_DIR:-${HOME:-/root}/.cache/ccache}")
# What run.sh builds, built now; run.sh's own build step then has nothing left to do.
( root="$root"; source "$root/tools/setup.sh"; corvessa_build --target brimlow translations ) >"$tmp/build" 2>&1 || {
  echo "FAIL: the build failed"; tail -n 40 "$tmp/build"; exit 1; }

# Its own session and process group, so everything it starts can be found afterwards.
setsid env -u DISPLAY -u WAYLAND_DISPLAY "${env_vars[@]}" \
  "$root/run.sh" brimlow >"$tmp/out" 2>"$tmp/err" &
leader=$!
pgid=$leader

# Deadline for the start message only; the test asserts what happened, not how fast.
started=0
for _ in $(seq 3000); do
  if grep -q "Application started successfully." "$tmp/err"; then started=1; break; fi
  kill -0 "$leader" 2>/dev/null || break
  sleep 0.1
done
running=0
if [ "$started" -eq 1 ]; then
  # A moment for a program that fails right after its first words.
  sleep 1
  kill -0 "$leader" 2>/dev/null && running=1
fi
kill -TERM -- "-$pgid" 2>/dev/null
for _ in $(seq 100); do kill -0 "$leader" 2>/dev/null || break; sleep 0.1; done
kill -0 "$leader" 2>/dev/null && kill -KILL -- "-$pgid" 2>/dev/null
wait "$leader" 2>/dev/null

fail=0
if [ "$started" -ne 1 ]; then
  echo "FAIL: no \"Application started successfully.\" on stderr"; fail=1
elif [ "$running" -ne 1 ]; then
  echo "FAIL: the program ended by itself after starting"; fail=1
fi
if grep -qi "not built" "$tmp/out" "$tmp/err"; then
  echo "FAIL: the run reports something not built"; fail=1
fi
# The whole group was signalled; give it a moment to go.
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
echo "started, still running when stopped, nothing left behind"
