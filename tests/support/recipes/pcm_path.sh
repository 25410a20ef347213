# MOV clips with uncompressed PCM sound beside H.264 (16-bit stereo), laid out as
# cameras write them: one second of sound per chunk, the pictures of that second
# between two chunks.
_pcm_mov() { # duration, audio codec, extra video options, extra sound input options
  ff -f lavfi -i "$(vsrc 320x240 25 "$1")" ${4:-} -f lavfi -i "$(asrc 48000 "$1"):samples_per_frame=48000" -ac 2 \
     -c:v libx264 -preset veryfast -bf 0 ${3:-} -pix_fmt yuv420p -c:a "$2" "${bitexact[@]}" -f mov "$out"
}
# One unit per picture, and the file opens with pictures: the sound starts half a
# second in.
_sowt() { _pcm_mov "$1" pcm_s16le "-bsf:v filter_units=remove_types=6" "-itsoffset 0.5"; }
recipe_sowt_clip_mov()   { _sowt 3; }
recipe_sowt_sample_mov() { _sowt 2; }
# An access-unit delimiter before every picture.
recipe_twos_clip_mov()   { _pcm_mov 3 pcm_s16be "-x264-params aud=1"; }
recipe_twos_sample_mov() { _pcm_mov 2 pcm_s16be "-x264-params aud=1"; }
# Ten seconds of pictures and five of sound.
recipe_sowt_long_video_mov() {
  ff -f lavfi -i "$(vsrc 160x120 10 10)" -f lavfi -i "$(asrc 48000 5)" -ac 2 \
     -c:v libx264 -preset veryfast -bf 0 -pix_fmt yuv420p -c:a pcm_s16le "${bitexact[@]}" -f mov "$out"
}
# As ffmpeg lays a MOV out by default: each picture in a chunk of its own, 8 KiB of
# sound between two pictures, B-pictures, a key picture a second.
_pcm_interleaved() {
  ff -f lavfi -i "$(vsrc 320x240 25 4)" -f lavfi -i "$(asrc 48000 4)" -ac 2 \
     -c:v libx264 -preset veryfast -g 25 -pix_fmt yuv420p -c:a "$1" "${bitexact[@]}" -f mov "$out"
}
recipe_sowt_interleaved_mov() { _pcm_interleaved pcm_s16le; }
recipe_twos_interleaved_mov() { _pcm_interleaved pcm_s16be; }
