# Fragmented MP4 as browsers, screen recorders and streaming encoders write it: an empty
# movie box with track defaults, then one fragment per key picture (every 12 pictures).
_fragmented() {
  ff -f lavfi -i "$(vsrc 320x240 25 "$2")" -f lavfi -i "$(asrc 48000 "$2")" \
     -c:v libx264 -preset veryfast -g 12 -pix_fmt yuv420p -c:a aac -b:a 96k "${bitexact[@]}" \
     "${@:3}" -f mp4 -movflags "$1" "$out"
}
recipe_h264_aac_frag_mp4()         { _fragmented +frag_keyframe+empty_moov 6; }
recipe_h264_aac_frag_moofbase_mp4() { _fragmented +frag_keyframe+empty_moov+default_base_moof 6; }
recipe_h264_aac_dash_mp4()         { _fragmented dash 6; }
# Other recordings of the same writers: a user's sample for a file whose movie box is gone.
recipe_h264_aac_frag_sibling_mp4()         { _fragmented +frag_keyframe+empty_moov 3; }
recipe_h264_aac_frag_moofbase_sibling_mp4() { _fragmented +frag_keyframe+empty_moov+default_base_moof 3; }
recipe_h264_aac_dash_sibling_mp4()         { _fragmented dash 3; }
# A recording that names its own date and place, and a sibling naming others.
recipe_h264_aac_frag_tagged_mp4() {
  _fragmented +frag_keyframe+empty_moov 6 -metadata title="Harbour walk" -metadata creation_time=2021-05-01T10:00:00Z
}
recipe_h264_aac_frag_tagged_sibling_mp4() {
  _fragmented +frag_keyframe+empty_moov 3 -metadata title="Another day" -metadata creation_time=2019-01-01T08:00:00Z
}
# HEVC (hvc1) with AAC in fragments, one a second, as newer phones' screen recorders write
# it; a shorter take of the same settings for its sample.
_hevc_fragmented() {
  ff -f lavfi -i "$(vsrc 320x240 25 "$1")" -f lavfi -i "$(asrc 48000 "$1")" \
     -c:v libx265 -preset ultrafast -x265-params log-level=error:pools=1:frame-threads=1:keyint=25:open-gop=0 \
     -tag:v hvc1 -pix_fmt yuv420p -c:a aac -b:a 96k "${bitexact[@]}" -f mp4 -movflags +frag_keyframe+empty_moov "$out"
}
recipe_hevc_aac_frag_mp4()         { _hevc_fragmented 4; }
recipe_hevc_aac_frag_sibling_mp4() { _hevc_fragmented 2; }
