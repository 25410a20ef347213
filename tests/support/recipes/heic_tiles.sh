# HEVC pictures for the grid HEIC files the HEIC tests build: 64x64, every picture an IDR
# with its own parameter sets, SAO on and a fixed QP so most slice headers begin alike.
recipe_hevc_tiles_hevc() {
  ff -f lavfi -i "$(vsrc 64x64 25 40)" -frames:v 900 -c:v libx265 -preset fast \
     -x265-params log-level=error:pools=1:frame-threads=1:keyint=1:open-gop=0:bframes=0:qp=29:sao=1:info=0 \
     -pix_fmt yuv420p "${bitexact[@]}" -f hevc "$out"
}
# A single-picture HEIF as libheif's own encoder writes it (no grid), with a thumbnail.
recipe_heif_single_heic() {
  ff -f lavfi -i "$(vsrc 640x480 25 1)" -frames:v 1 "$work/src.png"
  heif-enc -q 60 -t 160 -o "$out" "$work/src.png" >/dev/null
}
