# Frame-scanner media: for each damaged clip of mp4.sh/common.sh, a shorter clip with the
# same settings to serve as the sample.
recipe_mjpeg_sample_mov() {
  ff -f lavfi -i "$(vsrc 320x240 25 1)" -c:v mjpeg -q:v 5 -pix_fmt yuvj420p "${bitexact[@]}" -f mov "$out"
}
recipe_prores_standard_sample_mov() {
  ff -f lavfi -i "$(vsrc 320x240 25 0.5)" -c:v prores_ks -profile:v 2 "${bitexact[@]}" -f mov "$out"
}
recipe_prores_pcm_sample_mov() {
  ff -f lavfi -i "$(vsrc 320x240 25 0.5)" -f lavfi -i "$(asrc 48000 0.5)" \
     -c:v prores_ks -profile:v 2 -c:a pcm_s16le "${bitexact[@]}" -f mov "$out"
}
recipe_mpeg4_aac_sample_3gp() {
  ff -f lavfi -i "$(vsrc 176x144 15 1)" -f lavfi -i "$(asrc 16000 1)" \
     -c:v mpeg4 -q:v 5 -c:a aac -b:a 32k -ac 1 "${bitexact[@]}" -f 3gp "$out"
}

# Codec routing by the sample entry, whatever the file is called: MPEG-4 Visual in .mp4
# and .mov ("mp4v"), H.263 in .3gp ("s263"), Motion JPEG in .mp4 ("mp4v" naming JPEG)
# and as "mjpa". Each damaged clip has a shorter sample of the same settings.
_mpeg4_only() { ff -f lavfi -i "$(vsrc 320x240 25 "$1")" -c:v mpeg4 -q:v 5 "${bitexact[@]}" -f "$2" "$out"; }
recipe_mpeg4_only_mp4()        { _mpeg4_only 2 mp4; }
recipe_mpeg4_only_sample_mp4() { _mpeg4_only 1 mp4; }
recipe_mpeg4_only_mov()        { _mpeg4_only 2 mov; }
recipe_mpeg4_only_sample_mov() { _mpeg4_only 1 mov; }
_h263() { ff -f lavfi -i "$(vsrc 176x144 15 "$1")" -c:v h263 -q:v 5 "${bitexact[@]}" -f 3gp "$out"; }
recipe_h263_3gp()        { _h263 2; }
recipe_h263_sample_3gp() { _h263 1; }
_mjpeg() {
  ff -f lavfi -i "$(vsrc 320x240 25 "$1")" -c:v mjpeg -q:v 5 -pix_fmt yuvj420p "${@:2}" "${bitexact[@]}" "$out"
}
recipe_mjpeg_mp4()             { _mjpeg 2 -f mp4; }
recipe_mjpeg_sample_mp4()      { _mjpeg 1 -f mp4; }
recipe_mjpeg_mjpa_mov()        { _mjpeg 2 -tag:v mjpa -f mov; }
recipe_mjpeg_mjpa_sample_mov() { _mjpeg 1 -tag:v mjpa -f mov; }

# The moov in front of the media data, as phones and some cameras write it.
recipe_mpeg4_faststart_mp4()   { ff -f lavfi -i "$(vsrc 320x240 25 2)" -c:v mpeg4 -q:v 5 -movflags +faststart "${bitexact[@]}" -f mp4 "$out"; }
recipe_mjpeg_faststart_mov()   { _mjpeg 2 -movflags +faststart -f mov; }
recipe_prores_faststart_mov() {
  ff -f lavfi -i "$(vsrc 320x240 25 1)" -c:v prores_ks -profile:v 2 -movflags +faststart "${bitexact[@]}" -f mov "$out"
}
# MPEG-4 Visual with stereo AAC in .mp4, as older phones and cameras record it, with a
# 10-second sample of the same settings.
_mpeg4_aac() { ff -f lavfi -i "$(vsrc 320x240 25 "$1")" -f lavfi -i "$(asrc 48000 "$1")" -c:v mpeg4 -q:v 5 \
                 -c:a aac -ac 2 -b:a 128k "${bitexact[@]}" -f mp4 "$out"; }
recipe_mpeg4_aac_long_mp4()        { _mpeg4_aac 14; }
recipe_mpeg4_aac_long_sample_mp4() { _mpeg4_aac 10; }
# Motion JPEG with AAC and with PCM sound, as cameras record it, each with a shorter sample.
_mjpeg_sound() { ff -f lavfi -i "$(vsrc 320x240 25 "$1")" -f lavfi -i "$(asrc 48000 "$1")" -c:v mjpeg -q:v 5 \
                   -pix_fmt yuvj420p -c:a "$2" -ac 2 "${bitexact[@]}" -f mov "$out"; }
recipe_mjpeg_aac_mov()        { _mjpeg_sound 3 aac; }
recipe_mjpeg_aac_sample_mov() { _mjpeg_sound 1 aac; }
recipe_mjpeg_pcm_mov()        { _mjpeg_sound 3 pcm_s16le; }
recipe_mjpeg_pcm_sample_mov() { _mjpeg_sound 1 pcm_s16le; }

# An older phone's clip: H.263 pictures and AMR-NB sound stored a frame a sample, 15 s,
# its index at the end (and in front, as some phones write it). No AMR encoder is at hand:
# the sound is the phone fixture's, three times over.
_h263_amr() {
  ff -i "$fixtures/video/sample.3gp" -map 0:a -c copy "$work/one.amr"
  { cat "$work/one.amr"; tail -c +7 "$work/one.amr"; tail -c +7 "$work/one.amr"; } >"$work/three.amr"
  ff -f lavfi -i "$(vsrc 176x144 15 14.8)" -i "$work/three.amr" -map 0:v -map 1:a -c:v h263 -q:v 5 -c:a copy \
     "${bitexact[@]}" "$@" -f 3gp "$out"
}
recipe_h263_amr_3gp()           { _h263_amr; }
recipe_h263_amr_faststart_3gp() { _h263_amr -movflags +faststart; }
# A sibling of that phone's clip: other pictures, the sound once, 4.9 s.
recipe_h263_amr_sample_3gp() {
  ff -i "$fixtures/video/sample.3gp" -map 0:a -c copy "$work/one.amr"
  ff -f lavfi -i "testsrc=size=176x144:rate=15:duration=4.9" -i "$work/one.amr" -map 0:v -map 1:a -c:v h263 -q:v 5 \
     -c:a copy "${bitexact[@]}" -f 3gp "$out"
}
