# Shared by run.sh and test.sh: install what is missing, then configure and build.
# Sourced, not run; expects $root (the checkout) to be set.

corvessa_install_packages() {
  local wanted=() missing=()
  mapfile -t wanted < <(grep -v -E '^\s*(#|$)' "$root/tools/debian-packages.txt")
  for p in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing Debian packages. Install them with:" >&2
    echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Ninja for a new build folder: it keeps both cores busy where make waits on each folder's
# steps. A folder made before keeps the generator it was made with.
corvessa_generator() {
  [ -f "$1/CMakeCache.txt" ] || echo "-G Ninja"
}

corvessa_build() {
  local build="$root/build"
  cmake -S "$root" -B "$build" $(corvessa_generator "$build") -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVESSA_UNITY=ON >/dev/null
  cmake --build "$build" -j "$(nproc)" "$@"
}
