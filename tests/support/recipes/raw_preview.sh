# Real JPEGs in the forms camera RAW files embed, for the preview extractor tests.
_raw_ppm() { ff -f lavfi -i "$(vsrc "$1" 1 1)" -frames:v 1 "${bitexact[@]}" "$work/src.ppm"; }
# FF D8 FF E0: cjpeg's JFIF header.
recipe_raw_jfif_jpg() { _raw_ppm 96x64; cjpeg -quality 80 -outfile "$out" "$work/src.ppm"; }
# FF D8 FF DB: the same kind of picture with every metadata segment removed.
recipe_raw_bare_jpg() {
  _raw_ppm 128x96
  cjpeg -quality 80 -outfile "$work/a.jpg" "$work/src.ppm"
  exiftool -q -all= -o "$out" "$work/a.jpg"
}
recipe_raw_bare_small_jpg() {
  _raw_ppm 48x32
  cjpeg -quality 70 -outfile "$work/a.jpg" "$work/src.ppm"
  exiftool -q -all= -o "$out" "$work/a.jpg"
}
recipe_raw_bare_large_jpg() {
  _raw_ppm 320x240
  cjpeg -quality 85 -outfile "$work/a.jpg" "$work/src.ppm"
  exiftool -q -all= -o "$out" "$work/a.jpg"
}
# FF D8 FF EE: an RGB JPEG with its APP14 header.
recipe_raw_rgb_jpg() { _raw_ppm 64x48; cjpeg -rgb -quality 80 -outfile "$out" "$work/src.ppm"; }
# FF D8 FF E1: an Exif APP1 right after the start, holding a thumbnail JPEG.
recipe_raw_app1_thumb_jpg() {
  _raw_ppm 160x120
  cjpeg -quality 80 -outfile "$work/a.jpg" "$work/src.ppm"
  exiftool -q -all= -o "$work/b.jpg" "$work/a.jpg"
  ff -f lavfi -i "$(vsrc 40x30 1 1)" -frames:v 1 "${bitexact[@]}" "$work/t.ppm"
  cjpeg -quality 70 -outfile "$work/t.jpg" "$work/t.ppm"
  exiftool -q -all= -o "$work/tb.jpg" "$work/t.jpg"
  exiftool -q "-ThumbnailImage<=$work/tb.jpg" -o "$out" "$work/b.jpg"
}
recipe_raw_jfif_small_jpg() { _raw_ppm 40x32; cjpeg -quality 70 -outfile "$out" "$work/src.ppm"; }
# FF D8 FF E1: an Exif APP1 first, with no image inside it.
recipe_raw_app1_plain_jpg() {
  _raw_ppm 64x48
  cjpeg -quality 80 -outfile "$work/a.jpg" "$work/src.ppm"
  exiftool -q -all= -o "$work/b.jpg" "$work/a.jpg"
  exiftool -q -Make=Corvessa -o "$out" "$work/b.jpg"
}
# An uncompressed ImageMagick TIFF (noisy pixels, so its image data holds FF D9 bytes) with
# a thumbnail image resource (ID 1036) written by exiftool.
recipe_raw_ps_thumb_tif() {
  ff -f lavfi -i "$(vsrc 64x48 1 1),noise=alls=60:allf=t" -frames:v 1 "${bitexact[@]}" "$work/n.ppm"
  convert-im6.q16 "$work/n.ppm" -compress none "$work/n.tif"
  _raw_ppm 40x30
  cjpeg -quality 70 -outfile "$work/t.jpg" "$work/src.ppm"
  exiftool -q -all= -o "$work/tb.jpg" "$work/t.jpg"
  exiftool -q "-PhotoshopThumbnail<=$work/tb.jpg" -o "$out" "$work/n.tif"
}
