#!/usr/bin/env python3
"""Writes the large seeds of a container rebuild target: files above 1 MiB whose
candidates (elements, tags, chunks that read as whole ones) make every search of the
rebuild work through megabytes, so a search that reads a byte more than a bounded number
of times runs past the fuzzer's time-out.

    large_seeds.py <suffix> <folder> [real file ...]

Real recordings given are copied whole when they pass 1 MiB, else repeated to 2 MiB."""
import os
import struct
import sys

MIB = 1 << 20


def mkv_info_candidates():
    # Segment Information IDs every 8 bytes, each claiming 1.5 MiB; zeros behind.
    head = bytes.fromhex("1549A96610180000") * 12500
    return head + bytes(1700000 - len(head))


def mkv_cluster_candidates():
    # Cluster IDs with a Timecode, each claiming the rest of the file.
    one = bytes.fromhex("1F43B675") + bytes([0x01]) + struct.pack(">Q", 1600000)[1:] + bytes.fromhex("E78100")
    body = one * (100000 // len(one))
    return body + bytes(1700000 - len(body))


def flv_script_tags():
    # Script tags every 4 bytes, each consistent: its trailer, 1.18 MB on, gives its size back.
    size, tags = 1180000, 3750
    head = b"FLV\x01\x05\x00\x00\x00\x09\x00\x00\x00\x00" + bytes([18, size >> 16 & 255, size >> 8 & 255, size & 255]) * tags
    body = head + bytes(13 + 11 + size - len(head))
    return body + struct.pack(">I", size + 11) * tags


def flv_media_tags():
    # Audio tags every 16 bytes whose trailers all check out, far behind.
    tags = 60000
    tag = bytes([8, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0xAF]) + struct.pack(">I", 12)
    return b"FLV\x01\x05\x00\x00\x00\x09\x00\x00\x00\x00" + tag * tags + bytes(MIB)


def avi_chunk_candidates():
    # Chunk ids every 8 bytes whose sizes run past the file, then stream list heads.
    ids = (b"00dc" + struct.pack("<I", 400000)) * 100000
    heads = (b"strlstrh" + struct.pack("<I", 56) + b"vids" + bytes(52) + b"strf" + struct.pack("<I", 40)) * 4000
    return b"RIFF" + struct.pack("<I", 0) + b"AVI LIST" + struct.pack("<I", 0) + b"hdrl" + heads + b"LIST" + bytes(4) + b"movi" + ids


def packet_starts(start, step, total):
    # A packet or pack start code every step bytes.
    return (start + bytes(step - len(start))) * (total // step)


CRAFTED = {
    "mkv": {"info-candidates": mkv_info_candidates, "cluster-candidates": mkv_cluster_candidates},
    "flv": {"script-tags": flv_script_tags, "media-tags": flv_media_tags},
    "avi": {"chunk-candidates": avi_chunk_candidates},
    "asf": {"packet-starts": lambda: packet_starts(b"\x82\x00\x00", 16, 2 * MIB)},
    "mts": {"sync-bytes": lambda: packet_starts(b"\x47\x40\x00\x10", 188, 2 * MIB)},
    "mpg": {"pack-starts": lambda: packet_starts(b"\x00\x00\x01\xba\x44", 24, 2 * MIB)},
}


def main():
    suffix, folder, real = sys.argv[1], sys.argv[2], sys.argv[3:]
    os.makedirs(folder, exist_ok=True)
    for name, make in CRAFTED.get(suffix, {}).items():
        with open(os.path.join(folder, f"large-{name}.{suffix}"), "wb") as f:
            f.write(make())
    for path in real:
        data = open(path, "rb").read()
        if not data:
            continue
        if len(data) <= MIB:
            data = (data * (2 * MIB // len(data) + 1))[: 2 * MIB]
        with open(os.path.join(folder, "large-" + os.path.basename(path)), "wb") as f:
            f.write(data[: 4 * MIB])


if __name__ == "__main__":
    main()
