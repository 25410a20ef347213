# Recordings whose rebuilt length is easily got wrong: pictures whose blocks carry their own
# times only, tag times that run back, a phone's short clip and a transport stream behind
# bytes that look like packet starts.

# 0.28 s of JPEG 2000 in Matroska, alone and with sound, and 0.6 s siblings of each.
recipe_lengths_j2k_mkv() {
  ff -f lavfi -i "$(vsrc 320x240 25 0.28)" -c:v jpeg2000 "${bitexact[@]}" -f matroska "$out"
}
recipe_lengths_j2k_sibling_mkv() {
  ff -f lavfi -i "$(vsrc 320x240 25 0.6)" -c:v jpeg2000 "${bitexact[@]}" -f matroska "$out"
}
_j2k_sound_mkv() {
  ff -f lavfi -i "$(vsrc 320x240 25 "$1")" -f lavfi -i "$(asrc 48000 "$1")" \
     -c:v jpeg2000 -c:a aac -b:a 96k "${bitexact[@]}" -f matroska "$out"
}
recipe_lengths_j2k_sound_mkv() { _j2k_sound_mkv 0.28; }
recipe_lengths_j2k_sound_sibling_mkv() { _j2k_sound_mkv 0.6; }

# 20 s of H.264 + AAC in FLV whose recorder's clock ran back at 17 s: the tags from there
# count from 0 again ($1 = 0), or from $1 ms earlier than they should.
_clock_back_flv() {
  ff -f lavfi -i "$(vsrc 320x240 25 20)" -f lavfi -i "$(asrc 44100 20)" \
     -c:v libx264 -preset veryfast -g 25 -pix_fmt yuv420p -c:a aac -b:a 64k "${bitexact[@]}" -f flv "$work/a.flv"
  python3 - "$work/a.flv" "$out" "$1" <<'PY'
import struct, sys
b = bytearray(open(sys.argv[1], 'rb').read())
back = int(sys.argv[3])
p = struct.unpack_from('>I', b, 5)[0] + 4
restart = None
while p + 11 <= len(b):
    size = int.from_bytes(b[p + 1:p + 4], 'big')
    ts = int.from_bytes(b[p + 4:p + 7], 'big') | b[p + 7] << 24
    if b[p] in (8, 9) and ts >= 17000:
        if restart is None:
            restart = ts if back == 0 else back
        ts -= restart
        b[p + 4:p + 7] = (ts & 0xFFFFFF).to_bytes(3, 'big')
        b[p + 7] = ts >> 24
    p += 11 + size + 4
open(sys.argv[2], 'wb').write(b)
PY
}
recipe_lengths_restart_flv() { _clock_back_flv 0; }
recipe_lengths_clock_back_flv() { _clock_back_flv 3000; }

# A phone's short clip: 1.25 s, a key picture each half second, of HEVC + AAC in MOV, and a 2 s sibling of the same settings.
_phone_mov() {
  ff -f lavfi -i "$(vsrc 1280x720 30 "$1")" -f lavfi -i "$(asrc 44100 "$1")" \
     -c:v libx265 -preset ultrafast -x265-params log-level=error:pools=1:frame-threads=1:crf=16:keyint=15 -tag:v hvc1 \
     -pix_fmt yuv420p -c:a aac -b:a 96k "${bitexact[@]}" -f mov "$out"
}
recipe_lengths_phone_mov() { _phone_mov 1.25; }
recipe_lengths_phone_sibling_mov() { _phone_mov 2; }
# 36 s of H.264 + MP2 in a 188-byte transport stream, behind 3000 bytes of junk in which 0x47
# stands every 97 bytes.
recipe_lengths_false_sync_mts() {
  ff -f lavfi -i "$(vsrc 320x240 25 36)" -f lavfi -i "$(asrc 48000 36)" \
     -c:v libx264 -preset veryfast -g 25 -pix_fmt yuv420p -c:a mp2 -b:a 128k \
     "${bitexact[@]}" -f mpegts "$work/a.ts"
  python3 - "$work/a.ts" "$out" <<'PY'
import sys
junk = bytearray((i * 89 + 13) & 0xFF for i in range(3000))
for i in range(0, len(junk), 97):
    junk[i] = 0x47
open(sys.argv[2], 'wb').write(bytes(junk) + open(sys.argv[1], 'rb').read())
PY
}
