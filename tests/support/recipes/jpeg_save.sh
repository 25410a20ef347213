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
