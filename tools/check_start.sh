#!/usr/bin/env bash
# tools/check_start.sh brimlow|quorrin [picture.png]
# What a user does first: "./run.sh <program>" with no display must start the program
# under xvfb-run and show its main window. The build is done first, outside the run, so
# the check never races the compiler. Home and XDG folders point into a temporary folder,
# so the user's settings, work folder and single-instance lock are never touched. The
# check waits for the window (the deadline only guards a hang), keeps a picture of the
# screen when asked, stops the run and fails if anything it started outlives it.
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
case "${1:-}" in
  brimlow) title=Brimlow ;;
  quorrin) title=Quorrin ;;
  *) echo "usage: tools/check_start.sh brimlow|quorrin [picture.png]" >&2; exit 2 ;;
esac
program=$1
picture=${2:-}
deadline=${CORVESSA_START_DEADLINE:-600}  # seconds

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
  XDG_DATA_HOME="$tmp/data" XDG_RUNTIME_DIR="$tmp/runtime")

# What run.sh builds, built now; run.sh's own build step then has nothing left to do.
( root="$root"; source "$root/tools/setup.sh"; corvessa_build --target "$program" translations ) >"$tmp/build" 2>&1 || {
  echo "FAIL: the build failed"; tail -n 40 "$tmp/build"; exit 1; }

# Its own session and process group, so everything it starts can be found afterwards.
setsid env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${env_vars[@]}" \
  "$root/run.sh" "$program" >"$tmp/out" 2>"$tmp/err" &
leader=$!
pgid=$leader

# The program's own process, and the screen xvfb-run gave it (from its environment).
program_pid() { pgrep -g "$pgid" -x "$program" | head -n 1; }
environ_of() { tr '\0' '\n' <"/proc/$1/environ" 2>/dev/null | sed -n "s/^$2=//p"; }
shown=0 pid= display= xauth=
for ((i = 0; i < deadline * 5; i++)); do
  kill -0 "$leader" 2>/dev/null || break
  pid=$(program_pid)
  if [ -n "$pid" ]; then
    display=$(environ_of "$pid" DISPLAY)
    xauth=$(environ_of "$pid" XAUTHORITY)
    if [ -n "$display" ] &&
       DISPLAY="$display" XAUTHORITY="$xauth" xwininfo -root -tree 2>/dev/null | grep -q "\"$title\""; then
      shown=1
      break
    fi
  fi
  sleep 0.2
done
running=0
if [ "$shown" -eq 1 ]; then
  # A moment for a program that fails right after its window shows (and for its fade-in).
  sleep 1
  kill -0 "$pid" 2>/dev/null && running=1
  if [ -n "$picture" ]; then
    mkdir -p "$(dirname "$picture")"
    DISPLAY="$display" XAUTHORITY="$xauth" import -window root "$picture" 2>/dev/null || true
  fi
fi
kill -TERM -- "-$pgid" 2>/dev/null
for _ in $(seq 100); do kill -0 "$leader" 2>/dev/null || break; sleep 0.1; done
kill -0 "$leader" 2>/dev/null && kill -KILL -- "-$pgid" 2>/dev/null
wait "$leader" 2>/dev/null

fail=0
if [ "$shown" -ne 1 ]; then
  echo "FAIL: no window named \"$title\" on the screen run.sh started"; fail=1
elif [ "$running" -ne 1 ]; then
  echo "FAIL: the program ended by itself after showing its window"; fail=1
fi
# Brimlow says it on stderr; Quorrin in its run log, under the private work base.
if ! grep -rqs --exclude=build "Application started successfully." "$tmp"; then
  echo "FAIL: the program did not say \"Application started successfully.\""; fail=1
fi
if grep -qi "not built" "$tmp/out" "$tmp/err"; then
  echo "FAIL: the run reports something not built"; fail=1
fi
if [ -n "$picture" ] && [ "$shown" -eq 1 ] && [ ! -s "$picture" ]; then
  echo "FAIL: no picture of the screen"; fail=1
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
echo "window shown, still running when stopped, nothing left behind${picture:+; picture in $picture}"
