# Clips for the H.264/HEVC repair with a sample: each damaged clip ("_a") has a sample
# ("_b") made with the same encoder settings from other pictures and sound.
# All are MP4 with the moov at the end (ffmpeg's default), 25 fps, 320x240, with a fixed GOP
# structure as cameras have (no adaptive B-frames, no scene cuts).

_sp_src() {  # $1 = a|b: which pictures and tone
  if [ "$1" = a ]; then echo "testsrc2=size=320x240:rate=25:duration=${2:-4}"; else echo "testsrc=size=320x240:rate=25:duration=${2:-8}"; fi
}
# The same sound settings and source in both, stereo as cameras record: AAC frames are
# recognised by their first bytes.
_sp_tone() { asrc 48000 "${2:-4}"; }
_sp_h264()  { local d=4; [ "$1" = b ] && d=8; ff -f lavfi -i "$(_sp_src "$1" $d)" -f lavfi -i "$(_sp_tone "$1" $d)" -c:v libx264 -preset veryfast -g 25 -x264-params b-adapt=0:scenecut=0 \
                 -pix_fmt yuv420p "${@:2}" -c:a aac -ac 2 -b:a 128k "${bitexact[@]}" -f mp4 "$out"; }

recipe_sp_h264_aac_a_mp4() { _sp_h264 a; }
recipe_sp_h264_aac_b_mp4() { _sp_h264 b; }
# The same settings in a QuickTime movie, as cameras that write .mov record it.
_sp_h264_mov() { local d=4; [ "$1" = b ] && d=8; ff -f lavfi -i "$(_sp_src "$1" $d)" -f lavfi -i "$(_sp_tone "$1" $d)" -c:v libx264 -preset veryfast -g 25 \
                   -x264-params b-adapt=0:scenecut=0 -pix_fmt yuv420p -c:a aac -ac 2 -b:a 128k "${bitexact[@]}" -f mov "$out"; }
recipe_sp_h264_aac_a_mov() { _sp_h264_mov a; }
recipe_sp_h264_aac_b_mov() { _sp_h264_mov b; }
# The same recording in High 4:4:4: a High sample of the same settings describes its pictures wrongly.
recipe_sp_h264_444_a_mp4() { _sp_h264 a -pix_fmt yuv444p; }
# The index ahead of the media data, as phones write it.
recipe_sp_h264_faststart_a_mp4() { _sp_h264 a -movflags +faststart; }
# The index in room reserved for it at the front, ahead of the media data.
recipe_sp_h264_reserved_a_mp4() { _sp_h264 a -moov_size 32768; }
recipe_sp_h264_aud_a_mp4() { _sp_h264 a -x264-params b-adapt=0:scenecut=0:aud=1; }
recipe_sp_h264_aud_b_mp4() { _sp_h264 b -x264-params b-adapt=0:scenecut=0:aud=1; }
# Units short enough for 1-byte length prefixes (slices of at most 250 bytes, no SEI), for
# the tests that reframe them as encoders with shorter prefixes write them.
recipe_sp_h264_small_units_a_mp4() { _sp_h264 a -x264-params b-adapt=0:scenecut=0:slice-max-size=250 -bsf:v filter_units=remove_types=6; }
# HEVC without B-frames: the header of a non-reference picture (00 01) reads like the tail of
# a length prefix, which the cut by signatures cannot tell apart after zero-padded audio.
# Closed GOPs (IDR key frames), as cameras write them.
_sp_hevc() { ff -f lavfi -i "$(_sp_src "$1" "${2:-4}")" -f lavfi -i "$(_sp_tone "$1" "${2:-4}")" -c:v libx265 -preset veryfast \
                -x265-params log-level=error:keyint=25:bframes=0:scenecut=0:open-gop=0 -tag:v hvc1 -pix_fmt yuv420p -c:a aac -ac 2 -b:a 128k \
                "${@:3}" "${bitexact[@]}" -f mp4 "$out"; }
recipe_sp_hevc_aac_a_mp4() { _sp_hevc a; }
# The same with the index ahead of the media data.
recipe_sp_hevc_faststart_a_mp4() { _sp_hevc a 4 -movflags +faststart; }
recipe_sp_hevc_aac_b_mp4() { _sp_hevc b 8; }
recipe_sp_hevc_short_b_mp4() { _sp_hevc b 0.4; }
# A sample whose sound rate the sample entry's 16-bit rate field cannot hold: only its AAC
# configuration names it.
recipe_sp_h264_aac96k_b_mp4() { ff -f lavfi -i "$(_sp_src b 2)" -f lavfi -i "$(asrc 96000 2)" -c:v libx264 -preset veryfast \
  -g 25 -x264-params b-adapt=0:scenecut=0 -pix_fmt yuv420p -c:a aac -ac 2 -b:a 128k "${bitexact[@]}" -f mp4 "$out"; }
# Samples of other cameras for the damaged "_a" clips: the same encoder settings with the
# picture size changed, or, as a phone's, the frame rate, sound rate and channels.
_sp_other() { ff -f lavfi -i "testsrc=size=$1:rate=$2:duration=8" -f lavfi -i "$(asrc "$3" 8)" -c:v libx264 -preset veryfast \
  -g 25 -x264-params b-adapt=0:scenecut=0 -pix_fmt yuv420p -c:a aac -ac "$4" -b:a 128k "${bitexact[@]}" -f mp4 "$out"; }
recipe_sp_other_vga_b_mp4() { _sp_other 640x480 25 48000 2; }
recipe_sp_other_phone_b_mp4() { _sp_other 320x240 30 44100 1; }
_sp_vonly() { ff -f lavfi -i "$(_sp_src "$1")" -c:v libx264 -preset veryfast -g 25 -x264-params b-adapt=0:scenecut=0 -pix_fmt yuv420p "${bitexact[@]}" -f mp4 "$out"; }
recipe_sp_h264_only_a_mp4() { _sp_vonly a; }
recipe_sp_h264_only_b_mp4() { _sp_vonly b; }
# A short sample for the random-damage runs.
recipe_sp_h264_short_b_mp4() { ff -f lavfi -i "$(_sp_src b 0.6)" -f lavfi -i "$(_sp_tone b 0.6)" -c:v libx264 -preset veryfast \
  -g 25 -x264-params b-adapt=0:scenecut=0 -pix_fmt yuv420p -c:a aac -ac 2 -b:a 128k "${bitexact[@]}" -f mp4 "$out"; }

# Long-GOP clips as phones and cameras record them (one key picture every 10 to 12 s,
# B-frames), each with a 10-second sample made with the same settings from other
# pictures. Small pictures: the length of the GOP, not the size of the picture, is what
# the repair has to cope with.
_sp_long() {  # $1 = a|b, $2 = size, $3 = seconds, rest: encoder and sound options
  local src; if [ "$1" = a ]; then src=testsrc2; else src=testsrc; fi
  ff -f lavfi -i "$src=size=$2:rate=25:duration=$3" -f lavfi -i "$(asrc 48000 "$3")" "${@:4}" -pix_fmt yuv420p \
     "${bitexact[@]}" -f mp4 "$out"
}
_sp_x264_cabac() { _sp_long "$1" 320x240 "$2" -c:v libx264 -preset veryfast -g 250 -bf 3 -c:a aac -ac 2 -b:a 128k; }
_sp_x264_cavlc() { _sp_long "$1" 320x240 "$2" -c:v libx264 -preset veryfast -g 300 -bf 2 -x264-params cabac=0 \
                     -c:a aac -ac 1 -ar 44100 -b:a 64k; }
_sp_x265() { _sp_long "$1" 320x240 "$2" -c:v libx265 -preset veryfast -tag:v hvc1 \
               -x265-params log-level=error:keyint=250:bframes=4:open-gop=0 -c:a aac -ac 2 -b:a 128k; }
# A camera's high bit rate: 720p at 20 Mb/s of busy pictures (noise), so pictures run to
# tens and hundreds of kilobytes and the sound frames between them hold every byte pattern;
# stereo as a tone, and mono as noise with bursts (short windows, every frame laid out
# differently), whose frames begin with the zero byte a length prefix begins with.
_sp_x264_hd20() {  # $1 = a|b, $2 = seconds, rest: sound source and options
  local src=testsrc2; [ "$1" = b ] && src=testsrc
  ff -f lavfi -i "$src=size=1280x720:rate=30:duration=$2,noise=alls=25:allf=t" -f lavfi -i "$3" "${@:4}" \
     -c:v libx264 -preset veryfast -g 250 -bf 3 -x264-params b-adapt=0:scenecut=0 -b:v 20M -maxrate 20M -bufsize 20M \
     -pix_fmt yuv420p "${bitexact[@]}" -f mp4 "$out"; }
_sp_bursts() { echo "anoisesrc=color=pink:sample_rate=48000:duration=$1:seed=7"; }
_sp_hd20_mono() { _sp_x264_hd20 "$1" "$2" "$(_sp_bursts "$2")" -af "volume='if(lt(mod(t,0.5),0.04),1,0.08)':eval=frame" \
                    -c:a aac -ac 1 -b:a 256k; }
recipe_sp_x264_hd20_a_mp4() { _sp_x264_hd20 a 14 "$(asrc 48000 14)" -c:a aac -ac 2 -b:a 192k; }
recipe_sp_x264_hd20_b_mp4() { _sp_x264_hd20 b 10 "$(asrc 48000 10)" -c:a aac -ac 2 -b:a 192k; }
recipe_sp_x264_hd20m_a_mp4() { _sp_hd20_mono a 14; }
recipe_sp_x264_hd20m_b_mp4() { _sp_hd20_mono b 10; }
recipe_sp_x264_cabac_a_mp4() { _sp_x264_cabac a 26; }
recipe_sp_x264_cabac_b_mp4() { _sp_x264_cabac b 10; }
recipe_sp_x264_cavlc_a_mp4() { _sp_x264_cavlc a 26; }
recipe_sp_x264_cavlc_b_mp4() { _sp_x264_cavlc b 10; }
recipe_sp_x265_a_mp4() { _sp_x265 a 26; }
recipe_sp_x265_b_mp4() { _sp_x265 b 10; }
# x265 as it comes (open GOPs: CRA key pictures whose leading pictures refer back, 4
# B-frames, scene cuts), and without B-frames.
_sp_x265_open() { _sp_long "$1" 320x240 "$2" -c:v libx265 -preset veryfast -tag:v hvc1 \
                    -x265-params log-level=error:keyint=250 -c:a aac -ac 2 -b:a 128k; }
_sp_x265_nob() { _sp_long "$1" 320x240 "$2" -c:v libx265 -preset veryfast -tag:v hvc1 \
                   -x265-params log-level=error:keyint=250:bframes=0 -c:a aac -ac 2 -b:a 128k; }
recipe_sp_x265_open_a_mp4() { _sp_x265_open a 26; }
recipe_sp_x265_open_b_mp4() { _sp_x265_open b 10; }
recipe_sp_x265_nob_a_mp4() { _sp_x265_nob a 26; }
recipe_sp_x265_nob_b_mp4() { _sp_x265_nob b 10; }
# MPEG-4 Visual (Simple profile, as phones and compact cameras record it) with AAC.
_sp_mpeg4() {  # $1 = a|b, $2 = seconds, $3 = container
  local src=testsrc2; [ "$1" = b ] && src=testsrc
  if [ "$3" = 3gp ]; then
    ff -f lavfi -i "$src=size=176x144:rate=15:duration=$2" -f lavfi -i "$(asrc 16000 "$2")" -c:v mpeg4 -q:v 5 -g 15 \
       -c:a aac -ac 1 -b:a 32k "${bitexact[@]}" -f 3gp "$out"
  else
    ff -f lavfi -i "$src=size=320x240:rate=25:duration=$2" -f lavfi -i "$(asrc 48000 "$2")" -c:v mpeg4 -q:v 4 -g 25 \
       -c:a aac -ac 2 -b:a 128k "${bitexact[@]}" -f mp4 "$out"
  fi
}
recipe_sp_mpeg4_a_mp4() { _sp_mpeg4 a 20 mp4; }
recipe_sp_mpeg4_b_mp4() { _sp_mpeg4 b 10 mp4; }
recipe_sp_mpeg4_a_3gp() { _sp_mpeg4 a 20 3gp; }
recipe_sp_mpeg4_short_a_mp4() { _sp_mpeg4 a 4 mp4; }
recipe_sp_mpeg4_b_3gp() { _sp_mpeg4 b 10 3gp; }
# A sample whose whole video lies in one chunk (no sound to interleave with).
# The muxer writes a video-only track's frames back to back; its chunk tables are then
# rewritten to name one chunk that holds them all (the boxes keep their sizes).
recipe_sp_x264_one_chunk_b_mp4() {
  ff -f lavfi -i "testsrc=size=320x240:rate=25:duration=10" -c:v libx264 -preset veryfast -g 250 -bf 3 -pix_fmt yuv420p \
     "${bitexact[@]}" -f mp4 "$work/many.mp4"
  python3 - "$work/many.mp4" "$out" <<'PY'
import struct, sys
b = bytearray(open(sys.argv[1], 'rb').read())
stsz, stsc, stco = (b.find(t) for t in (b'stsz', b'stsc', b'stco'))
count = struct.unpack_from('>I', b, stsz + 12)[0]
struct.pack_into('>IIII', b, stsc + 8, 1, 1, count, 1)
struct.pack_into('>I', b, stco + 8, 1)
open(sys.argv[2], 'wb').write(b)
PY
}
recipe_sp_x264_vonly_a_mp4() {
  ff -f lavfi -i "testsrc2=size=320x240:rate=25:duration=20" -c:v libx264 -preset veryfast -g 250 -bf 3 -pix_fmt yuv420p \
     "${bitexact[@]}" -f mp4 "$out"
}
# One key picture only: a recording whose first key picture is lost has no picture to start from.
recipe_sp_one_key_a_mp4() {
  ff -f lavfi -i "testsrc2=size=320x240:rate=25:duration=6" -f lavfi -i "$(asrc 48000 6)" -c:v libx264 -preset veryfast \
     -g 1000 -bf 3 -pix_fmt yuv420p -c:a aac -ac 2 -b:a 128k "${bitexact[@]}" -f mp4 "$out"
}
# Frame rates for the timing of the mux: $1 = rate, $2 = codec (264|265), $3 = a|b.
_sp_rate() {
  local src=testsrc2 d=3; [ "$3" = b ] && { src=testsrc; d=2; }
  local v=(-c:v libx264 -preset veryfast -bf 2); [ "$2" = 265 ] && v=(-c:v libx265 -preset veryfast -tag:v hvc1 -x265-params log-level=error:open-gop=0)
  ff -f lavfi -i "$src=size=160x120:rate=$1:duration=$d" -f lavfi -i "$(asrc 48000 $d)" "${v[@]}" -pix_fmt yuv420p \
     -c:a aac -ac 2 -b:a 96k "${bitexact[@]}" -f mp4 "$out"
}
recipe_sp_rate_23_976_264_a_mp4() { _sp_rate 24000/1001 264 a; }
recipe_sp_rate_23_976_264_b_mp4() { _sp_rate 24000/1001 264 b; }
recipe_sp_rate_25_265_a_mp4() { _sp_rate 25 265 a; }
recipe_sp_rate_25_265_b_mp4() { _sp_rate 25 265 b; }
recipe_sp_rate_29_97_264_a_mp4() { _sp_rate 30000/1001 264 a; }
recipe_sp_rate_29_97_264_b_mp4() { _sp_rate 30000/1001 264 b; }
recipe_sp_rate_30_265_a_mp4() { _sp_rate 30 265 a; }
recipe_sp_rate_30_265_b_mp4() { _sp_rate 30 265 b; }
recipe_sp_rate_50_265_a_mp4() { _sp_rate 50 265 a; }
recipe_sp_rate_50_265_b_mp4() { _sp_rate 50 265 b; }
recipe_sp_rate_60_264_a_mp4() { _sp_rate 60 264 a; }
recipe_sp_rate_60_264_b_mp4() { _sp_rate 60 264 b; }
# A sample cut from a longer recording without re-encoding (as "ffmpeg -c copy -t" does):
# its track lasts longer than its pictures at their own length, 29.5 a second by the
# duration over the count, 30 by its time-to-sample table.
recipe_sp_rate_30_cut_264_a_mp4() { _sp_rate 30 264 a; }
recipe_sp_rate_30_cut_264_b_mp4() {
  local final="$out"
  out="$work/whole.mp4"; _sp_rate 30 264 b; out="$final"
  ff -i "$work/whole.mp4" -c copy -t 1.5 -fflags +bitexact -f mp4 "$final"
}
# Sound alone as ADTS, for the frame parser: pink noise with a burst every half second, so
# the encoder uses short windows and the large-value books. $1 rate, $2 channels, $3 bit rate.
_sp_aac_frames() {
  ff -f lavfi -i "anoisesrc=color=pink:sample_rate=$1:duration=3:seed=7" \
     -af "volume='if(lt(mod(t,0.5),0.04),1,0.08)':eval=frame" -c:a aac -ac "$2" -b:a "$3" "${bitexact[@]}" -f adts "$out"
}
recipe_sp_aac_44100_1_256k_aac() { _sp_aac_frames 44100 1 256k; }
recipe_sp_aac_48000_2_96k_aac()  { _sp_aac_frames 48000 2 96k; }
recipe_sp_aac_44100_2_192k_aac() { _sp_aac_frames 44100 2 192k; }
recipe_sp_aac_48000_1_128k_aac() { _sp_aac_frames 48000 1 128k; }
# A long-GOP clip with 48 kHz mono sound at 96 kb/s, with a 10-second sample made alike.
_sp_x264_mono48() { _sp_long "$1" 320x240 "$2" -c:v libx264 -preset veryfast -g 250 -bf 2 -c:a aac -ac 1 -ar 48000 -b:a 96k; }
recipe_sp_x264_mono48_a_mp4() { _sp_x264_mono48 a 20; }
recipe_sp_x264_mono48_b_mp4() { _sp_x264_mono48 b 10; }
# A camera whose sound starts 188 ms after its pictures, as thermal cameras record: the
# sound track's edit list begins with an empty edit.
_sp_late() { ff -f lavfi -i "$(_sp_src "$1" 4)" -itsoffset 0.188 -f lavfi -i "$(_sp_tone "$1" 4)" -c:v libx264 -preset veryfast \
               -g 25 -x264-params b-adapt=0:scenecut=0 -pix_fmt yuv420p -c:a aac -ac 2 -b:a 128k "${bitexact[@]}" -f mp4 "$out"; }
recipe_sp_sound_late_a_mp4() { _sp_late a; }
recipe_sp_sound_late_b_mp4() { _sp_late b; }

# Samples of the action camera's recording with one setting changed, as another camera or
# setting would have it: its sound at 44.1 kHz, or mono, or none; the same pictures played
# at 30 instead of 29.97 a second; or a thermal camera's 8.7 pictures a second, silent.
_sp_karma() { ff -i "$fixtures/video/gopro-hero5-karma.mp4" -map 0:v:0 "$@" -f mp4 "$out"; }
_sp_karma_paced() {  # $1 = pictures a second, rest: the sound's mapping
  ff -i "$fixtures/video/gopro-hero5-karma.mp4" -map 0:v:0 -c copy -bsf:v h264_mp4toannexb -f h264 "$work/v.h264"
  ff -r "$1" -i "$work/v.h264" -i "$fixtures/video/gopro-hero5-karma.mp4" -map 0:v "${@:2}" -c copy -f mp4 "$out"
}
recipe_sp_karma_44k_b_mp4() { _sp_karma -map 0:a:0 -c:v copy -c:a aac -ar 44100 -b:a 128k; }
recipe_sp_karma_mono_b_mp4() { _sp_karma -map 0:a:0 -c:v copy -c:a aac -ac 1 -b:a 96k; }
recipe_sp_karma_silent_b_mp4() { _sp_karma -c copy; }
recipe_sp_karma_30fps_b_mp4() { _sp_karma_paced 30 -map 1:a:0; }
recipe_sp_karma_thermal_b_mp4() { _sp_karma_paced 8.7; }

# The same cameras' samples without their sound track, as a sample taken with the sound
# switched off would be: LPCM (either byte order) beside H.264, AMR beside MPEG-4 Visual.
_sp_silent_of() { out_=$out; out=$work/with-sound; "$1"; out=$out_; ff -i "$work/with-sound" -map 0:v:0 -c copy -f "$2" "$out"; }
recipe_sp_sowt_silent_b_mov() { _sp_silent_of recipe_sowt_sample_mov mov; }
recipe_sp_twos_silent_b_mov() { _sp_silent_of recipe_twos_sample_mov mov; }
recipe_sp_amr_silent_b_3gp() { ff -i "$fixtures/video/sample.3gp" -map 0:v:0 -c copy -f 3gp "$out"; }

# A phone's HEVC clip as phones write it: ten seconds, a key picture a second, AAC beside
# it, the index at the end.
recipe_hevc_aac_phone_mov() {
  ff -f lavfi -i "$(vsrc 640x360 30 10)" -f lavfi -i "$(asrc 44100 10)" \
     -c:v libx265 -preset ultrafast -x265-params log-level=error:pools=1:frame-threads=1:keyint=30 -tag:v hvc1 \
     -pix_fmt yuv420p -c:a aac -b:a 96k -ac 2 "${bitexact[@]}" -f mov "$out"
}

# A 480x272 recording at 30 pictures a second with 44.1 kHz stereo sound ("_a", 6 s) and
# clips of the same encoder and settings ("_b", 4 s); then samples whose pictures were
# re-timed to 60 a second (the sound as it was), and a recording of 48 kHz sound.
_sp_ph() {  # $1 = source, $2 = seconds, $3 = sound rate
  ff -f lavfi -i "$1=size=480x272:rate=30:duration=$2" -f lavfi -i "$(asrc "$3" "$2")" -c:v libx264 -preset veryfast \
     -pix_fmt yuv420p -c:a aac -ac 2 -b:a 128k "${bitexact[@]}" -f mp4 "$out"
}
recipe_sp_ph_a_mp4() { _sp_ph testsrc2 6 44100; }
recipe_sp_ph_b_mp4() { _sp_ph testsrc 4 44100; }
recipe_sp_ph48_a_mp4() { _sp_ph testsrc2 6 48000; }
recipe_sp_ph_60fps_b_mp4() {
  local final="$out"
  out="$work/b.mp4"; _sp_ph testsrc 4 44100; out="$final"
  ff -i "$work/b.mp4" -map 0:v:0 -c copy -bsf:v h264_mp4toannexb -f h264 "$work/v.h264"
  ff -r 60 -i "$work/v.h264" -i "$work/b.mp4" -map 0:v -map 1:a:0 -c copy -f mp4 "$out"
}
# The B-frame HEVC clip with a flood of units in front of every picture: 200 SEI messages
# or 300 access unit delimiters, as hostile files carry them. The units go in ahead of each
# picture's first slice in the raw stream, which is muxed again at the clip's rate.
_sp_x265_flood() {  # $1 = sei|aud, $2 = units per picture
  _sp_x265 b 10 >/dev/null
  mv "$out" "$work/clip.mp4"
  ff -i "$work/clip.mp4" -map 0:v -c copy -bsf:v hevc_mp4toannexb -f hevc "$work/clip.hevc"
  python3 - "$work/clip.hevc" "$work/flood.hevc" "$1" "$2" <<'PY'
import re, sys
raw = open(sys.argv[1], 'rb').read()
starts = [m.end() for m in re.finditer(b'\x00\x00\x01', raw)]
units = [raw[s:e - 3].rstrip(b'\x00') if e else raw[s:] for s, e in zip(starts, starts[1:] + [0])]
# A prefix SEI with one unregistered user data message (16-byte UUID, 4 bytes), or a delimiter.
sei = bytes([39 << 1, 1, 5, 20]) + bytes(range(0x41, 0x51)) + b'FLOD' + b'\x80'
aud = bytes([35 << 1, 1, 0x50])
flood = (sei if sys.argv[3] == 'sei' else aud)
out, pending = bytearray(), []
for u in units:
    kind = (u[0] >> 1) & 0x3F
    if kind <= 21 and u[2] & 0x80:  # a slice that begins its picture
        out += b''.join(b'\x00\x00\x00\x01' + flood for _ in range(int(sys.argv[4])))
    if kind <= 21:
        out += b''.join(b'\x00\x00\x00\x01' + p for p in pending + [u])
        pending = []
    else:
        pending.append(u)
out += b''.join(b'\x00\x00\x00\x01' + p for p in pending)
open(sys.argv[2], 'wb').write(out)
PY
  ff -r 25 -i "$work/flood.hevc" -i "$work/clip.mp4" -map 0:v -map 1:a -c copy -tag:v hvc1 -f mp4 "$out"
}
recipe_sp_x265_sei_flood_b_mp4() { _sp_x265_flood sei 200; }
recipe_sp_x265_aud_flood_b_mp4() { _sp_x265_flood aud 300; }
