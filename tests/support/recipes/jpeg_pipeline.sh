# Recipes for the JPEG rebuild pipeline and per-file entry tests.

# Three small pictures with slack between them, as carved off a card: a file the scanner
# treats as many images.
recipe_three_images_jpg() {
  local i
  for i in 1 2 3; do
    ff -f lavfi -i "testsrc=size=$((48 * i))x$((32 * i)):rate=1:duration=1" -frames:v 1 "${bitexact[@]}" "$work/p$i.ppm"
    cjpeg -quality 80 -outfile "$work/p$i.jpg" "$work/p$i.ppm"
  done
  head -c 16 /dev/zero > "$work/gap"
  cat "$work/p1.jpg" "$work/gap" "$work/p2.jpg" "$work/gap" "$work/p3.jpg" > "$out"
}

# A tiny photo with an EXIF thumbnail, small enough to repair thousands of times.
recipe_tiny_exif_thumb_jpg() {
  _ppm 64x48
  cjpeg -quality 85 -outfile "$work/main.jpg" "$work/src.ppm"
  ff -f lavfi -i "$(vsrc 32x24 1 1)" -frames:v 1 "${bitexact[@]}" "$work/t.ppm"
  cjpeg -quality 75 -outfile "$work/thumb.jpg" "$work/t.ppm"
  exiftool -q -overwrite_original "-ThumbnailImage<=$work/thumb.jpg" "$work/main.jpg"
  cp "$work/main.jpg" "$out"
}

# Two thumbnails for the embedded-image copy: different sizes, so each is recognisable.
recipe_thumb_a_jpg() { _ppm 40x30; cjpeg -quality 70 -outfile "$out" "$work/src.ppm"; }
recipe_thumb_b_jpg() { _ppm 56x40; cjpeg -quality 70 -outfile "$out" "$work/src.ppm"; }

# The picture every quality-table test encodes with cjpeg at the quality it needs.
recipe_dqt_source_ppm() { _ppm 48x32; cp "$work/src.ppm" "$out"; }

# The smaller second picture a phone stores after its photo (multi-picture layout).
recipe_second_picture_jpg() { _ppm 644x484; cjpeg -quality 80 -outfile "$out" "$work/src.ppm"; }

# The upright phone photo with all a photo manager adds: the sub-seconds and zone of its
# date, an XMP title and IPTC keywords beside its Exif and colour profile.
recipe_tagged_phone_jpg() {
  exiftool -q -b -ICC_Profile "$fixtures/camera-jpeg/minolta-dimage-5.jpg" > "$work/p.icc"
  exiftool -q -q -n -Orientation=6 -SubSecTimeOriginal=42 -OffsetTimeOriginal=+02:00 "-ICC_Profile<=$work/p.icc" \
    -XMP:Title=Harbour -IPTC:Keywords=boats -o "$out" "$fixtures/camera-jpeg/samsung-gt-i9000-galaxy-s.jpg"
}

# A phone photo taken upright (Exif "Rotate 90 CW", its date and camera) with a colour
# profile: the Minolta's sRGB profile put in with exiftool.
recipe_upright_phone_icc_jpg() {
  exiftool -q -b -ICC_Profile "$fixtures/camera-jpeg/minolta-dimage-5.jpg" > "$work/p.icc"
  exiftool -q -n -Orientation=6 "-ICC_Profile<=$work/p.icc" -o "$out" "$fixtures/camera-jpeg/samsung-gt-i9000-galaxy-s.jpg"
}

# The same phone photo as a CMYK JPEG (YCCK coded, said by its Adobe segment) with the
# phone's Exif copied over.
recipe_cmyk_exif_jpg() {
  convert "$fixtures/camera-jpeg/samsung-gt-i9000-galaxy-s.jpg" -colorspace CMYK -quality 92 "$work/c.jpg"
  exiftool -q -q -TagsFromFile "$fixtures/camera-jpeg/samsung-gt-i9000-galaxy-s.jpg" -exif:all -o "$out" "$work/c.jpg"
}

# A camera photo exported again at 4:4:4 with Huffman tables made for it alone (an
# editor's export): no built-in table is its own.
recipe_optimized_444_camera_jpg() {
  djpeg -outfile "$work/c.ppm" "$fixtures/camera-jpeg/sony-cybershot.jpg"
  cjpeg -quality 98 -sample 1x1 -optimize -outfile "$out" "$work/c.ppm"
}

# A camera photo cropped to 16:9 and exported, and two samples from the same encoder and
# quality: another photo of the same size and one of the camera's full 4:3 height.
_export() {
  convert "$fixtures/camera-jpeg/$1" -resize "$2!" "ppm:$work/e.ppm"
  cjpeg -quality 85 -outfile "$out" "$work/e.ppm"
}
recipe_wide_photo_jpg() { _export canon-eos-1000d.jpg 1024x577; }
recipe_wide_sample_jpg() { _export nikon-d70.jpg 1024x577; }
recipe_tall_sample_jpg() { _export nikon-d70.jpg 1024x768; }
