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
  cmake -S "$root" -B "$build" $(corvessa_generator "$build") -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVESSA_UNITY=ON \
    -DCORVESSA_WERROR="${CORVESSA_WERROR:-OFF}" >/dev/null
  cmake --build "$build" -j "$(nproc)" "$@"
}

# ctest starts the costliest tests first once it knows their times, and a new build folder
# knows none: a minute-long test started last then runs on alone while the cores idle.
# The times of a recent CI run (tools/take_test_costs.py keeps them in tools/test-costs/)
# give a new folder that order; a folder that has run keeps its own. They order the run
# and decide nothing else.
corvessa_seed_test_costs() {
  local costs="$1/Testing/Temporary/CTestCostData.txt"
  [ -f "$costs" ] && return 0
  mkdir -p "$(dirname "$costs")"
  cp "$root/tools/test-costs/$2.txt" "$costs"
}

# The engines' tests, which tools/sanitize.sh runs under AddressSanitizer and
# UndefinedBehaviorSanitizer: their labels, less the tables that repair real camera files
# and long encoder clips and then decode every output with ffmpeg. Those spend nearly all
# their time in ffmpeg and in the decodes, which the sanitizers do not see, so only the
# plain build runs them. So do the few end-to-end tables that repeat, file after file, code
# their sanitized neighbours already run (the photo grades against every damage, the
# clips' rates and paces, the decode-error judge, the camera files): under the sanitizers
# they took a quarter of the run's time. The Matroska and FLV timing tables, the two longest
# there, go with them: each is a row of clips remuxed and decoded by ffmpeg. So do the two
# photo tables that repair photo after photo (every camera photo with four holes in its
# scan; pairs of nearby qualities with their header or tables zeroed): minutes each under
# the sanitizers, longer than any other, for code the hole, sample and mutation tests beside
# them run there. So does the mark table (MarkTruth), the longest there: each of its rows
# repairs a clip through the driver, which decodes the output to judge it, and counts the
# recording's and the output's packets with ffmpeg.
corvessa_sanitized_labels='^(common|platform|photo_engine|photo_raw|video_engine|video_mp4)$'
corvessa_ffmpeg_bound='^([A-Za-z]+/MarkTruth|Fixtures/(RealFileRepair|RealContainers|MkvRealFiles|CameraClipRepair|LyingIndexRepair)|Encoders/LongGopRepair|Recorders/ContainerFidelity|Files/MuxerForms|Recipes/SoundCodecRepair)\.'\
'|^(DqtRepair\.NoRepairIsFurtherFromTheOriginalThanTheDamagedFile|SamplePairs\.ASampleNeverMakesAPhotoWorse|'\
'StreamPath\.ExtractsPlayableRawStreams|RealContainerJudge\..*|SampleEntryRouting\.ASampleWithoutPictureTimingIsGuessedAndSaid|'\
'StreamRepairEndToEnd\..*|MkvRebuild\.RepairsDamagedFiles|MtsRebuild\.CameraFile|Recordings/AsfRealFiles\..*|'\
'AviRebuild\.GoesOnPastTheDamageWithTheSound|AsfRebuild\.AZeroedStretchLeavesNoBrokenPacketBehind|'\
'MkvTiming\.TimecodesRunOnAndCutsCountAlikeWithOrWithoutASample|FlvThroughDriver\.SoundKeepsItsRateAndTimesRunOn|'\
'DqtRepair\.(TablesLostWholeAreNeverListedAsThePhotoBelowTheGrade|ListedCameraTablesComeBackPixelForPixel)|'\
'LostRows\.NoHoleLeavesAPhotoBelowTheDamagedFilesOwnReading|SamplePairs\.ASampleOfANearbyQualityGivesThePhotosOwnTables)$'

# The numbers of the tests in the build folder that the sanitizer run leaves to the plain
# build, as ctest's -I takes them (run in the build folder).
corvessa_unsanitized_tests() {
  # A filtered listing numbers its tests afresh, so the two listings meet by name.
  local sanitized
  sanitized=$(ctest -N -L "$corvessa_sanitized_labels" -E "$corvessa_ffmpeg_bound" |
    sed -nE 's/^ *Test +#[0-9]+: //p')
  echo "0,0,0,$(ctest -N | sed -nE 's/^ *Test +#([0-9]+): (.*)$/\1\t\2/p' |
    awk -F'\t' 'NR == FNR { skip[$0] = 1; next } !($2 in skip) { print $1 }' <(echo "$sanitized") - |
    paste -sd,)"
}
