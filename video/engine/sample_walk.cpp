/*
 * Steps through the top-level boxes of an MP4-style file to reach moov, scans raw bytes for
 * four-character codes, and measures chunk offset tables. Positions passed around here point at a
 * box's type code, four bytes past its start, so a code found by a scan can go straight to
 * chunkTable. Setting stopFlag ends the walk or scan with the same result as finding nothing.
 */
#include "video/engine/sample_walk.h"

#include "video/engine/video_repair_thread.h"

#include <QFileInfo>
#include <algorithm>
#include <cstring>

namespace samplewalk {

bool findMoov(QVideoRepairThread& t, ByteReader& in) {
    const int64_t end = in.size();
    int64_t pos = 4;
    while (pos < end && !stopFlag) {
        const uint64_t size32 = in.u32be(pos - 4);
        const uint8_t* type = in.window(pos, 4);
        char code[5] = {};
        std::memcpy(code, type, 4);
        t.scanPos = static_cast<uint64_t>(pos);
        if (std::strcmp(code, "moov") == 0) {
            t.moovPos = static_cast<uint64_t>(pos);
            t.moovSize = static_cast<uint32_t>(size32);
            return true;
        }
        uint64_t size = size32;
        if (std::strcmp(code, "mdat") == 0) {
            // A 32-bit size of 1 means the real size is the 64-bit number right after the type.
            if (size32 == 1)
                size = in.u64be(pos + 4);
            t.boxSize = size;
        } else if (!std::strcmp(code, "ftyp") || !std::strcmp(code, "free") || !std::strcmp(code, "meta") ||
                   !std::strcmp(code, "wide") || !std::strcmp(code, "uuid")) {
            t.skippedBoxSize = static_cast<uint32_t>(size32);
        } else if (std::strcmp(code, "frea") != 0 && std::strcmp(code, "skip") != 0 &&
                   std::strcmp(code, "beam") != 0) {
            return false;
        }
        // Zero would leave pos where it is and loop forever.
        if (size == 0 || size > static_cast<uint64_t>(end))
            return false;  // a size past the end cannot lead to a moov
        pos += static_cast<int64_t>(size);
    }
    return false;
}

int64_t findCode(ByteReader& in, int64_t from, const char* code) {
    int which = 0;
    return findEitherCode(in, from, code, code, &which);
}

int64_t findEitherCode(ByteReader& in, int64_t from, const char* a, const char* b, int* which) {
    const int64_t end = in.size();
    constexpr int64_t kBlock = 64 * 1024;
    for (int64_t pos = std::max<int64_t>(from, 0); pos < end; pos += kBlock) {
        if (stopFlag)
            return -1;
        const int64_t n = std::min(kBlock, end - pos);
        // Three extra bytes let a code that straddles two blocks match: one starting at offset
        // 65535 ends at 65538.
        const uint8_t* w = in.window(pos, static_cast<size_t>(n) + 3);
        for (int64_t i = 0; i < n; ++i) {
            if (w[i] == a[0] && std::memcmp(w + i, a, 4) == 0) {
                *which = 0;
                return pos + i;
            }
            if (w[i] == b[0] && std::memcmp(w + i, b, 4) == 0) {
                *which = 1;
                return pos + i;
            }
        }
    }
    return -1;
}

// Caps the declared count at the entries that fit in both box and file. With a 32-byte box at 100,
// firstPos 116 and width 4, room is (132 - 116) / 4 = 4, even if 1000 are declared.
uint64_t boundedCount(ByteReader& in, int64_t typePos, int64_t countPos, int64_t firstPos, uint32_t width) {
    const uint64_t declared = in.u32be(countPos);
    const int64_t boxStart = typePos - 4;
    const uint64_t boxSize = in.u32be(boxStart);
    const int64_t boxEnd = std::min<int64_t>(boxStart + static_cast<int64_t>(boxSize), in.size());
    const uint64_t room = boxEnd > firstPos ? static_cast<uint64_t>(boxEnd - firstPos) / width : 0;
    return std::min(declared, room);
}

// A 1000-byte file still gets 65536 bytes, the lower limit.
size_t windowFor(const QString& path) {
    const int64_t size = QFileInfo(path).size();
    return static_cast<size_t>(std::clamp<int64_t>(size + 64, 64 * 1024, ByteReader::kDefaultWindow));
}

ChunkTable chunkTable(ByteReader& in, int64_t typePos) {
    ChunkTable table;
    // co64 holds 64-bit offsets; other tables are read as 32-bit.
    table.width = in.fourccAt(typePos, "co64") ? 8 : 4;
    table.first = typePos + 12;
    table.count = boundedCount(in, typePos, typePos + 8, table.first, table.width);
    return table;
}

}  // namespace samplewalk
