# Recipes used across the photo and video tests.

# --- JPEG (cjpeg from libjpeg-turbo, pictures from ffmpeg's test source)
_ppm() { ff -f lavfi -i "$(vsrc "${1:-320x240}" 1 1)" -frames:v 1 "${bitexact[@]}" "$work/src.ppm"; }
recipe_baseline_jpg()    { _ppm; cjpeg -quality 85 -outfile "$out" "$work/src.ppm"; }
recipe_progressive_jpg() { _ppm; cjpeg -quality 85 -progressive -outfile "$out" "$work/src.ppm"; }
recipe_optimized_jpg()   { _ppm; cjpeg -quality 85 -optimize -outfile "$out" "$work/src.ppm"; }
recipe_grayscale_jpg()   { _ppm; cjpeg -quality 85 -grayscale -outfile "$out" "$work/src.ppm"; }
# A baseline JPEG carrying an EXIF thumbnail (IFD1) written by exiftool.
recipe_exif_thumb_jpg() {
  _ppm 640x480
  cjpeg -quality 90 -outfile "$work/main.jpg" "$work/src.ppm"
  ff -f lavfi -i "$(vsrc 160x120 1 1)" -frames:v 1 "${bitexact[@]}" "$work/t.ppm"
  cjpeg -quality 75 -outfile "$work/thumb.jpg" "$work/t.ppm"
  exiftool -q -overwrite_original "-ThumbnailImage<=$work/thumb.jpg" -Make=Corvessa -Model=TestCam "$work/main.jpg"
  cp "$work/main.jpg" "$out"
}

# --- Video
# H.264 + AAC in MP4, moov at the end (ffmpeg's default), 25 fps.
recipe_h264_aac_25fps_mp4() {
  ff -f lavfi -i "$(vsrc 320x240 25 4)" -f lavfi -i "$(asrc 48000 4)" \
     -c:v libx264 -preset veryfast -g 25 -pix_fmt yuv420p -c:a aac -b:a 96k "${bitexact[@]}" -f mp4 "$out"
}

# --- One short clip per encoder the repairs meet (moov at the end, ffmpeg's default).
recipe_hevc_aac_mp4() {
  ff -f lavfi -i "$(vsrc 320x240 25 2)" -f lavfi -i "$(asrc 48000 2)" \
     -c:v libx265 -preset ultrafast -x265-params log-level=error:pools=1:frame-threads=1 -tag:v hvc1 \
     -pix_fmt yuv420p -c:a aac -b:a 96k "${bitexact[@]}" -f mp4 "$out"
}
recipe_h264_pcm_s16le_mov() {
  ff -f lavfi -i "$(vsrc 320x240 25 2)" -f lavfi -i "$(asrc 48000 2)" \
     -c:v libx264 -preset veryfast -pix_fmt yuv420p -c:a pcm_s16le "${bitexact[@]}" -f mov "$out"
}
recipe_mjpeg_mov() {
  ff -f lavfi -i "$(vsrc 320x240 25 2)" -c:v mjpeg -q:v 5 -pix_fmt yuvj420p "${bitexact[@]}" -f mov "$out"
}
recipe_mpeg4_aac_3gp() {
  ff -f lavfi -i "$(vsrc 176x144 15 2)" -f lavfi -i "$(asrc 16000 2)" \
     -c:v mpeg4 -q:v 5 -c:a aac -b:a 32k -ac 1 "${bitexact[@]}" -f 3gp "$out"
}
recipe_prores_pcm_mov() {
  ff -f lavfi -i "$(vsrc 320x240 25 1)" -f lavfi -i "$(asrc 48000 1)" \
     -c:v prores_ks -profile:v 2 -c:a pcm_s16le "${bitexact[@]}" -f mov "$out"
}
recipe_still_heic() {
  _ppm 512x512
  convert "$work/src.ppm" "$work/src.png"
  heif-enc -q 60 -o "$out" "$work/src.png" >/dev/null
}
