# Clips for the H.264/HEVC repair with a sample: each damaged clip ("_a") has a sample
# ("_b") made with the same encoder settings from other pictures and sound.
# All are MP4 with the moov at the end (ffmpeg's default), 25 fps, 320x240, with a fixed GOP
# structure as cameras have (no adaptive B-frames, no scene cuts).

_sp_src() {  # $1 = a|b: which pictures and tone
  if [ "$1" = a ]; then echo "testsrc2=size=320x240:rate=25:duration=${2:-4}"; else echo "testsrc=size=320x240:rate=25:duration=${2:-8}"; fi
}
# The same sound settings and source in both, stereo as cameras record: AAC frames are
# recognised by their first bytes.
_sp_tone() { asrc 48000 "${2:-4}"; }
_sp_h264()  { local d=4; [ "$1" = b ] && d=8; ff -f lavfi -i "$(_sp_src "$1" $d)" -f lavfi -i "$(_sp_tone "$1" $d)" -c:v libx264 -preset veryfast -g 25 -x264-params b-adapt=0:scenecut=0 \
                 -pix_fmt yuv420p "${@:2}" -c:a aac -ac 2 -b:a 128k "${bitexact[@]}" -f mp4 "$out"; }

recipe_sp_h264_aac_a_mp4() { _sp_h264 a; }
recipe_sp_h264_aac_b_mp4() { _sp_h264 b; }
recipe_sp_h264_aud_a_mp4() { _sp_h264 a -x264-params b-adapt=0:scenecut=0:aud=1; }
recipe_sp_h264_aud_b_mp4() { _sp_h264 b -x264-params b-adapt=0:scenecut=0:aud=1; }
# HEVC without B-frames: the header of a non-reference picture (00 01) reads like the tail of
# a length prefix, which the cut by signatures cannot tell apart after zero-padded audio.
# Closed GOPs (IDR key frames), as cameras write them.
_sp_hevc() { ff -f lavfi -i "$(_sp_src "$1" "${2:-4}")" -f lavfi -i "$(_sp_tone "$1" "${2:-4}")" -c:v libx265 -preset veryfast \
                -x265-params log-level=error:keyint=25:bframes=0:scenecut=0:open-gop=0 -tag:v hvc1 -pix_fmt yuv420p -c:a aac -ac 2 -b:a 128k \
                "${bitexact[@]}" -f mp4 "$out"; }
recipe_sp_hevc_aac_a_mp4() { _sp_hevc a; }
recipe_sp_hevc_aac_b_mp4() { _sp_hevc b 8; }
recipe_sp_hevc_short_b_mp4() { _sp_hevc b 0.4; }
_sp_vonly() { ff -f lavfi -i "$(_sp_src "$1")" -c:v libx264 -preset veryfast -g 25 -x264-params b-adapt=0:scenecut=0 -pix_fmt yuv420p "${bitexact[@]}" -f mp4 "$out"; }
recipe_sp_h264_only_a_mp4() { _sp_vonly a; }
recipe_sp_h264_only_b_mp4() { _sp_vonly b; }
