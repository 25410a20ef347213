#pragma once
// The engine's own reading of a sequential Huffman-coded scan, shared by the recovery of a
// damaged scan and by the placing of faults in one that decodes: the scan's data with its
// stuffed zeros taken out and its restart markers, and a walk over its code MCU by MCU.
#include "common/byte_reader.h"
#include "photo/engine/huffman_code.h"

#include <QString>
#include <array>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace scanrecovery {

// A run of this many zero bytes is no entropy-coded data: 256 zero bits decode only as a
// block of identical coefficients, which no camera writes; 256 one bits are no code at
// all. Zeroed, erased or overwritten spans read as such runs.
constexpr size_t kDamageRun = 32;
constexpr size_t kKeptZeros = 1024;

// The scan's data with its stuffed zeros taken out, read a bit at a time. Reads past the
// end give one bits, as the padding before a marker does; the position then says so.
struct BitReader {
    const uint8_t* data = nullptr;
    uint64_t bytes = 0;
    uint64_t pos = 0;  // in bits
    uint64_t end = 0;  // in bits: where this stretch of data ends

    uint32_t peek16() const {
        const uint64_t at = pos >> 3;
        // Away from the end, one 64-bit load serves the next 57 bits at least.
        if (at + 8 <= std::min(end >> 3, bytes)) {
            uint64_t word;
            std::memcpy(&word, data + at, sizeof word);
            return uint32_t((__builtin_bswap64(word) << (pos & 7)) >> 48);
        }
        uint32_t v = 0;
        for (uint64_t i = 0; i < 4; ++i)
            v = v << 8 | (at + i < end / 8 && at + i < bytes ? data[at + i] : 0xFFu);
        return (v << (pos & 7)) >> 16;
    }
    int symbol(const huffcode::Table& h) {
        int len = 0;
        const int v = h.decode(peek16(), len);
        if (v >= 0)
            pos += uint64_t(len);
        return v;
    }
    int value(int size) {
        if (size == 0)
            return 0;
        const int v = int(peek16() >> (16 - size));
        pos += uint64_t(size);
        return v < (1 << (size - 1)) ? v - (1 << size) + 1 : v;
    }
    void skip(int size) { pos += uint64_t(size); }
    bool overran() const { return pos > end; }
    // Only the padding of one bits is left before the end.
    bool atPaddedEnd() const {
        if (pos > end || end - pos >= 8)
            return false;
        const int left = int(end - pos);
        return left == 0 || (peek16() >> (16 - left)) == (1u << left) - 1;
    }
};

// A scan's entropy-coded data as read from its file.
struct ScanData {
    // Long damaged spans are kept only to kKeptZeros bytes: what matters is where they are.
    std::vector<uint8_t> data;
    struct Marker {
        uint64_t at;    // byte position in data
        int64_t rawAt;  // and in the file
        int number;
    };
    std::vector<Marker> markers;
    int64_t rawStart = 0, rawEnd = 0;  // the data's span in the file
    // Set before reading: the scan's codes read zero bits as flat blocks (zerosReadFlat), so
    // its runs of zeros are the photo's and are kept whole, never taken for damage.
    bool zerosAreCode = false;
};

// The entropy-coded data from `from` to the first marker that is not a restart. A long
// run of fill bytes (0xFF, erased flash) is damage like a run of zeros, and is kept as one.
// The file offsets `wanted` (ascending), when given, get where their byte lands in the data
// in `at`: the data's size when the walk reached them.
void readScanData(ByteReader& in, int64_t from, ScanData& scan, const std::vector<int64_t>* wanted = nullptr,
                  std::vector<uint64_t>* at = nullptr);

// Whether zero bits read as blocks that only repeat the block before them: for every
// component of the scan, the all-zero code (the first of its shortest length) is a DC
// difference of 0 and an end of block. An encoder with tables fitted to a photo with flat
// black or sky gives those the shortest codes, and writes long runs of zero bytes there;
// such a run is the photo's own, and says nothing of damage.
bool zerosReadFlat(const jpeg_decompress_struct& cinfo);

// Only a sequential, Huffman-coded 8-bit frame with every component in its one scan is
// rebuilt here, and none larger than the budget or than the file's bytes could hold.
bool recoverableFrame(const jpeg_decompress_struct& cinfo, int64_t maxPixels, int64_t fileSize);

// The largest coefficient, times its table value, that the transform of 8-bit samples
// gives (the DC of a block at either end of the range, or its strongest pattern).
constexpr int kTransformRange = 1024;

// The largest coefficient a table value q lets through the transform's range: |c| * q >
// range + q exactly where |c| > (range + q) / q, rounded down. A zero value scales
// nothing: no coefficient under it is beyond the range.
inline int16_t coefficientLimit(int q) { return int16_t(q > 0 ? std::min(32767, (kTransformRange + q) / q) : 32767); }

// What a walk over a frame's code needs: each component's tables, table values and
// sampling in scan order, and the MCU grid.
struct ScanCode {
    struct Part {
        huffcode::Table dc, ac;
        int h = 1, v = 1;
        std::array<uint16_t, 64> quant{};
        // The largest magnitude each coefficient may have under its table value: beyond it,
        // the coefficient times its value exceeds kTransformRange and the value itself.
        std::array<int16_t, 64> limit{};
    };
    std::vector<Part> parts;
    int64_t across = 1, mcus = 0, interval = 0;
    int64_t mcuHeight = 8, height = 1;
    int rowOf(int64_t mcu) const { return int(std::min(mcu / across * mcuHeight, height - 1)); }
};

// The code of the frame whose header cinfo has read; false for one the walks do not read.
bool scanCodeOf(const jpeg_decompress_struct& cinfo, int64_t maxPixels, int64_t fileSize, ScanCode& code);

// One reading of a scan's data, MCU by MCU, each restart interval from its own marker.
struct Walk {
    int64_t read = 0;          // MCUs read without a fault
    int64_t implausible = -1;  // the first MCU with a fault or a block no encoder writes
    int64_t fault = -1;        // the first MCU whose code breaks (a code no table holds, a block too long)
    bool overran = false;      // that fault is the data's end
    bool fits = false;         // every MCU read, and nothing but padding after the last
    // Per MCU read and component, when asked for: its first block's DC times its table
    // value (the block's brightness, eight times its level).
    std::vector<int32_t> levels;
    int64_t watched = 0;  // the MCU that holds the bit the walk was asked to watch
};

// Walks the code of data from its start; levels are kept when asked for, and `watch` (a bit
// position) names the MCU the walk reports as watched. Stops at the first block no encoder
// writes unless told to read on.
Walk walkScan(const ScanCode& code, const std::vector<uint8_t>& data, const std::vector<ScanData::Marker>& markers,
              bool keepLevels, uint64_t watch = UINT64_MAX, bool stopAtImplausible = true);

// A frame's header and scan data read for a walk.
struct ScanRead {
    ScanCode code;
    ScanData scan;
};

// Reads the header and scan data of the JPEG at path; wanted/at as readScanData takes them.
bool readForWalk(const QString& path, int64_t maxPixels, ScanRead& r, const std::vector<int64_t>* wanted = nullptr,
                 std::vector<uint64_t>* at = nullptr);

// How far, on average per block, the brightness of the MCUs [from, from + the row's MCUs)
// lies from that of the MCUs above them, over every component: a reading gone astray
// carries its blocks off the row above. 0 where there is no row above to join.
double joinToAbove(const Walk& w, size_t comps, int64_t across, int64_t from);

}  // namespace scanrecovery
