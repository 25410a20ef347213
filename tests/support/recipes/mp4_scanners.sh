# Frame-scanner media: for each damaged clip of mp4.sh/common.sh, a shorter clip with the
# same settings to serve as the sample.
recipe_mjpeg_sample_mov() {
  ff -f lavfi -i "$(vsrc 320x240 25 1)" -c:v mjpeg -q:v 5 -pix_fmt yuvj420p "${bitexact[@]}" -f mov "$out"
}
recipe_prores_standard_sample_mov() {
  ff -f lavfi -i "$(vsrc 320x240 25 0.5)" -c:v prores_ks -profile:v 2 "${bitexact[@]}" -f mov "$out"
}
recipe_prores_pcm_sample_mov() {
  ff -f lavfi -i "$(vsrc 320x240 25 0.5)" -f lavfi -i "$(asrc 48000 0.5)" \
     -c:v prores_ks -profile:v 2 -c:a pcm_s16le "${bitexact[@]}" -f mov "$out"
}
recipe_mpeg4_aac_sample_3gp() {
  ff -f lavfi -i "$(vsrc 176x144 15 1)" -f lavfi -i "$(asrc 16000 1)" \
     -c:v mpeg4 -q:v 5 -c:a aac -b:a 32k -ac 1 "${bitexact[@]}" -f 3gp "$out"
}
