# Recordings whose stated lengths and sizes say little or nothing, for the mark and length tests.

# 28 seconds of WMV2 with WMA v2 sound, in the settings of wmv2_wmav2_sample.wmv.
recipe_wmv2_wmav2_28s_wmv() { _wmv 28.1; }

# A screen recorder's AVI: 2.7 s of pictures at 25 a second, its chunks counted at 25 times
# (1 + the empty chunks after each picture) a second, the empty ones dropped frames; $2 more
# empty chunks end the movi, as a recorder left running on a still screen writes them.
_empty_chunks_avi() {
  ff -f lavfi -i "$(vsrc 96x72 25 2.7)" -f lavfi -i "$(asrc 22050 2.7)" \
     -c:v mpeg4 -vtag XVID -g 25 -c:a pcm_s16le "${bitexact[@]}" -f avi "$work/whole.avi"
  python3 - "$work/whole.avi" "$out" "$1" "$2" <<'PY'
import struct, sys
b = bytearray(open(sys.argv[1], 'rb').read())
empties, tail = int(sys.argv[3]), int(sys.argv[4])
movi = b.find(b'movi')
idx = b.find(b'idx1', movi)
chunks, p = [], movi + 4
while p + 8 <= idx:
    cid, size = bytes(b[p:p + 4]), struct.unpack_from('<I', b, p + 4)[0]
    if cid == b'LIST':
        p += 12
        continue
    data = bytes(b[p + 8:p + 8 + size])
    flags = struct.unpack_from('<I', b, idx + 8 + 16 * len(chunks) + 4)[0]
    chunks.append((cid, data, flags))
    p += 8 + size + (size & 1)
body, index = bytearray(b'movi'), bytearray()
def put(cid, data, flags):
    index.extend(cid + struct.pack('<III', flags, len(body), len(data)))
    body.extend(cid + struct.pack('<I', len(data)) + data + (b'\0' if len(data) & 1 else b''))
pictures = 0
for cid, data, flags in chunks:
    put(cid, data, flags)
    if cid.endswith(b'dc'):
        pictures += 1
        for _ in range(empties):
            put(cid, b'', 0)
for _ in range(tail):
    put(b'00dc', b'', 0)
frames = pictures * (empties + 1) + tail
head = b[:movi - 8]
s = head.find(b'strh')
struct.pack_into('<I', head, s + 8 + 24, 25 * (empties + 1))          # rate
struct.pack_into('<I', head, s + 8 + 32, frames)                      # length
a = head.find(b'avih')
struct.pack_into('<I', head, a + 8, 1000000 // (25 * (empties + 1)))  # microseconds a frame
struct.pack_into('<I', head, a + 8 + 16, frames)
out = head + b'LIST' + struct.pack('<I', len(body)) + body + b'idx1' + struct.pack('<I', len(index)) + index
struct.pack_into('<I', out, 4, len(out) - 8)
open(sys.argv[2], 'wb').write(out)
PY
}
# 1,470 empty chunks after each picture: 100,000 of them in all.
recipe_mpeg4_pcm_empty_chunks_avi() { _empty_chunks_avi 1470 0; }
# 399 after each picture at 10,000 chunks a second, and 100,000 behind the last one: the
# header states 12.7 s.
recipe_mpeg4_pcm_empty_tail_avi() { _empty_chunks_avi 399 100000; }

# Five minutes of a tiny FLV: its tag times run back by a minute four minutes in, as a
# recorder that restarted its clock writes them.
recipe_flv1_long_times_back_flv() {
  ff -f lavfi -i "$(vsrc 64x48 10 300)" -f lavfi -i "$(asrc 11025 300)" \
     -c:v flv1 -g 50 -c:a pcm_s16le -ac 1 "${bitexact[@]}" -f flv "$work/long.flv"
  python3 - "$work/long.flv" "$out" <<'PY'
import struct, sys
b = bytearray(open(sys.argv[1], 'rb').read())
p = 9 + 4
while p + 11 <= len(b):
    size = int.from_bytes(b[p + 1:p + 4], 'big')
    t = int.from_bytes(b[p + 4:p + 7], 'big') | (b[p + 7] << 24)
    if b[p] in (8, 9) and t >= 240000:
        t -= 60000
        b[p + 4:p + 7] = (t & 0xFFFFFF).to_bytes(3, 'big')
        b[p + 7] = t >> 24
    p += 11 + size + 4
open(sys.argv[2], 'wb').write(b)
PY
}

# Files whose sizes state nothing: an AVI written to a pipe (RIFF and movi sizes all ones, no
# frame count, stream lengths a placeholder, no index), an ASF whose File Properties state a
# size of 0, and an MP4 whose media data box runs "to the end" (size 0).
recipe_divx_pcm_piped_avi() {
  ff -f lavfi -i "$(vsrc 160x120 25 4)" -f lavfi -i "$(asrc 22050 4)" \
     -c:v mpeg4 -vtag DIVX -g 12 -c:a pcm_s16le "${bitexact[@]}" -f avi - > "$out"
}
recipe_wmv2_wmav2_no_size_wmv() {
  _wmv 4
  mv "$out" "$work/whole.wmv"
  python3 - "$work/whole.wmv" "$out" <<'PY'
import struct, sys
b = bytearray(open(sys.argv[1], 'rb').read())
p = b.find(bytes([0xA1, 0xDC, 0xAB, 0x8C, 0x47, 0xA9, 0xCF, 0x11]))
struct.pack_into('<Q', b, p + 40, 0)
open(sys.argv[2], 'wb').write(b)
PY
}
recipe_h264_aac_mdat_to_end_mp4() {
  ff -f lavfi -i "$(vsrc 320x240 25 4)" -f lavfi -i "$(asrc 48000 4)" \
     -c:v libx264 -preset veryfast -g 25 -pix_fmt yuv420p -c:a aac -b:a 96k "${bitexact[@]}" \
     -movflags +faststart -f mp4 "$work/whole.mp4"
  python3 - "$work/whole.mp4" "$out" <<'PY'
import struct, sys
b = bytearray(open(sys.argv[1], 'rb').read())
p = 0
while p + 8 <= len(b):
    size = struct.unpack_from('>I', b, p)[0]
    if b[p + 4:p + 8] == b'mdat':
        struct.pack_into('>I', b, p, 0)
        break
    p += size
open(sys.argv[2], 'wb').write(b)
PY
}
# An ASF flagged broadcast, as a live encoder streams it: its size, play and send durations
# are left over from another stream (twice the size, a quarter of the length) and mean nothing.
recipe_wmv2_wmav2_broadcast_wmv() {
  _wmv 4
  mv "$out" "$work/whole.wmv"
  python3 - "$work/whole.wmv" "$out" <<'PY'
import struct, sys
b = bytearray(open(sys.argv[1], 'rb').read())
p = b.find(bytes([0xA1, 0xDC, 0xAB, 0x8C, 0x47, 0xA9, 0xCF, 0x11]))
struct.pack_into('<Q', b, p + 40, 2 * len(b))
preroll = struct.unpack_from('<Q', b, p + 80)[0] * 10000
for at in (p + 64, p + 72):
    struct.pack_into('<Q', b, at, preroll + (struct.unpack_from('<Q', b, at)[0] - preroll) // 4)
struct.pack_into('<I', b, p + 88, struct.unpack_from('<I', b, p + 88)[0] | 1)
open(sys.argv[2], 'wb').write(b)
PY
}
