# Recipes of the AVI and MPEG program-stream rebuild tests.

# MPEG-4 Visual video tagged DIVX with PCM audio, as ffmpeg's AVI muxer lays it out.
_divx_pcm() {
  ff -f lavfi -i "$(vsrc "$1" 25 "$2")" -f lavfi -i "$(asrc 22050 "$2")" \
     -c:v mpeg4 -vtag DIVX -g 12 -c:a pcm_s16le "${bitexact[@]}" -f avi "$out"
}
recipe_divx_pcm_avi()        { _divx_pcm 160x120 2; }
# Another clip with the same settings, as a user's healthy sample would be.
recipe_divx_pcm_sample_avi() { _divx_pcm 160x120 1; }
# A tiny one for the mutation runs.
recipe_divx_pcm_tiny_avi()   { _divx_pcm 64x48 0.5; }
# The audio stream list first: its chunks are "00wb", the video's "01dc".
recipe_divx_pcm_audio_first_avi() {
  ff -f lavfi -i "$(asrc 22050 2)" -f lavfi -i "$(vsrc 160x120 25 2)" -map 0:a -map 1:v \
     -c:v mpeg4 -vtag DIVX -g 12 -c:a pcm_s16le "${bitexact[@]}" -f avi "$out"
}

# MPEG-4 Visual with B-pictures and MP3 sound, tagged as the two encoders of the time tag
# it: the same stream, told apart only by the code in its stream header.
_mpeg4_mp3() {
  ff -f lavfi -i "$(vsrc 320x240 25 4)" -f lavfi -i "$(asrc 44100 4)" \
     -c:v mpeg4 -vtag "$1" -bf 2 -g 25 -q:v 4 -c:a libmp3lame -b:a 96k "${bitexact[@]}" -f avi "$out"
}
recipe_dx50_mp3_avi() { _mpeg4_mp3 DX50; }
recipe_xvid_mp3_avi() { _mpeg4_mp3 XVID; }
# Another take of the XVID settings, a second long, as the user's healthy sample.
recipe_xvid_mp3_sample_avi() {
  ff -f lavfi -i "$(vsrc 320x240 25 1)" -f lavfi -i "$(asrc 44100 1)" \
     -c:v mpeg4 -vtag XVID -bf 2 -g 25 -q:v 4 -c:a libmp3lame -b:a 96k "${bitexact[@]}" -f avi "$out"
}

# Program streams: MPEG-1 system stream and MPEG-2 (DVD layout) with MP2 audio.
_ps() {
  ff -f lavfi -i "$(vsrc 160x120 25 "$3")" -f lavfi -i "$(asrc 48000 "$3")" \
     -c:v "$2" -g 12 "${@:4}" -c:a mp2 "${bitexact[@]}" -f "$1" "$out"
}
recipe_mpeg1_ps_mpg()        { _ps mpeg mpeg1video 2; }
recipe_mpeg1_ps_sample_mpg() { _ps mpeg mpeg1video 1; }
recipe_mpeg2_ps_mpg()        { _ps vob mpeg2video 2; }
recipe_mpeg2_ps_sample_mpg() { _ps vob mpeg2video 1; }
recipe_mpeg1_ps_tiny_mpg()   { _ps mpeg mpeg1video 0.5; }
# A sample whose sequence header carries both quantiser matrices.
recipe_mpeg2_ps_matrices_mpg() {
  m=$(printf '16,%.0s' $(seq 63))16
  _ps vob mpeg2video 1 -intra_matrix "$m" -inter_matrix "$m"
}
# An elementary MPEG-1 video stream: no pack headers, no PES packets; 30 fps, the rate
# of the fixed sequence header such a file gets.
_es() { ff -f lavfi -i "$(vsrc 160x120 "$1" 2)" -c:v mpeg1video -g 12 "${bitexact[@]}" -f mpeg1video "$out"; }
recipe_mpeg1_es_mpg()       { _es 30; }
# Other rates, which a rebuilt header must keep.
recipe_mpeg1_es_25fps_mpg() { _es 25; }
recipe_mpeg1_es_24p_mpg()   { _es 24000/1001; }
recipe_mpeg1_es_60fps_mpg() { _es 60; }

# H.264 video with AAC sound, as ffmpeg's AVI muxer lays them out: the sound stream's
# units are whole AAC frames (1024 samples), not bytes.
recipe_h264_aac_avi() {
  ff -f lavfi -i "$(vsrc 320x240 25 12)" -f lavfi -i "$(asrc 48000 12)" \
     -c:v libx264 -preset veryfast -g 50 -pix_fmt yuv420p -c:a aac -b:a 96k "${bitexact[@]}" -f avi "$out"
}

# An MP4 remuxed to AVI as "ffmpeg -c copy" does: the avc1 tag, length-prefixed units, and
# the parameter sets only in the avcC behind the video format.
recipe_avc1_aac_avi() {
  local final="$out"
  out="$work/whole.mp4"; recipe_h264_aac_25fps_mp4; out="$final"
  ff -i "$work/whole.mp4" -c copy "${bitexact[@]}" -f avi "$final"
}

# An MP4 whose encoder repeats the parameter sets at each key picture, as many cameras do,
# in units short enough for any length size (no SEI, slices of at most 250 bytes): remuxed
# to AVI, its pictures still carry their parameter sets when the avcC is lost.
recipe_avc1_inband_small_units_aac_mp4() {
  ff -f lavfi -i "$(vsrc 320x240 25 4)" -f lavfi -i "$(asrc 48000 4)" \
     -c:v libx264 -preset veryfast -g 25 -pix_fmt yuv420p -x264-params repeat-headers=1:slice-max-size=250 \
     -bsf:v filter_units=remove_types=6 -c:a aac -b:a 96k "${bitexact[@]}" -f mp4 "$out"
}

# A real encoder's H.264 without sound or timing in its parameter sets, copied from an
# FLV into AVI: ten seconds, parameter sets before each key picture.
recipe_h264_untimed_silent_avi() {
  ff -i "$fixtures/video/bbb-480x270-h264-aac.flv" -t 10 -map 0:v -c copy -bsf:v h264_mp4toannexb -f avi "$out"
}
# H.264 with MP3 sound (one frame a chunk), 30 pictures a second.
recipe_h264_mp3_avi() {
  ff -f lavfi -i "$(vsrc 320x240 30 6)" -f lavfi -i "$(asrc 44100 6)" \
     -c:v libx264 -preset veryfast -g 60 -pix_fmt yuv420p -c:a libmp3lame -b:a 128k "${bitexact[@]}" -f avi "$out"
}

# Every tenth picture skipped: the AVI muxer keeps the pace with empty video chunks.
recipe_mpeg4_skipped_pictures_avi() {
  ff -f lavfi -i "$(vsrc 160x120 25 2)" -f lavfi -i "$(asrc 48000 2)" -vf "select='not(eq(mod(n\,10)\,5))'" \
     -fps_mode passthrough -c:v mpeg4 -g 12 -c:a aac -b:a 96k "${bitexact[@]}" -f avi "$out"
}

# A screen-capture code that paints each picture over the one before (a whole picture every
# 25th), with PCM sound beside it.
recipe_zmbv_pcm_avi() {
  ff -f lavfi -i "$(vsrc 160x120 10 10)" -f lavfi -i "$(asrc 22050 10)" \
     -c:v zmbv -g 25 -c:a pcm_s16le "${bitexact[@]}" -f avi "$out"
}

# Motion JPEG with PCM sound in one-second chunks (192,000 bytes each), as editing programs
# interleave it: the first sound chunk is larger than any picture.
recipe_mjpeg_pcm_long_chunks_avi() {
  ff -f lavfi -i "$(vsrc 320x240 25 4)" -f lavfi -i "sine=frequency=440:sample_rate=48000:duration=4:samples_per_frame=48000" \
     -c:v mjpeg -q:v 5 -c:a pcm_s16le -ac 2 "${bitexact[@]}" -f avi "$out"
}

# Pictures that show little, as editors and cameras write them: a second of black before
# the test pattern, a flat blue, a white box on blue and a fade from black, in Motion JPEG
# (ffmpeg fits its Huffman tables to each picture), and a still in DV.
recipe_mjpeg_black_start_avi() {
  ff -f lavfi -i "color=black:size=320x240:rate=25:duration=1" -f lavfi -i "$(vsrc 320x240 25 2)" \
     -filter_complex "[0][1]concat=n=2:v=1[v]" -map "[v]" -c:v mjpeg -q:v 5 "${bitexact[@]}" -f avi "$out"
}
recipe_mjpeg_blue_avi() {
  ff -f lavfi -i "color=blue:size=320x240:rate=25:duration=2" -c:v mjpeg -q:v 5 "${bitexact[@]}" -f avi "$out"
}
recipe_mjpeg_blue_box_avi() {
  ff -f lavfi -i "color=blue:size=320x240:rate=25:duration=2" -vf "drawbox=x=100:y=80:w=120:h=80:color=white:t=fill" \
     -c:v mjpeg -q:v 5 "${bitexact[@]}" -f avi "$out"
}
recipe_mjpeg_fade_avi() {
  ff -f lavfi -i "$(vsrc 320x240 25 2)" -vf "fade=t=in:st=0:d=1" -c:v mjpeg -q:v 5 "${bitexact[@]}" -f avi "$out"
}
recipe_dv_still_avi() {
  ff -f lavfi -i "color=blue:size=720x576:rate=25:duration=1" -vf "drawbox=x=100:y=80:w=120:h=80:color=white:t=fill" \
     -pix_fmt yuv420p -c:v dvvideo "${bitexact[@]}" -f avi "$out"
}

# A capture whose header was written before it stopped: its frame counts and stream lengths
# state a quarter of the four seconds it holds (its RIFF size is the whole file's).
recipe_divx_pcm_short_header_avi() {
  ff -f lavfi -i "$(vsrc 160x120 25 4)" -f lavfi -i "$(asrc 22050 4)" \
     -c:v mpeg4 -vtag DIVX -g 12 -c:a pcm_s16le "${bitexact[@]}" -f avi "$work/whole.avi"
  _avi_quarter_header "$work/whole.avi"
}
# The AVI at $1 into "$out" with its frame counts and stream lengths cut to a quarter.
_avi_quarter_header() {
  python3 - "$1" "$out" <<'PY'
import struct, sys
b = bytearray(open(sys.argv[1], 'rb').read())
def quarter(at):
    struct.pack_into('<I', b, at, struct.unpack_from('<I', b, at)[0] // 4)
quarter(b.find(b'avih') + 8 + 16)
quarter(b.find(b'dmlh') + 8)
at = b.find(b'strh')
while 0 <= at < 4096:
    quarter(at + 8 + 32)
    at = b.find(b'strh', at + 4)
open(sys.argv[2], 'wb').write(b)
PY
}

# A capture that wrote an empty chunk for every picture it dropped: its header counts ten
# chunks a picture at 250 a second, nine of them empty.
recipe_xvid_pcm_dropped_frames_avi() {
  ff -f lavfi -i "$(vsrc 160x120 25 4)" -f lavfi -i "$(asrc 22050 4)" \
     -c:v mpeg4 -vtag XVID -g 12 -c:a pcm_s16le -fps_mode passthrough -enc_time_base:v 1:250 "${bitexact[@]}" -f avi "$out"
}

# HEVC in AVI as ffmpeg writes it when told a fourcc ("-tag:v HEVC"), with AAC (format tag
# 0x00FF) or AC-3 (0x2000) sound: codes the rebuild knows only by the header's tags.
_hevc_avi() {
  ff -f lavfi -i "$(vsrc 320x240 25 6)" -f lavfi -i "$(asrc 48000 6)" \
     -c:v libx265 -preset ultrafast -x265-params log-level=error:pools=1:frame-threads=1 -tag:v HEVC \
     -pix_fmt yuv420p "$@" "${bitexact[@]}" -f avi "$out"
}
recipe_hevc_aac_avi() { _hevc_avi -c:a aac -b:a 96k; }
recipe_hevc_ac3_avi() { _hevc_avi -c:a ac3 -b:a 128k; }

# Motion JPEG with 16-bit PCM in the AVI muxer's usual interleave, and a second-long sample.
_mjpeg_pcm() {
  ff -f lavfi -i "$(vsrc 320x240 25 "$1")" -f lavfi -i "$(asrc 32000 "$1")" \
     -c:v mjpeg -q:v 8 -c:a pcm_s16le "${bitexact[@]}" -f avi "$out"
}
recipe_mjpeg_pcm_avi()        { _mjpeg_pcm 3; }
recipe_mjpeg_pcm_sample_avi() { _mjpeg_pcm 1; }
recipe_mjpeg_pcm_short_header_avi() {
  local final="$out"
  out="$work/whole.avi"; _mjpeg_pcm 3; out="$final"
  _avi_quarter_header "$work/whole.avi"
}

# H.264 with AC-3 sound (48 kHz, 1536 samples a frame), B-pictures in use.
_h264_ac3() {
  ff -f lavfi -i "$(vsrc 320x240 25 "$1")" -f lavfi -i "$(asrc 48000 "$1")" \
     -c:v libx264 -preset veryfast -crf 14 -g 50 -pix_fmt yuv420p -c:a ac3 -b:a 128k "${bitexact[@]}" -f avi "$out"
}
recipe_h264_ac3_avi() { _h264_ac3 4; }
recipe_h264_ac3_short_header_avi() {
  local final="$out"
  out="$work/whole.avi"; _h264_ac3 4; out="$final"
  _avi_quarter_header "$work/whole.avi"
}

# MPEG-1 video with MP2 at 320x240, and MPEG-2 with AC-3 in the DVD layout, each with a
# second-long take of the same settings.
_ps_big() {
  ff -f lavfi -i "$(vsrc 320x240 25 "$1")" -f lavfi -i "$(asrc 48000 "$1")" \
     -c:v "$2" -g 12 -b:v 1500k -c:a "$3" "${bitexact[@]}" -f "$4" "$out"
}
recipe_mpeg1_mp2_ps_mpg()         { _ps_big 4 mpeg1video mp2 mpeg; }
recipe_mpeg1_mp2_ps_sample_mpg()  { _ps_big 1 mpeg1video mp2 mpeg; }
recipe_mpeg2_ac3_vob_mpg()        { _ps_big 4 mpeg2video ac3 vob; }
recipe_mpeg2_ac3_vob_sample_mpg() { _ps_big 1 mpeg2video ac3 vob; }
