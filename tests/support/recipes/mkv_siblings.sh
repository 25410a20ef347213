# Shorter takes of the Matroska and WebM recordings, written with the same settings: the
# sibling a user hands over as a sample when a recording's head (its Tracks) is lost.
recipe_verdict_clip_sibling_mkv() {
  ff -f lavfi -i "$(vsrc 160x120 25 3)" -f lavfi -i "$(asrc 48000 3)" -c:v libx264 -preset veryfast -g 25 \
     -pix_fmt yuv420p -c:a aac -b:a 64k -cluster_time_limit 200 -write_crc32 0 "${bitexact[@]}" -f matroska "$out"
}
recipe_vp8_vorbis_sibling_webm() {
  ff -f lavfi -i "$(vsrc 320x240 25 2)" -f lavfi -i "$(asrc 48000 2)" \
     -c:v libvpx -deadline realtime -cpu-used 8 -b:v 400k -g 12 -keyint_min 12 -c:a libvorbis \
     -cluster_time_limit 400 "${bitexact[@]}" -f webm "$out"
}
recipe_vp9_opus_live_sibling_webm() {
  ff -f lavfi -i "$(vsrc 320x240 25 2)" -f lavfi -i "$(asrc 48000 2)" \
     -c:v libvpx-vp9 -deadline realtime -cpu-used 8 -b:v 400k -g 25 -c:a libopus -b:a 128k \
     "${bitexact[@]}" -live 1 -f webm "$out"
}
recipe_hevc_opus_sibling_mkv() {
  ff -f lavfi -i "$(vsrc 320x240 25 2)" -f lavfi -i "$(asrc 48000 2)" -c:v libx265 -preset ultrafast \
     -x265-params log-level=error:pools=1:frame-threads=1:keyint=12:min-keyint=12:scenecut=0 -pix_fmt yuv420p \
     -c:a libopus -b:a 96k -cluster_time_limit 400 "${bitexact[@]}" -f matroska "$out"
}
recipe_mpeg4_mp3_sibling_mkv() {
  ff -f lavfi -i "$(vsrc 320x240 25 2)" -f lavfi -i "$(asrc 44100 2)" -c:v mpeg4 -b:v 400k -g 12 \
     -c:a libmp3lame -b:a 128k -cluster_time_limit 400 "${bitexact[@]}" -f matroska "$out"
}
recipe_vp9_vorbis_cues_front_sibling_webm() {
  ff -f lavfi -i "$(vsrc 320x240 25 2)" -f lavfi -i "$(asrc 48000 2)" \
     -c:v libvpx-vp9 -deadline realtime -cpu-used 8 -b:v 400k -g 12 -keyint_min 12 -c:a libvorbis \
     "${bitexact[@]}" -cues_to_front 1 -f webm "$out"
}
