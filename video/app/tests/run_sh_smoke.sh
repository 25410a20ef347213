#!/usr/bin/env bash
# run_sh_smoke.sh <checkout> <shots dir> [seconds]
# Starts "./run.sh quorrin" on a virtual X screen with a throw-away home (settings, work
# base and single-instance lock stay away from the user's), waits for the main window,
# keeps one picture of the screen, ends the program by its pid and checks that neither
# the program nor the X server outlives the test.
set -euo pipefail
root=$(cd "${1:?checkout}" && pwd)
shots=${2:?shots dir}
deadline=${3:-600}
mkdir -p "$shots"
shots=$(cd "$shots" && pwd)

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/home" "$tmp/config" "$tmp/cache" "$tmp/data" "$tmp/runtime"
chmod 700 "$tmp/runtime"
export HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/config" XDG_CACHE_HOME="$tmp/cache" \
       XDG_DATA_HOME="$tmp/data" XDG_RUNTIME_DIR="$tmp/runtime"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

# Inside the virtual screen: start the program, wait for its window, shoot, end it.
cat > "$tmp/inside.sh" <<'EOF'
#!/usr/bin/env bash
set -uo pipefail
root=$1 shots=$2 deadline=$3 state=$4
# Xvfb's lock file names its pid, for the check after xvfb-run is gone.
display=${DISPLAY#:}
display=${display%%.*}
tr -d ' \n' < "/tmp/.X${display}-lock" > "$state/xvfb.pid" 2>/dev/null || true
"$root/run.sh" quorrin > "$state/run.log" 2>&1 &
pid=$!
echo "$pid" > "$state/program.pid"
found=0
for ((i = 0; i < deadline * 2; i++)); do
  if xwininfo -root -tree 2>/dev/null | grep -q '"Quorrin"'; then
    found=1
    break
  fi
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.5
done
status=0
if [ "$found" = 1 ]; then
  sleep 1  # the window fades in
  import -window root "$shots/run-sh-EN-1.0.png" || status=3
else
  echo "no window named \"Quorrin\" within ${deadline}s" >&2
  status=2
fi
# run.sh execs the program, so this pid is the program's (or run.sh's while still building).
kill "$pid" 2>/dev/null
for ((i = 0; i < 20; i++)); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.5
done
kill -9 "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
exit $status
EOF
chmod +x "$tmp/inside.sh"

status=0
# A random first display number: two virtual screens started at once would otherwise
# race for the same one.
xvfb-run -a -n $((100 + RANDOM % 400)) -s "-screen 0 1280x900x24" "$tmp/inside.sh" "$root" "$shots" "$deadline" "$tmp" || status=$?
if [ "$status" != 0 ]; then
  echo "--- run.sh output" >&2
  tail -n 40 "$tmp/run.log" >&2 || true
  exit "$status"
fi

# Nothing survives: the program and the X server are gone (given a moment to exit).
gone() { ! kill -0 "$1" 2>/dev/null; }
for name in program xvfb; do
  pid=$(cat "$tmp/$name.pid" 2>/dev/null || true)
  if [ -z "$pid" ]; then
    echo "the $name pid was not recorded" >&2
    exit 4
  fi
  for ((i = 0; i < 20; i++)); do
    gone "$pid" && break
    sleep 0.5
  done
  if ! gone "$pid"; then
    echo "the $name (pid $pid) outlived the test" >&2
    exit 5
  fi
done
if [ ! -s "$shots/run-sh-EN-1.0.png" ]; then
  echo "no picture of the screen" >&2
  exit 6
fi
echo "window shown, picture in $shots/run-sh-EN-1.0.png"
