# Transport-stream and Matroska/WebM media for the MTS and MKV rebuild tests.

# M2TS with 192-byte packets laid out as an AVCHD camera writes it: H.264 video on PID
# 0x1011, AC-3 audio on 0x1100. 4 s at 25 fps, one keyframe a second. The sound starts
# a second before the picture, so the first kilobytes hold tables and audio only and a
# test that zeroes them spares the first picture.
recipe_h264_ac3_m2ts() {
  ff -itsoffset 1 -f lavfi -i "$(vsrc 320x240 25 4)" -f lavfi -i "$(asrc 48000 5)" \
     -c:v libx264 -preset veryfast -g 25 -pix_fmt yuv420p -c:a ac3 -b:a 96k \
     -streamid 0:0x1011 -streamid 1:0x1100 "${bitexact[@]}" -f mpegts -mpegts_m2ts_mode 1 "$out"
}

# The same as a plain transport stream of 188-byte packets, as ffmpeg and many cameras
# write it (no arrival times; ffmpeg's own PIDs).
recipe_h264_ac3_ts() {
  ff -itsoffset 1 -f lavfi -i "$(vsrc 320x240 25 4)" -f lavfi -i "$(asrc 48000 5)" \
     -c:v libx264 -preset veryfast -g 25 -pix_fmt yuv420p -c:a ac3 -b:a 96k "${bitexact[@]}" -f mpegts "$out"
}

# M2TS remuxed from an MP4 of x264's (-c copy), as users convert: the first picture's
# parameter sets stand behind the encoder's SEI of several hundred bytes, beyond the unit's
# first packet. 6 s at 30 fps, a keyframe every 2 s.
recipe_h264_aac_from_mp4_m2ts() {
  ff -f lavfi -i "$(vsrc 320x240 30 6)" -f lavfi -i "$(asrc 48000 6)" \
     -c:v libx264 -preset veryfast -g 60 -pix_fmt yuv420p -c:a aac -b:a 96k "${bitexact[@]}" -f mp4 "$work/v.mp4"
  ff -i "$work/v.mp4" -c copy "${bitexact[@]}" -f mpegts -mpegts_m2ts_mode 1 "$out"
}

# Transport streams remuxed (-c copy) from an MP4 with another sound coding, as users
# convert: ffmpeg writes MPEG audio (and AAC with a language) into a Blu-ray stream as
# private data a player cannot tell, AC-3 with its registration descriptor.
_from_mp4() {
  local m2ts=$1
  shift
  ff -f lavfi -i "$(vsrc 160x120 25 4)" -f lavfi -i "$(asrc 48000 4)" \
     -c:v libx264 -preset veryfast -g 25 -pix_fmt yuv420p "$@" "${bitexact[@]}" -f mp4 "$work/v.mp4"
  ff -i "$work/v.mp4" -c copy "${bitexact[@]}" -f mpegts -mpegts_m2ts_mode "$m2ts" "$out"
}
recipe_h264_aac_eng_from_mp4_m2ts() { _from_mp4 1 -c:a aac -b:a 96k -metadata:s:a:0 language=eng; }
recipe_h264_mp3_from_mp4_m2ts() { _from_mp4 1 -c:a libmp3lame -b:a 128k; }
recipe_h264_mp2_from_mp4_m2ts() { _from_mp4 1 -c:a mp2 -b:a 128k; }
recipe_h264_ac3_from_mp4_m2ts() { _from_mp4 1 -c:a ac3 -b:a 96k; }
recipe_h264_aac_from_mp4_ts() { _from_mp4 0 -c:a aac -b:a 96k; }

# Blu-ray LPCM, which no MP4 carries: its table's type stands only under the program's
# registration.
recipe_h264_lpcm_m2ts() {
  ff -f lavfi -i "$(vsrc 160x120 25 4)" -f lavfi -i "$(asrc 48000 4)" \
     -c:v libx264 -preset veryfast -g 25 -pix_fmt yuv420p -c:a pcm_bluray "${bitexact[@]}" \
     -f mpegts -mpegts_m2ts_mode 1 "$out"
}

# The Matroska files have a keyframe and a cluster every half second, eight in all.

# Matroska from mkvmerge (no CRC-32 elements), H.264 only.
recipe_h264_mkvmerge_mkv() {
  ff -f lavfi -i "$(vsrc 320x240 25 4)" -c:v libx264 -preset veryfast -g 12 -keyint_min 12 -sc_threshold 0 \
     -pix_fmt yuv420p "${bitexact[@]}" -f h264 "$work/v.h264"
  mkvmerge -q -o "$out" --cluster-length 500ms --default-duration 0:25fps "$work/v.h264"
}

# Matroska from ffmpeg: every cluster starts with a CRC-32 element. H.264 + AAC.
recipe_h264_aac_ffmpeg_mkv() {
  ff -f lavfi -i "$(vsrc 320x240 25 4)" -f lavfi -i "$(asrc 48000 4)" \
     -c:v libx264 -preset veryfast -g 12 -keyint_min 12 -sc_threshold 0 -pix_fmt yuv420p -c:a aac -b:a 96k \
     -cluster_time_limit 400 "${bitexact[@]}" -f matroska "$out"
}

# WebM from ffmpeg: VP8 + Vorbis (WebM allows no CRC-32 elements).
recipe_vp8_vorbis_webm() {
  ff -f lavfi -i "$(vsrc 320x240 25 4)" -f lavfi -i "$(asrc 48000 4)" \
     -c:v libvpx -deadline realtime -cpu-used 8 -b:v 400k -g 12 -keyint_min 12 -c:a libvorbis \
     -cluster_time_limit 400 "${bitexact[@]}" -f webm "$out"
}

# M2TS as ffmpeg writes it (a service table ahead of the PAT, the first picture within
# the first kilobyte) with three AC-3 sound tracks, as a disc clip carries several.
recipe_h264_3ac3_m2ts() {
  ff -f lavfi -i "$(vsrc 320x240 25 4)" -f lavfi -i "$(asrc 48000 4)" \
     -f lavfi -i "sine=frequency=660:sample_rate=48000:duration=4" \
     -f lavfi -i "sine=frequency=880:sample_rate=48000:duration=4" -map 0 -map 1 -map 2 -map 3 \
     -c:v libx264 -preset veryfast -g 25 -pix_fmt yuv420p -c:a ac3 -b:a 96k \
     "${bitexact[@]}" -f mpegts -mpegts_m2ts_mode 1 "$out"
}

# WebM as a browser's recorder writes it: VP9 + Opus, live (a Segment and Clusters of
# unknown size, no Duration, no Cues): nothing in it states how long it plays.
recipe_vp9_opus_live_webm() {
  ff -f lavfi -i "$(vsrc 320x240 25 4)" -f lavfi -i "$(asrc 48000 4)" \
     -c:v libvpx-vp9 -deadline realtime -cpu-used 8 -b:v 400k -g 25 -c:a libopus -b:a 128k \
     "${bitexact[@]}" -live 1 -f webm "$out"
}

# The same recording whose pictures stop at 2.5 s while its sound runs on to its end, as a
# recorder writes it when its picture source stalls: its packets are the recording's own.
recipe_vp9_opus_live_stalled_webm() {
  local final="$out"
  out="$work/whole.webm"; recipe_vp9_opus_live_webm; out="$final"
  ff -t 2.5 -i "$work/whole.webm" -i "$work/whole.webm" -map 0:v -map 1:a -c copy \
     "${bitexact[@]}" -live 1 -f webm "$final"
}

# WebM with its index (Cues) in front of the clusters, as a muxer that moves it there
# writes it: a keyframe every 12 pictures, each named by a cue.
recipe_vp9_opus_cues_front_webm() {
  ff -f lavfi -i "$(vsrc 320x240 25 4)" -f lavfi -i "$(asrc 48000 4)" \
     -c:v libvpx-vp9 -deadline realtime -cpu-used 8 -b:v 400k -g 12 -keyint_min 12 -c:a libopus -b:a 128k \
     "${bitexact[@]}" -cues_to_front 1 -f webm "$out"
}

# Matroska and WebM of other encoders, 4 s at 25 fps, a keyframe every 12 pictures: HEVC
# (with B-frames) and Opus, CRC-32 in every cluster; MPEG-4 Part 2 and MP3; VP9 and Vorbis
# with the Cues in front of the clusters.
recipe_hevc_opus_mkv() {
  ff -f lavfi -i "$(vsrc 320x240 25 4)" -f lavfi -i "$(asrc 48000 4)" -c:v libx265 -preset ultrafast \
     -x265-params log-level=error:pools=1:frame-threads=1:keyint=12:min-keyint=12:scenecut=0 -pix_fmt yuv420p \
     -c:a libopus -b:a 96k -cluster_time_limit 400 "${bitexact[@]}" -f matroska "$out"
}
recipe_mpeg4_mp3_mkv() {
  ff -f lavfi -i "$(vsrc 320x240 25 4)" -f lavfi -i "$(asrc 44100 4)" -c:v mpeg4 -b:v 400k -g 12 \
     -c:a libmp3lame -b:a 128k -cluster_time_limit 400 "${bitexact[@]}" -f matroska "$out"
}
recipe_vp9_vorbis_cues_front_webm() {
  ff -f lavfi -i "$(vsrc 320x240 25 4)" -f lavfi -i "$(asrc 48000 4)" \
     -c:v libvpx-vp9 -deadline realtime -cpu-used 8 -b:v 400k -g 12 -keyint_min 12 -c:a libvorbis \
     "${bitexact[@]}" -cues_to_front 1 -f webm "$out"
}

# H.264 + AAC transport streams as ffmpeg writes them: 188-byte packets, and 192-byte ones
# (an arrival time ahead of each) with "-mpegts_m2ts_mode 1". 8 s at 25 fps.
_h264_aac_ts() {
  ff -f lavfi -i "$(vsrc 320x240 25 8)" -f lavfi -i "$(asrc 48000 8)" \
     -c:v libx264 -preset veryfast -g 25 -pix_fmt yuv420p -c:a aac -b:a 96k "${bitexact[@]}" \
     -f mpegts -mpegts_m2ts_mode "$1" "$out"
}
recipe_h264_aac_ts() { _h264_aac_ts 0; }
recipe_h264_aac_m2ts() { _h264_aac_ts 1; }

# Transport streams of other codings, 4 s at 25 fps in 188-byte packets: MPEG-2 pictures with
# MPEG audio, as broadcast recorders keep them, and HEVC with AAC, as newer cameras and
# phones write them (closed groups of pictures, a key picture a second).
recipe_mpeg2_mp2_ts() {
  ff -f lavfi -i "$(vsrc 320x240 25 4)" -f lavfi -i "$(asrc 48000 4)" \
     -c:v mpeg2video -q:v 4 -g 25 -c:a mp2 -b:a 128k "${bitexact[@]}" -f mpegts "$out"
}
recipe_hevc_aac_ts() {
  ff -f lavfi -i "$(vsrc 320x240 25 4)" -f lavfi -i "$(asrc 48000 4)" \
     -c:v libx265 -preset ultrafast -x265-params log-level=error:pools=1:frame-threads=1:keyint=25:open-gop=0 \
     -pix_fmt yuv420p -c:a aac -b:a 96k "${bitexact[@]}" -f mpegts "$out"
}

# Thirty pictures of H.264 with AC-3 sound in Matroska: so short a clip that 16 KiB zeroed in
# its middle leaves nearly nothing whole.
recipe_h264_ac3_30_pictures_mkv() {
  ff -f lavfi -i "testsrc=size=640x480:rate=25:duration=1.2" -f lavfi -i "$(asrc 48000 1.2)" -frames:v 30 \
     -c:v libx264 -preset veryfast -crf 8 -pix_fmt yuv420p -c:a ac3 "${bitexact[@]}" -f matroska "$out"
}
