# Recipes for the JPEG save and sample-rebuild tests.

# Two different pictures encoded with identical cjpeg settings, so their tables match
# and either one can serve as the other's sample.
recipe_sample_pair_a_jpg() { _ppm 320x240; cjpeg -quality 85 -outfile "$out" "$work/src.ppm"; }
recipe_sample_pair_b_jpg() {
  ff -f lavfi -i "testsrc=size=320x240:rate=1:duration=1" -frames:v 1 "${bitexact[@]}" "$work/b.ppm"
  cjpeg -quality 85 -outfile "$out" "$work/b.ppm"
}
# Small enough to rebuild thousands of times in a robustness test.
recipe_tiny_sample_jpg() { _ppm 64x48; cjpeg -quality 85 -outfile "$out" "$work/src.ppm"; }
# Two photos of one "camera": crops of a real photo, encoded alike (size, tables, a
# restart interval of one MCU row), and a third whose tables are another quality's.
_restart_crop() {
  ff -i "$fixtures/camera-jpeg/olympus-c720uz.jpg" -vf "crop=640:480:$1:$2" -frames:v 1 "${bitexact[@]}" "$work/c.ppm"
  cjpeg -quality "${3:-85}" -restart 1 -outfile "$out" "$work/c.ppm"
}
recipe_restart_pair_a_jpg() { _restart_crop 0 0; }
recipe_restart_pair_b_jpg() { _restart_crop 1280 960; }
recipe_restart_other_quality_jpg() { _restart_crop 0 0 50; }
