# Raw streams as the H.264/HEVC stream paths leave them for the media tool: Annex B
# video and ADTS AAC from lavfi clips at 25 fps, 3 seconds. No B-frames, so a raw
# stream's timing is exact and a wrong frame rate shows as a wrong duration.
recipe_mt_clip_25fps_h264() {
  ff -f lavfi -i "$(vsrc 320x240 25 3)" -c:v libx264 -preset veryfast -bf 0 -g 25 -pix_fmt yuv420p \
     "${bitexact[@]}" -f h264 "$out"
}
recipe_mt_clip_25fps_hevc() {
  ff -f lavfi -i "$(vsrc 320x240 25 3)" -c:v libx265 -preset ultrafast -pix_fmt yuv420p \
     -x265-params log-level=error:bframes=0:pools=1:frame-threads=1 "${bitexact[@]}" -f hevc "$out"
}
recipe_mt_clip_25fps_aac() {
  ff -f lavfi -i "$(asrc 48000 3)" -c:a aac -b:a 64k "${bitexact[@]}" -f adts "$out"
}
# An MPEG program stream: the tool cannot copy its undated packets into Matroska.
recipe_mt_program_stream_mpg() {
  ff -f lavfi -i "$(vsrc 320x240 25 2)" -c:v mpeg2video "${bitexact[@]}" -f mpeg "$out"
}
# The judge's bounded sample: a long clip of tiny pictures, and a 4K clip of skipped blocks
# (a colour that never changes), each holding more pictures than their size lets it decode.
recipe_judge_tiny_long_mkv() {
  ff -f lavfi -i "$(vsrc 64x64 50 40)" -c:v libx264 -preset ultrafast -pix_fmt yuv420p "${bitexact[@]}" \
     -f matroska "$out"
}
recipe_judge_4k_skip_mkv() {
  ff -f lavfi -i "color=c=gray:s=3840x2160:r=30:d=5" -c:v libx264 -preset ultrafast -x264-params keyint=1000 \
     -pix_fmt yuv420p "${bitexact[@]}" -f matroska "$out"
}
# Twenty-five tiny pictures, then fifty 4K ones in one stream: what the stream states at its
# start is no measure of what decoding it costs.
recipe_judge_tiny_then_4k_mkv() {
  ff -f lavfi -i "$(vsrc 64x64 25 1)" -c:v libx264 -preset ultrafast -pix_fmt yuv420p "${bitexact[@]}" \
     -f h264 "$work/tiny.h264"
  ff -f lavfi -i "color=c=gray:s=3840x2160:r=25:d=2" -c:v libx264 -preset ultrafast -pix_fmt yuv420p \
     "${bitexact[@]}" -f h264 "$work/large.h264"
  cat "$work/tiny.h264" "$work/large.h264" > "$work/both.h264"
  ff -r 25 -f h264 -i "$work/both.h264" -c copy "${bitexact[@]}" -f matroska "$out"
}
# The verdict's crafted clips: twelve seconds of small pictures and sound, a key picture a
# second, Matroska clusters of a fifth of a second (so times can run back cluster by
# cluster); and a flat black clip, whose pictures are pictures all the same.
_verdict_clip() {
  ff -f lavfi -i "$1" -f lavfi -i "$(asrc 48000 12)" -c:v libx264 -preset veryfast -g 25 -pix_fmt yuv420p \
     -c:a aac -b:a 64k "${@:2}" "${bitexact[@]}" "$out"
}
recipe_verdict_clip_mkv() { _verdict_clip "$(vsrc 160x120 25 12)" -cluster_time_limit 200 -write_crc32 0 -f matroska; }
recipe_verdict_clip_flv() { _verdict_clip "$(vsrc 160x120 25 12)" -f flv; }
recipe_verdict_clip_mts() { _verdict_clip "$(vsrc 160x120 25 12)" -f mpegts; }
recipe_verdict_flat_mkv() { _verdict_clip "color=c=black:s=160x120:r=25:d=12" -f matroska; }
