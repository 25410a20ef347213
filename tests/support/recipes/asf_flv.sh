# ASF/WMV and FLV media for the container rebuilds.

# WMV2 video with WMA v2 sound; the sample shares every setting but the length.
_wmv() {
  ff -f lavfi -i "$(vsrc 160x120 25 "$1")" -f lavfi -i "$(asrc 22050 "$1")" \
     -c:v wmv2 -b:v 300k -g 25 -c:a wmav2 -b:a 64k "${bitexact[@]}" -f asf "$out"
}
recipe_wmv2_wmav2_wmv()        { _wmv 3; }
recipe_wmv2_wmav2_sample_wmv() { _wmv 1; }
# Ten seconds at a higher rate, with 44.1 kHz sound: the middle of the file falls inside a
# packet of several payloads.
_wmv_long() {
  ff -f lavfi -i "$(vsrc 320x240 25 "$1")" -f lavfi -i "$(asrc 44100 "$1")" \
     -c:v wmv2 -b:v 600k -c:a wmav2 "${bitexact[@]}" -f asf "$out"
}
recipe_wmv2_wmav2_long_wmv() { _wmv_long 10; }
# Another clip of the same settings, as the user's healthy sample of that camera would be.
recipe_wmv2_wmav2_long_sample_wmv() { _wmv_long 3; }

# FLV with Sorenson H.263 and little-endian PCM, and with H.264 and AAC.
recipe_flv1_pcm_flv() {
  ff -f lavfi -i "$(vsrc 160x120 25 3)" -f lavfi -i "$(asrc 22050 3)" \
     -c:v flv1 -g 25 -c:a pcm_s16le "${bitexact[@]}" -f flv "$out"
}
# Four seconds of Sorenson H.263 and MP3: every picture carries its own header, so a
# file zeroed at its head still decodes from its first whole key picture on.
recipe_flv1_mp3_flv() {
  ff -f lavfi -i "$(vsrc 320x240 25 4)" -f lavfi -i "$(asrc 44100 4)" \
     -c:v flv1 -g 25 -c:a libmp3lame -b:a 128k "${bitexact[@]}" -f flv "$out"
}
# The same, as a live stream's recorder writes it: no duration and no file size stated.
recipe_flv1_mp3_no_duration_flv() {
  ff -f lavfi -i "$(vsrc 320x240 25 4)" -f lavfi -i "$(asrc 44100 4)" \
     -c:v flv1 -g 25 -c:a libmp3lame -b:a 128k "${bitexact[@]}" -flvflags no_duration_filesize -f flv "$out"
}
recipe_h264_aac_flv() {
  ff -f lavfi -i "$(vsrc 160x120 25 3)" -f lavfi -i "$(asrc 44100 3)" \
     -c:v libx264 -preset veryfast -g 25 -pix_fmt yuv420p -c:a aac -b:a 64k "${bitexact[@]}" -f flv "$out"
}
# H.264 and 48 kHz AAC with the sound's set-up tag ahead of the pictures', the order a
# screen recorder writes them in.
recipe_h264_aac48k_sound_first_flv() {
  ff -f lavfi -i "$(vsrc 320x240 30 6)" -f lavfi -i "$(asrc 48000 6)" -map 1:a -map 0:v \
     -c:v libx264 -preset veryfast -g 30 -pix_fmt yuv420p -c:a aac -b:a 96k "${bitexact[@]}" -f flv "$out"
}

# Two picture streams and the sound, as a 1999 encoder wrote a clip at two sizes.
recipe_wmv2_two_pictures_wmv() {
  ff -f lavfi -i "$(vsrc 160x120 25 3)" -f lavfi -i "testsrc=size=96x72:rate=25:duration=3" -f lavfi -i "$(asrc 22050 3)" \
     -map 0 -map 1 -map 2 -c:v wmv2 -b:v 300k -g 25 -c:a wmav2 -b:a 64k "${bitexact[@]}" -f asf "$out"
}

# An ASF whose File Properties state a quarter of its four seconds (play and send duration
# less the preroll) while its file size is the whole file's.
recipe_wmv2_wmav2_short_header_wmv() {
  _wmv 4
  mv "$out" "$work/whole.wmv"
  _asf_quarter_header "$work/whole.wmv"
}
# The ASF at $1 into "$out" with its stated durations cut to a quarter.
_asf_quarter_header() {
  python3 - "$1" "$out" <<'PY'
import struct, sys
b = bytearray(open(sys.argv[1], 'rb').read())
p = b.find(bytes([0xA1, 0xDC, 0xAB, 0x8C, 0x47, 0xA9, 0xCF, 0x11]))
preroll = struct.unpack_from('<Q', b, p + 80)[0] * 10000
for at in (p + 64, p + 72):
    struct.pack_into('<Q', b, at, preroll + (struct.unpack_from('<Q', b, at)[0] - preroll) // 4)
open(sys.argv[2], 'wb').write(b)
PY
}

# The MPEG-4 code of the late nineties (msmpeg4v3) with WMA v1 sound, and a second-long
# sample of the same settings.
_wmv_msmpeg4() {
  ff -f lavfi -i "$(vsrc 320x240 25 "$1")" -f lavfi -i "$(asrc 22050 "$1")" \
     -c:v msmpeg4 -b:v 800k -g 25 -c:a wmav1 -b:a 64k "${bitexact[@]}" -f asf "$out"
}
recipe_msmpeg4_wmav1_wmv()        { _wmv_msmpeg4 4; }
recipe_msmpeg4_wmav1_sample_wmv() { _wmv_msmpeg4 1; }
recipe_msmpeg4_wmav1_short_header_wmv() {
  _wmv_msmpeg4 4
  mv "$out" "$work/whole.wmv"
  _asf_quarter_header "$work/whole.wmv"
}
# WMV2 with WMA v2 at 48 kHz in stereo, in an .asf.
_asf_wmv2_48k() {
  ff -f lavfi -i "$(vsrc 320x240 25 "$1")" -f lavfi -i "$(asrc 48000 "$1")" -ac 2 \
     -c:v wmv2 -b:v 800k -g 25 -c:a wmav2 -b:a 128k "${bitexact[@]}" -f asf "$out"
}
recipe_wmv2_wmav2_48k_asf()        { _asf_wmv2_48k 4; }
recipe_wmv2_wmav2_48k_sample_asf() { _asf_wmv2_48k 1; }
recipe_wmv2_wmav2_48k_short_header_asf() {
  _asf_wmv2_48k 4
  mv "$out" "$work/whole.asf"
  _asf_quarter_header "$work/whole.asf"
}

# H.264 + AAC in an FLV whose onMetaData states no duration and no file size, as a live
# stream's recorder writes it.
recipe_h264_aac_no_duration_flv() {
  ff -f lavfi -i "$(vsrc 160x120 25 3)" -f lavfi -i "$(asrc 44100 3)" \
     -c:v libx264 -preset veryfast -g 25 -pix_fmt yuv420p -c:a aac -b:a 64k "${bitexact[@]}" \
     -flvflags no_duration_filesize -f flv "$out"
}
