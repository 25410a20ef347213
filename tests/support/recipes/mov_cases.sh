# Writers' MP4, MOV and 3GP forms the repairs met in users' files.

# Motion JPEG with PCM sound as ffmpeg writes it from its plain test picture, whose frames
# differ in size as the picture changes (the first ones twice the size of most), 22.05 kHz
# mono in chunks between them. 3 s.
recipe_mjpeg_testsrc_pcm_mov() {
  ff -f lavfi -i "testsrc=size=320x240:rate=25:duration=3" -f lavfi -i "$(asrc 22050 3)" -ac 1 \
     -c:v mjpeg -c:a pcm_s16le "${bitexact[@]}" -f mov "$out"
}
