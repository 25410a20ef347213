# MP4/MOV rebuild media: one short clip per codec and sound form the probes tell apart.
recipe_h264_pcm_s16be_mov() {
  ff -f lavfi -i "$(vsrc 320x240 25 2)" -f lavfi -i "$(asrc 48000 2)" \
     -c:v libx264 -preset veryfast -pix_fmt yuv420p -c:a pcm_s16be "${bitexact[@]}" -f mov "$out"
}
_prores() {
  ff -f lavfi -i "$(vsrc 320x240 25 1)" -c:v prores_ks -profile:v "$1" "${bitexact[@]}" -f mov "$out"
}
recipe_prores_proxy_mov()    { _prores 0; }
recipe_prores_lt_mov()       { _prores 1; }
recipe_prores_standard_mov() { _prores 2; }
recipe_prores_hq_mov()       { _prores 3; }
recipe_mpeg4_aac_mp4() {
  ff -f lavfi -i "$(vsrc 176x144 15 2)" -f lavfi -i "$(asrc 16000 2)" \
     -c:v mpeg4 -q:v 5 -c:a aac -b:a 32k -ac 1 "${bitexact[@]}" -f mp4 "$out"
}
recipe_h264_only_mp4() {
  ff -f lavfi -i "$(vsrc 320x240 25 2)" -c:v libx264 -preset veryfast -pix_fmt yuv420p "${bitexact[@]}" -f mp4 "$out"
}
recipe_h264_bframes_aac_mp4() {
  ff -f lavfi -i "$(vsrc 320x240 25 3)" -f lavfi -i "$(asrc 48000 3)" \
     -c:v libx264 -preset medium -bf 2 -g 25 -pix_fmt yuv420p -c:a aac -b:a 96k "${bitexact[@]}" -f mp4 "$out"
}
recipe_h264_pcm_stereo_mov() {
  ff -f lavfi -i "$(vsrc 320x240 25 3)" -f lavfi -i "$(asrc 48000 3)" -ac 2 \
     -c:v libx264 -preset veryfast -bf 0 -pix_fmt yuv420p -c:a pcm_s16le "${bitexact[@]}" -f mov "$out"
}
recipe_h264_nob_aac_mp4() {
  ff -f lavfi -i "$(vsrc 320x240 25 3)" -f lavfi -i "$(asrc 48000 3)" \
     -c:v libx264 -preset veryfast -bf 0 -g 25 -pix_fmt yuv420p -c:a aac -b:a 96k "${bitexact[@]}" -f mp4 "$out"
}

# Samples cut from a real camera clip, as a user would cut one from another recording.
recipe_karma_first_4s_mp4() {
  ff -i "$fixtures/video/gopro-hero5-karma.mp4" -map 0:v:0 -map 0:a:0 -c copy -t 4 -f mp4 "$out"
}
recipe_karma_first_2s_mp4() {
  ff -i "$fixtures/video/gopro-hero5-karma.mp4" -c copy -t 2 -f mp4 "$out"
}

# A phone's H.263 3GPP clip: its first picture held for seven picture lengths while the
# recording started, the rest at 15 fps, AAC sound (no AMR encoder here). 6 s.
recipe_h263_aac_phone_3gp() {
  ff -f lavfi -i "$(vsrc 176x144 15 6)" -f lavfi -i "$(asrc 16000 6)" -vf "select='not(between(n\,1\,6))'" \
     -fps_mode vfr -c:v h263 -q:v 5 -c:a aac -b:a 32k -ac 1 "${bitexact[@]}" -f 3gp "$out"
}
# Another clip of the same phone, for the sample of one whose index is gone.
recipe_h263_aac_phone_sample_3gp() {
  ff -f lavfi -i "testsrc=size=176x144:rate=15:duration=3" -f lavfi -i "$(asrc 16000 3)" -vf "select='not(between(n\,1\,6))'" \
     -fps_mode vfr -c:v h263 -q:v 5 -c:a aac -b:a 32k -ac 1 "${bitexact[@]}" -f 3gp "$out"
}
