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
