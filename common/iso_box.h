#pragma once
// The one reader of an ISO base media box header (MP4, MOV, 3GP, HEIC, CR3). Every walk
// over a box tree reads its sizes here, so a 64-bit size, a size of 0 and a size that
// runs past the box around it are understood alike everywhere; each caller then decides
// what it accepts (a repair that rewrites a box may refuse a 16-byte header, a scanner
// may refuse a box that runs to the end).
#include "common/byte_reader.h"

#include <cstdint>

// A box type (or any four-character code) as the 32-bit big-endian word the file holds.
constexpr uint32_t fourcc(const char (&s)[5]) {
    return uint32_t(uint8_t(s[0])) << 24 | uint32_t(uint8_t(s[1])) << 16 | uint32_t(uint8_t(s[2])) << 8 |
           uint8_t(s[3]);
}

struct IsoBox {
    int64_t start = 0;    // its size field
    int64_t header = 0;   // 8, or 16 when a 64-bit size follows the type; 0: no box here
    uint64_t size = 0;    // as stated; with toEnd, what is left of the parent
    int64_t end = 0;      // start + size, bounded by the parent's end
    bool toEnd = false;   // stated size 0: the box runs to the end of its parent
    bool cut = false;     // the stated size runs past the parent's end (end was bounded)

    bool ok() const { return header != 0; }
    int64_t typePos() const { return start + 4; }
    int64_t payload() const { return start + header; }
};

// The header of the box whose size field is at start, inside a parent that ends at
// parentEnd. Not ok() when the header does not lie inside the parent, when the size
// cannot hold the header itself, or when it states more than limit bytes. A size no
// file could have is only cut by the parent, as any other size past it.
IsoBox readBoxHeader(ByteReader& in, int64_t start, int64_t parentEnd, uint64_t limit = UINT64_MAX);

// How far a byte scan standing on a box's type field (at typePos) moves to pass the box:
// its stated size, a 64-bit one included. A size of 0, one too small to hold its header,
// one no file could have (past INT64_MAX) or a header the file cuts still moves past the
// 8-byte header, so a scan over damage never stands still.
uint64_t boxScanStep(ByteReader& in, int64_t typePos);

// How far a scan standing on a box's type field moves to reach its payload: 4, or 12
// behind a 64-bit size.
int64_t boxTypeToPayload(ByteReader& in, int64_t typePos);
