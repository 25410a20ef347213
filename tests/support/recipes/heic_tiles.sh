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
# A camera's single HEIF picture as cameras that shoot HEIF store it: 10-bit 4:2:2, with
# its thumbnail (they name it .hif).
recipe_camera_10bit_422_hif() {
  ff -f lavfi -i "$(vsrc 640x480 25 1)" -frames:v 1 -pix_fmt rgb48be "$work/src.png"
  heif-enc -b 10 -p chroma=422 -q 60 -t 160 -o "$out" "$work/src.png" >/dev/null
}
# Single pictures of one deeper or wider kind each: 10-bit 4:2:0, and 8-bit 4:2:2.
recipe_single_10bit_heic() {
  ff -f lavfi -i "$(vsrc 640x480 25 1)" -frames:v 1 -pix_fmt rgb48be "$work/src.png"
  heif-enc -b 10 -q 60 -t 160 -o "$out" "$work/src.png" >/dev/null
}
recipe_single_422_heic() {
  ff -f lavfi -i "$(vsrc 640x480 25 1)" -frames:v 1 "$work/src.png"
  heif-enc -p chroma=422 -q 60 -t 160 -o "$out" "$work/src.png" >/dev/null
}
# The box walk both crafted pairs below edit their file with: the file's bytes in d, each
# box of a span, a named child, a size field grown, and every item location of an iloc
# (version 0, 4-byte base offsets) moved by what was put in front of the media data.
heif_boxes_py='
import struct, sys
d = bytearray(open(sys.argv[1], "rb").read())
def boxes(start, end):
    p = start
    while p + 8 <= end:
        size, kind = struct.unpack(">I4s", d[p:p + 8])
        yield p, size, kind
        p += size
def child(start, end, kind):
    return next((p, s) for p, s, k in boxes(start, end) if k == kind)
def grow(at, by):  # a box size field
    d[at:at + 4] = struct.pack(">I", struct.unpack(">I", d[at:at + 4])[0] + by)
def move_locations(iloc, by):
    assert d[iloc + 8] == 0 and d[iloc + 13] >> 4 == 4, "iloc version 0 with 4-byte base offsets"
    extent = (d[iloc + 12] >> 4) + (d[iloc + 12] & 15)
    q = iloc + 16
    for _ in range(struct.unpack(">H", d[iloc + 14:iloc + 16])[0]):
        q += 4
        d[q:q + 4] = struct.pack(">I", struct.unpack(">I", d[q:q + 4])[0] + by)
        q += 6 + struct.unpack(">H", d[q + 4:q + 6])[0] * extent
'
# A stereo pair as headsets store it: two whole pictures (left primary, right) named as
# one pair by a 'ster' group in the meta box's group list; its item locations moved along.
recipe_stereo_pair_heic() {
  ff -f lavfi -i "$(vsrc 640x480 25 1)" -frames:v 2 "$work/eye%d.png"
  heif-enc -q 60 -o "$work/pair.heic" "$work/eye1.png" "$work/eye2.png" >/dev/null
  python3 -c "$heif_boxes_py$(cat <<'PY'
meta, size = child(0, len(d), b'meta')
group = struct.pack('>4sI', b'ster', 0) + struct.pack('>IIII', 100, 2, 1, 2)
group = struct.pack('>I', 4 + len(group)) + group
grpl = struct.pack('>I4s', 8 + len(group), b'grpl') + group
move_locations(child(meta + 12, meta + size, b'iloc')[0], len(grpl))
d[meta + size:meta + size] = grpl
grow(meta, len(grpl))
open(sys.argv[2], 'wb').write(d)
PY
)" "$work/pair.heic" "$out"
}
# A picture with a depth map as phones store one: the second picture an auxiliary image of
# the first ('auxl' reference, 'auxC' naming it depth), stored after it; its item locations
# moved along.
recipe_depth_pair_heic() {
  ff -f lavfi -i "$(vsrc 640x480 25 1)" -frames:v 2 "$work/eye%d.png"
  heif-enc -q 60 -o "$work/pair.heic" "$work/eye1.png" "$work/eye2.png" >/dev/null
  python3 -c "$heif_boxes_py$(cat <<'PY'
meta, msize = child(0, len(d), b'meta')
assert not any(k == b'iref' for _, _, k in boxes(meta + 12, meta + msize)), 'no references yet'
iprp, isize = child(meta + 12, meta + msize, b'iprp')
ipco, csize = child(iprp + 8, iprp + isize, b'ipco')
ipma, asize = child(iprp + 8, iprp + isize, b'ipma')
count = sum(1 for _ in boxes(ipco + 8, ipco + csize))
urn = b'urn:mpeg:hevc:2015:auxid:2\0'
auxc = struct.pack('>I4sI', 12 + len(urn), b'auxC', 0) + urn
# The depth item's association with its new property, in ipma (version 0, 1-byte entries).
assert d[ipma + 8] == 0 and struct.unpack('>I', d[ipma + 8:ipma + 12])[0] & 1 == 0
q = ipma + 16
for _ in range(struct.unpack('>I', d[ipma + 12:ipma + 16])[0]):
    item, n = struct.unpack('>HB', d[q:q + 3])
    if item == 2:
        d[q + 2] = n + 1
        d[q + 3 + n:q + 3 + n] = bytes([0x80 | (count + 1)])
        break
    q += 3 + n
else:
    raise SystemExit('no depth item')
d[ipco + csize:ipco + csize] = auxc
grow(ipma + len(auxc), 1)
grow(ipco, len(auxc))
grow(iprp, len(auxc) + 1)
iref = struct.pack('>I4sI', 12 + 14, b'iref', 0) + struct.pack('>I4sHHH', 14, b'auxl', 2, 1, 1)
end = meta + msize + len(auxc) + 1
d[end:end] = iref
added = len(auxc) + 1 + len(iref)
grow(meta, added)
move_locations(child(meta + 12, meta + msize + added, b'iloc')[0], added)
open(sys.argv[2], 'wb').write(d)
PY
)" "$work/pair.heic" "$out"
}
