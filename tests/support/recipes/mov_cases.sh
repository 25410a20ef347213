# Writers' MP4, MOV and 3GP forms the repairs met in users' files.

# Motion JPEG with PCM sound as ffmpeg writes it from its plain test picture, whose frames
# differ in size as the picture changes (the first ones twice the size of most), 22.05 kHz
# mono in chunks between them. 3 s.
recipe_mjpeg_testsrc_pcm_mov() {
  ff -f lavfi -i "testsrc=size=320x240:rate=25:duration=3" -f lavfi -i "$(asrc 22050 3)" -ac 1 \
     -c:v mjpeg -c:a pcm_s16le "${bitexact[@]}" -f mov "$out"
}

# A thermal camera's clip: the sensor gives pictures in bursts, three a thirtieth of a second
# apart and a fourth 0.36 s later (8.7 a second on average), so most pictures are shorter
# than the mean; its sound stops 2.9 s before the last picture.
recipe_h264_aac_bursts_mp4() {
  ff -f lavfi -i "testsrc2=size=320x240:rate=30:duration=3.74" -f lavfi -i "$(asrc 48000 10)" \
     -vf "setpts='(floor(N/4)*0.46+mod(N\,4)*0.0333)/TB'" -fps_mode vfr -c:v libx264 -preset veryfast \
     -pix_fmt yuv420p -c:a aac -b:a 96k -video_track_timescale 90000 "${bitexact[@]}" -f mp4 "$out"
}

# A 360° camera's clip: one picture track for each lens, beside its sound, 4 s.
_two_tracks() {
  ff -f lavfi -i "$(vsrc 320x240 30 4)" -f lavfi -i "testsrc=size=320x240:rate=30:duration=4" -f lavfi -i "$(asrc 48000 4)" \
     -map 0:v -map 1:v -map 2:a "$@" -pix_fmt yuv420p -g 30 -c:a aac -b:a 96k "${bitexact[@]}" -f mp4 "$out"
}
recipe_h264_two_tracks_aac_mp4() { _two_tracks -c:v libx264 -preset veryfast; }
recipe_hevc_two_tracks_aac_mp4() {
  _two_tracks -c:v libx265 -preset ultrafast -x265-params log-level=error:pools=1:frame-threads=1 -tag:v hvc1
}

# Editing and screen-capture forms of QuickTime: ProRes pictures with AAC sound, QuickTime
# Animation ("rle ") pictures, Motion JPEG with 16-bit PCM; each with a shorter sibling of
# the same settings to serve as the sample.
_prores_aac() { ff -f lavfi -i "$(vsrc 320x240 25 "$1")" -f lavfi -i "$(asrc 48000 "$1")" -c:v prores_ks -profile:v 2 \
                  -c:a aac -b:a 96k "${bitexact[@]}" -f mov "$out"; }
recipe_prores_aac_mov()        { _prores_aac 2; }
recipe_prores_aac_sample_mov() { _prores_aac 1; }
_qtrle() { ff -f lavfi -i "$(vsrc 320x240 25 "$1")" -c:v qtrle "${bitexact[@]}" -f mov "$out"; }
recipe_qtrle_mov()        { _qtrle 2; }
recipe_qtrle_sample_mov() { _qtrle 1; }
# The same forms with the index at the front ("faststart"), as editors export them, and
# Cinepak; a zeroed head takes the index with it.
_front() { ff -f lavfi -i "$(vsrc 320x240 25 "$2")" -c:v "$1" "${bitexact[@]}" -movflags faststart -f mov "$out"; }
recipe_qtrle_front_mov()          { _front qtrle 2; }
recipe_qtrle_front_sample_mov()   { _front qtrle 1; }
recipe_cinepak_front_mov()        { _front cinepak 2; }
recipe_cinepak_front_sample_mov() { _front cinepak 1; }
