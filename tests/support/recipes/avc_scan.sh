# AVC/AAC media-data scanner media: H.264 + stereo AAC in MP4, moov at the end, with and
# without access unit delimiters. The encoder's version SEI is dropped, as cameras write
# none, and the sound is one whose raw frames the scanners' frame-start tables know.
# _h264_aac SIZE SECONDS SOUND [x264 options...]
_h264_aac() {
  local size=$1 seconds=$2 sound=$3
  shift 3
  ff -f lavfi -i "$(vsrc "$size" 25 "$seconds")" -f lavfi -i "$sound" -ac 2 \
     -c:v libx264 -preset veryfast -bf 0 -g 25 -pix_fmt yuv420p "$@" -bsf:v filter_units=remove_types=6 \
     -c:a aac -b:a 96k "${bitexact[@]}" -f mp4 "$out"
}
_h264_aac_stereo() { _h264_aac 320x240 2 "$(asrc 48000 2)" "$@"; }
recipe_h264_aud_aac_mp4()   { _h264_aac_stereo -x264-params aud=1; }
recipe_h264_plain_aac_mp4() { _h264_aac_stereo; }
# The same with units short enough for 1-byte length prefixes (slices of at most 250 bytes),
# for the tests that reframe them as encoders with shorter prefixes write them.
recipe_h264_aud_small_units_aac_mp4()   { _h264_aac_stereo -x264-params aud=1:slice-max-size=250; }
recipe_h264_plain_small_units_aac_mp4() { _h264_aac_stereo -x264-params slice-max-size=250; }
# A tone whose stereo frames begin with bytes the frame-start tables lack (their mid/side
# coding differs), as many encoders' frames do; with and without access unit delimiters.
_h264_aac_1500hz() { _h264_aac 160x120 3 "sine=frequency=1500:sample_rate=48000:duration=3" "$@"; }
recipe_h264_aud_aac_1500hz_mp4()   { _h264_aac_1500hz -x264-params aud=1; }
recipe_h264_plain_aac_1500hz_mp4() { _h264_aac_1500hz; }
