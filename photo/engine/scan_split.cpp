// A scan's code walked in pieces side by side. A walk that starts at a byte inside
// the code reads noise for a few blocks, then falls into step: from a block that starts at
// the same bit, in the same place of its MCU, as one of the walk before it, the two read
// the same blocks, their DC values apart by what each walk took for the values before it.
#include "photo/engine/scan_split.h"

#include "photo/engine/huffman_code.h"
#include "photo/engine/scan_walk.h"
#include "photo/engine/thread_start.h"
#include "photo/state/jpeg_limits.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <future>
#include <new>
#include <thread>

namespace scansplit {

namespace {

// Stuffed bytes in a row (128 one bits and more): no code a camera writes, but erased flash
// where something stuffed it. The levels are then left to the decode before the data is read
// on: such a run may fill a whole file.
constexpr int kStuffedRun = 16;
// A walk from inside the code is given this many blocks to fall into step with the walk
// before it; the walk before reads that far past its own piece's end.
constexpr size_t kStepBlocks = 2048;
// The blocks a walk from inside the code may read and throw away before it falls into step:
// noise breaks within a few; far more is damage, left to the decode.
constexpr size_t kNoiseBlocks = 16 * kStepBlocks;
// A block's code, at most: its DC code and value, then 63 AC codes and values.
constexpr size_t kBlockBytes = (16 + 11 + 63 * (16 + 10)) / 8 + 1;
// Beyond what a decode at an eighth of the size keeps levels for, a split is not tried.
constexpr int64_t kMaxBlocks = int64_t(1) << 22;
// Beyond this much coded data neither: it is not read into memory, and a bit's place in it
// fits 32 bits.
constexpr size_t kMostCodeBytes = size_t(1) << 29;

// An AC table's codes and their values read in one step where they fit kSkipBits bits, and
// the code and value after them too where those fit as well. Per prefix: how far the first
// moves the coefficient index (0: the end of the block), how far the second does (0: the end,
// kNone: no second), the first's code bits, its code and value bits, and the bits of both;
// 0 where the table alone can say (a longer code, or one no block may hold).
constexpr int kSkipBits = 12;
//
// A block whose values are not wanted (every block but a reduced one) moves through `run`
// instead: there a code of up to kSkipBits bits is enough, its value skipped whatever its
// size. Per prefix: the first code's code and value bits (bits 0-4) and how far it moves
// the coefficient index (bits 5-12; kEnd at the end of the block); the same for it and the
// code after it where that one's code fits the prefix as well (bits 13-17 and 18-25), and
// the highest index at which both stay in the block (bits 26-31; 0: no second). 0 where the
// table alone can say.
struct AcSkip {
    static constexpr uint32_t kNone = 31;
    static constexpr int kEnd = 128;
    std::array<uint32_t, 1 << kSkipBits> step;
    std::array<uint32_t, 1 << kSkipBits> run;
    bool withValues = false, withRuns = false;

    // The code and value at the top of `bits` (kSkipBits of them, `valid` real): false where
    // they do not fit those bits or no block holds them.
    static bool one(const huffcode::Table& ac, uint32_t bits, int valid, int& len, int& taken, int& move) {
        const int rs = ac.decode(bits << (16 - kSkipBits), len);
        if (rs < 0 || len == 0)
            return false;
        int at = 0;
        const int size = huffcode::acValueSize(rs, at);
        const int valueBits = std::max(size, 0);
        if (size == huffcode::kNoBlock || len + valueBits > valid)
            return false;
        taken = len + valueBits;
        move = size == huffcode::kEndOfBlock ? 0 : at + 1;
        return true;
    }
    void build(const huffcode::Table& ac) {
        constexpr uint32_t kMask = (1u << kSkipBits) - 1;
        for (uint32_t prefix = 0; prefix <= kMask; ++prefix) {
            int len = 0, taken = 0, move = 0;
            if (!one(ac, prefix, kSkipBits, len, taken, move))
                continue;
            int len2 = 0, taken2 = 0, move2 = int(kNone);
            if (move == 0 || !one(ac, (prefix << taken) & kMask, kSkipBits - taken, len2, taken2, move2)) {
                move2 = int(kNone);
                taken2 = 0;
            }
            step[prefix] = uint32_t(move) | uint32_t(move2) << 5 | uint32_t(len) << 10 | uint32_t(taken) << 14 |
                           uint32_t(taken + taken2) << 18;
        }
    }
    // The code at the top of `bits` (kSkipBits of them, `valid` real), its value skipped:
    // false where the code does not fit those bits or no block holds it.
    static bool code(const huffcode::Table& ac, uint32_t bits, int valid, int& taken, int& move) {
        int len = 0;
        const int rs = ac.decode(bits << (16 - kSkipBits), len);
        if (rs < 0 || len == 0 || len > valid)
            return false;
        int at = 0;
        const int size = huffcode::acValueSize(rs, at);
        if (size == huffcode::kNoBlock)
            return false;
        taken = len + std::max(size, 0);
        move = size == huffcode::kEndOfBlock ? kEnd : at + 1;
        return true;
    }
    void buildRuns(const huffcode::Table& ac) {
        constexpr uint32_t kMask = (1u << kSkipBits) - 1;
        for (uint32_t prefix = 0; prefix <= kMask; ++prefix) {
            run[prefix] = 0;
            int taken = 0, move = 0;
            if (!code(ac, prefix, kSkipBits, taken, move))
                continue;
            uint32_t entry = uint32_t(taken) | uint32_t(move) << 5;
            int taken2 = 0, move2 = 0;
            if (move != kEnd && taken < kSkipBits &&
                code(ac, (prefix << taken) & kMask, kSkipBits - taken, taken2, move2)) {
                // The first has to leave the block open, the second to stay in it.
                const int highest = move2 == kEnd ? 63 - move : std::min(63 - move, 64 - move - move2);
                entry |= uint32_t(taken + taken2) << 13 | uint32_t(move + move2) << 18 | uint32_t(highest) << 26;
            }
            run[prefix] = entry;
        }
    }
    // The look-ups a block of the table needs, each made once.
    void need(const huffcode::Table& ac, bool values) {
        if (values && !withValues) {
            step.fill(0);
            build(ac);
            withValues = true;
        }
        if (!values && !withRuns) {
            buildRuns(ac);
            withRuns = true;
        }
    }
};

// Per block of an MCU, in scan order: its tables and component.
struct BlockCode {
    const huffcode::Table* dc = nullptr;
    const huffcode::Table* ac = nullptr;
    const AcSkip* skip = nullptr;
    size_t comp = 0;     // the component's place in the frame, as the output holds it
    bool first = false;  // the component's first block in the MCU: the one its level is from
    // A component sampled at half the frame's rate both ways: at an eighth of the size libjpeg
    // gives its block as 2x2 pixels, a transform that reads its AC coefficients, every one of
    // them then held and checked against its table's range. Its table values (natural order)
    // and each coefficient's largest plausible magnitude (scan order) then.
    bool reduced = false;
    const UINT16* quant = nullptr;
    const int16_t* limit = nullptr;
    int slot = 0;  // its place among the MCU's reduced blocks
};

// What a reduced block's 2x2 transform makes of its AC coefficients for its top-left pixel:
// the odd part of the first column's pass, and the odd part of the first row's second pass.
// Not sure where a value leaves the range in which libjpeg's vector code and its plain code
// agree (or a coefficient is beyond its table's range, which the decode marks): the decode
// then answers.
struct Reduced {
    int64_t column = 0;
    int64_t row = 0;
    bool sure = true;
};

// libjpeg's 2x2 transform constants (13 fraction bits) by the row or column they weigh.
constexpr std::array<int64_t, 8> kOddWeight = {0, 29692, 0, -10426, 0, 6967, 0, -5906};

// Only where every value stays in what 16-bit lanes with 32-bit sums hold does the vector
// code give what the plain one gives.
inline bool fitsLanes(int64_t v) { return v >= -32767 && v <= 32767; }
inline bool fitsSums(int64_t v) { return v > -(int64_t(1) << 31) && v < (int64_t(1) << 31); }

// Per coefficient in scan order, what the transform's first pass makes of it for the top-left
// pixel: added to the first column's odd part (sum 0) or to odd column c's whole pass (sum
// 1 + c / 2), times its weight; sum -1: not read.
struct Tap {
    int sum = -1;
    int64_t weight = 0;
};
const std::array<Tap, 64>& taps() {
    static const std::array<Tap, 64> table = [] {
        std::array<Tap, 64> t{};
        for (size_t k = 1; k < 64; ++k) {
            const int row = dqt::kZigZag[k] / 8, col = dqt::kZigZag[k] % 8;
            if ((row != 0 && row % 2 == 0) || (col != 0 && col % 2 == 0))
                continue;
            t[k].sum = col == 0 ? 0 : 1 + col / 2;
            t[k].weight = row == 0 ? int64_t(1) << 15 : kOddWeight[size_t(row)];
        }
        return t;
    }();
    return table;
}

// The code read through a register of bits, refilled from memory by one load: d holds 8
// readable bytes from any place a walk reads.
struct Bits {
    const uint8_t* d = nullptr;
    uint64_t pos = 0;  // of the register's first bit
    uint64_t held = 0;
    int count = 0;  // bits in the register
    void fill() {
        uint64_t w;
        std::memcpy(&w, d + (pos >> 3), sizeof w);
        held = __builtin_bswap64(w) << (pos & 7);
        count = 64 - int(pos & 7);
    }
    void take(int n) {
        held <<= n;
        count -= n;
        pos += uint64_t(n);
    }
    uint32_t top16() const { return uint32_t(held >> 48); }
};

// A block's DC difference, the bits moved past its code and value; false on a code no
// table holds or a size no baseline encoder writes.
__attribute__((always_inline)) inline bool readDc(Bits& in, const BlockCode& b, int& diff) {
    // A code and its value take at most 27 bits: one refill serves each.
    if (in.count < 32)
        in.fill();
    int len = 0;
    const int s = b.dc->decode(in.top16(), len);
    if (s < 0)
        return false;
    in.take(len);
    if (s > 11)
        return false;
    diff = 0;
    if (s > 0) {
        const int v = int(in.held >> (64 - s));
        diff = v < (1 << (s - 1)) ? v - (1 << s) + 1 : v;
        in.take(s);
    }
    return true;
}

// An AC code read by the table itself, where the skip table does not serve: the bits moved
// past the code, `k` moved past its run, and its value's size, kEndOfBlock or kNoBlock (a
// code no table holds included).
__attribute__((always_inline)) inline int readAcCode(Bits& in, const BlockCode& b, int& k) {
    int len = 0;
    const int rs = b.ac->decode(in.top16(), len);
    if (rs < 0)
        return huffcode::kNoBlock;
    in.take(len);
    return huffcode::acValueSize(rs, k);
}

// One block: its DC difference, and the bits moved past it. False on a code no table holds
// or a block no baseline encoder writes (the walks read only what libjpeg reads alike), the
// bits then moved past as far as the engine's other readings of a scan move.
__attribute__((always_inline)) inline bool readBlockIn(Bits& in, const BlockCode& b, int& diff) {
    if (!readDc(in, b, diff))
        return false;
    for (int k = 1; k < 64;) {
        if (in.count < 27)
            in.fill();
        if (const uint32_t step = b.skip->run[in.held >> (64 - kSkipBits)]) {
            // Both codes at once where they stay in the block, else the first alone: chosen
            // by a shift, as a branch here is a coin toss.
            const uint32_t one = step >> (uint32_t(k <= int(step >> 26)) * 13);
            const int taken = int(one & 31);
            const int next = k + int(one >> 5 & 255);
            if (next <= 64) {
                in.take(taken);
                k = next;
                continue;
            }
            if (next >= AcSkip::kEnd) {
                in.take(taken);
                break;
            }
            // A block read too long: the table's own reading below breaks where it breaks.
        }
        const int size = readAcCode(in, b, k);
        if (size == huffcode::kEndOfBlock)
            break;
        if (size < 0)
            return false;
        in.take(size);
        ++k;
    }
    return true;
}

// The register is read through a copy of its own: the tables' entries are of a type that
// may alias its fields, which would otherwise go back to memory at every code.
inline bool readBlock(Bits& in, const BlockCode& b, int& diff) {
    Bits local = in;
    const bool read = readBlockIn(local, b, diff);
    in = local;
    return read;
}

// A reduced block: its DC difference and what its AC coefficients give its level, the bits
// moved past it as readBlock moves them.
__attribute__((always_inline)) inline bool readReducedIn(Bits& in, const BlockCode& b, int& diff, Reduced& out) {
    if (!readDc(in, b, diff))
        return false;
    const std::array<Tap, 64>& tap = taps();
    std::array<int64_t, 5> sums{};
    bool sure = true;
    // Coefficient `at` of value bits `v`, `size` of them: within its range, and added to the
    // sums its place feeds.
    const auto add = [&](int at, int v, int size) {
        const int value = v < (1 << (size - 1)) ? v - (1 << size) + 1 : v;
        sure = sure && value <= b.limit[at] && value >= -b.limit[at];
        if (const Tap& t = tap[size_t(at)]; t.sum >= 0) {
            const int64_t deq = int64_t(value) * b.quant[dqt::kZigZag[size_t(at)]];
            sure = sure && fitsLanes(deq);
            sums[size_t(t.sum)] += deq * t.weight;
        }
    };
    for (int k = 1; k < 64;) {
        if (in.count < 27)
            in.fill();
        // A code the skip table knows: its value read from the bits after it.
        if (const uint32_t step = b.skip->step[in.held >> (64 - kSkipBits)]) {
            const int move = int(step & 31);
            if (move == 0) {
                in.take(int(step >> 14 & 15));
                break;
            }
            if (k + move <= 64) {
                const int len = int(step >> 10 & 15), taken = int(step >> 14 & 15), size = taken - len;
                if (size > 0)
                    add(k + move - 1, int((in.held << len) >> (64 - size)), size);
                in.take(taken);
                k += move;
                continue;
            }
        }
        const int size = readAcCode(in, b, k);
        if (size == huffcode::kEndOfBlock)
            break;
        if (size < 0)
            return false;
        if (size > 0) {
            add(k, int(in.held >> (64 - size)), size);
            in.take(size);
        }
        ++k;
    }
    out.column = sums[0];
    out.row = 0;
    for (size_t col = 1; col < 8; col += 2) {
        const int64_t pass = sums[1 + col / 2] + 4096;
        const int64_t ws = pass >> 13;
        sure = sure && fitsSums(pass) && fitsLanes(ws);
        out.row += ws * kOddWeight[col];
    }
    out.sure = sure && fitsSums(out.column);
    return true;
}
bool readReduced(Bits& in, const BlockCode& b, int& diff, Reduced& out) {
    Bits local = in;
    const bool read = readReducedIn(local, b, diff, out);
    in = local;
    return read;
}

// One piece's walk: where each block starts, and each block's DC as the walk sums it.
struct Walk {
    std::vector<uint32_t> at;
    std::vector<int32_t> dc;
    std::vector<Reduced> reduced;  // per reduced block, in walk order
    bool broke = false;  // a fault after the walk fell into step: damage, or not a scan it reads
    bool ended = false;  // it reached the code's end: nothing but padding after its last block
    // It stopped where the code ends: at its padding, or with a block that broke or ran past
    // the end fewer than 16 bits before it.
    bool ranOut = false;
    uint64_t after = 0;  // where its last block ends
};

struct Code {
    std::vector<uint8_t> data;  // stuffed zeros taken out, then room for a block read past the end
    uint64_t bits = 0;          // the code's length
    std::vector<BlockCode> mcu;
    size_t comps = 0;
    int64_t blocks = 0;  // in the frame
    size_t reducedPer = 0;  // reduced blocks in an MCU
    std::array<std::array<int16_t, 64>, 4> limits{};
    // Where each block of an MCU lies in its component's blocks, for the MCUs at the right
    // and bottom edges of a frame whose size is no multiple of theirs: their blocks past the
    // component's edge are coded, but never reach libjpeg's transform.
    struct Place {
        int64_t x = 0, y = 0, h = 1, v = 1, wide = 0, high = 0;
    };
    std::vector<Place> places;
    int64_t mcusPerRow = 1;
    bool outside(int64_t mcu, size_t phase) const {
        const Place& p = places[phase];
        return (mcu % mcusPerRow) * p.h + p.x >= p.wide || (mcu / mcusPerRow) * p.v + p.y >= p.high;
    }
    // Reduced block `b` of a walk that starts at an MCU's start.
    size_t reducedAt(size_t b) const { return b / mcu.size() * reducedPer + size_t(mcu[b % mcu.size()].slot); }
};

// Only padding (one bits, fewer than eight) is left from pos to `end`.
bool paddedEnd(const Code& c, uint64_t pos, uint64_t end) {
    if (pos > end || end - pos >= 8)
        return false;
    const int left = int(end - pos);
    if (left == 0)
        return true;
    Bits b{c.data.data(), pos};
    b.fill();
    return (b.held >> (64 - left)) == (uint64_t(1) << left) - 1;
}

// Walks from bit `from` (the MCU's first block there) until a block starts at or after `to`
// and kStepBlocks more have been read, or the code ends. A walk from inside the code
// (`inside`) that breaks before kStepBlocks blocks starts again one bit on, while the blocks
// it threw away stay under kNoiseBlocks.
Walk walkPiece(const Code& c, uint64_t from, uint64_t to, bool inside, int64_t most) {
    Walk w;
    // A piece's share of the blocks, and those read on past it.
    const uint64_t share = std::min<uint64_t>(uint64_t(most), (to - from) * uint64_t(c.blocks) /
                                                                  std::max<uint64_t>(1, c.bits) + kStepBlocks + 64);
    w.at.reserve(share);
    w.dc.reserve(share);
    w.reduced.reserve(share / c.mcu.size() * c.reducedPer);
    Bits bits{c.data.data(), from};
    const size_t per = c.mcu.size();
    std::array<int32_t, 4> sum{};
    size_t phase = 0, past = 0, thrown = 0;
    while (true) {
        const uint64_t start = bits.pos;
        w.after = start;
        if (c.bits - start < 8 && paddedEnd(c, start, c.bits)) {
            w.ended = w.ranOut = true;
            return w;
        }
        if (start >= c.bits) {
            w.ranOut = true;
            break;
        }
        if (int64_t(w.at.size()) >= most)
            break;
        if (start >= to && ++past > kStepBlocks)
            return w;
        const BlockCode& b = c.mcu[phase];
        int diff = 0;
        Reduced reduced;
        if (!(b.reduced ? readReduced(bits, b, diff, reduced) : readBlock(bits, b, diff)) || bits.pos > c.bits) {
            w.ranOut = bits.pos > c.bits || c.bits - bits.pos < 16;
            thrown += w.at.size() + 1;
            if (!inside || w.ranOut || w.at.size() >= kStepBlocks || thrown > kNoiseBlocks || ++from >= to)
                break;
            w.at.clear();
            w.dc.clear();
            w.reduced.clear();
            sum = {};
            bits = Bits{c.data.data(), from};
            phase = 0;
            past = 0;
            continue;
        }
        sum[b.comp] += diff;
        w.at.push_back(uint32_t(start));
        w.dc.push_back(sum[b.comp]);
        if (b.reduced)
            w.reduced.push_back(reduced);
        phase = phase + 1 == per ? 0 : phase + 1;
    }
    w.broke = true;
    return w;
}

// How the scan's data ends.
enum class Ending { Other, EndOfImage, FileEnd };

// Runs in a scan's data that the walks leave to other readings: zero bytes (counting a
// stuffed zero or not) and stuffed bytes in a row, each where its count is above 0.
struct Runs {
    int zeros = 0;
    bool stuffedZeroCounts = false;
    int stuffed = 0;
};

// A restart marker in a scan's data: where the data after it starts, and its number.
struct Restart {
    uint32_t at = 0;
    int number = 0;
};

// The scan's data from `from` to where it ends, stuffed zeros taken out; `stuffed` gets the
// place in it of each byte that was stuffed, `restarts` (when given) its restart markers.
// Other where it ends at a marker other than the end of image, a fill byte or, without
// `restarts`, a restart marker, or holds one of the runs `refused` or kMostCodeBytes.
Ending readCode(ByteReader& in, int64_t from, std::vector<uint8_t>& data, std::vector<uint32_t>& stuffed,
                const Runs& refused, std::vector<Restart>* restarts = nullptr) {
    const int64_t size = in.size();
    data.reserve(std::min(size_t(std::max<int64_t>(0, size - from)), kMostCodeBytes) + kBlockBytes + 8);
    constexpr int64_t kPiece = int64_t(PhotoLimits::kChunk);
    int zeros = 0, pairs = 0;
    for (int64_t q = from; q < size;) {
        const int64_t n = std::min(size - q, kPiece);
        const uint8_t* w = in.window(q, size_t(n));
        const uint8_t *p = w, *e = w + n;
        while (p < e) {
            const uint8_t* ff = static_cast<const uint8_t*>(std::memchr(p, 0xFF, size_t(e - p)));
            const uint8_t* plainEnd = ff ? ff : e;
            if (refused.zeros > 0 && zeroRunEnd(p, plainEnd, refused.zeros, zeros))
                return Ending::Other;
            pairs = plainEnd > p ? 0 : pairs;
            data.insert(data.end(), p, plainEnd);
            if (!ff) {
                p = e;
                break;
            }
            if (ff + 1 == e) {
                if (q + (ff - w) + 1 >= size)
                    return Ending::Other;
                p = ff;  // its follower comes with the next piece
                break;
            }
            if (ff[1] == 0xD9)
                return Ending::EndOfImage;
            if (restarts && ff[1] >= 0xD0 && ff[1] <= 0xD7) {
                restarts->push_back({uint32_t(data.size()), ff[1] - 0xD0});
                zeros = pairs = 0;
                p = ff + 2;
                continue;
            }
            if (ff[1] != 0x00 || (refused.stuffed > 0 && ++pairs >= refused.stuffed))
                return Ending::Other;
            stuffed.push_back(uint32_t(data.size()));
            data.push_back(0xFF);
            zeros = refused.stuffedZeroCounts ? 1 : 0;
            p = ff + 2;
        }
        q += p - w;
        if (data.size() >= kMostCodeBytes)
            return Ending::Other;
    }
    return Ending::FileEnd;
}

// The frame's blocks as the walks read them; false for a frame whose output at an eighth of
// the size the walks cannot give (a component scaled up other than by the 2x2 transform of
// a reduced block, a scan that is not the whole frame).
bool codeOf(const jpeg_decompress_struct& cinfo, bool forLevels, std::array<huffcode::Table, 8>& tables,
            std::array<AcSkip, 4>& skips, Code& c) {
    if (cinfo.progressive_mode || cinfo.arith_code || cinfo.data_precision != 8 ||
        cinfo.comps_in_scan != cinfo.num_components || cinfo.num_components < 1 || cinfo.num_components > 4 ||
        (forLevels && (cinfo.output_components != cinfo.num_components || cinfo.min_DCT_scaled_size != 1)))
        return false;
    const bool interleaved = cinfo.comps_in_scan > 1;
    c.mcusPerRow = std::max<int64_t>(1, cinfo.MCUs_per_row);
    for (int i = 0; i < cinfo.comps_in_scan; ++i) {
        const jpeg_component_info* comp = cinfo.cur_comp_info[i];
        const int h = interleaved ? comp->h_samp_factor : 1, v = interleaved ? comp->v_samp_factor : 1;
        bool reduced = false;
        if (forLevels) {
            if (comp != &cinfo.comp_info[i] || !comp->quant_table || comp->quant_table->quantval[0] > 32767 ||
                cinfo.max_h_samp_factor % comp->h_samp_factor != 0 ||
                cinfo.max_v_samp_factor % comp->v_samp_factor != 0)
                return false;
            // Sampled at half the frame's rate both ways, libjpeg scales it up by its transform
            // (which its upsampling then passes as it is); every other component is one pixel a
            // block, repeated by its upsampling.
            reduced = comp->DCT_scaled_size == 2 && interleaved && comp->h_samp_factor == 1 &&
                      comp->v_samp_factor == 1 && cinfo.max_h_samp_factor == 2 && cinfo.max_v_samp_factor == 2;
            if (comp->DCT_scaled_size != 1 && !reduced)
                return false;
            for (size_t k = 0; k < 64; ++k)
                c.limits[size_t(i)][k] = scanrecovery::coefficientLimit(comp->quant_table->quantval[dqt::kZigZag[k]]);
        }
        huffcode::Table& dc = tables[size_t(i) * 2];
        huffcode::Table& ac = tables[size_t(i) * 2 + 1];
        if (!huffcode::build(dc, cinfo.dc_huff_tbl_ptrs, comp->dc_tbl_no) ||
            !huffcode::build(ac, cinfo.ac_huff_tbl_ptrs, comp->ac_tbl_no))
            return false;
        // Components coded with one AC table (the colour ones, mostly) share its look-up.
        AcSkip* skip = nullptr;
        for (int j = 0; j < i && !skip; ++j)
            if (cinfo.cur_comp_info[j]->ac_tbl_no == comp->ac_tbl_no)
                skip = &skips[size_t(j)];
        if (!skip)
            skip = &skips[size_t(i)];
        // Only a reduced block's values are read.
        skip->need(ac, reduced);
        for (int b = 0; b < h * v; ++b) {
            BlockCode code{&dc, &ac, skip, size_t(i), b == 0};
            if (reduced) {
                code.reduced = true;
                code.quant = comp->quant_table->quantval;
                code.limit = c.limits[size_t(i)].data();
                code.slot = int(c.reducedPer++);
            }
            c.mcu.push_back(code);
            Code::Place place{b % h, b / h, h, v, int64_t(comp->width_in_blocks), int64_t(comp->height_in_blocks)};
            if (!interleaved)
                place = {0, 0, 1, 1, int64_t(cinfo.MCUs_per_row), int64_t(cinfo.MCU_rows_in_scan)};
            c.places.push_back(place);
        }
    }
    c.comps = size_t(cinfo.num_components);
    // A scan of one component has an MCU per block.
    const int64_t mcus = int64_t(cinfo.MCUs_per_row) * cinfo.MCU_rows_in_scan;
    c.blocks = mcus * int64_t(c.mcu.size());
    return mcus > 0 && c.blocks <= kMaxBlocks;
}

// A DC value as the transform to one pixel gives it: an eighth of it scaled by its table
// value, rounded, through libjpeg's range limit (which wraps far beyond the range), as
// eight times its level above mid-grey.
int16_t limitedLevel(int64_t x) {
    x &= 1023;
    const int64_t sample = x < 128 ? x + 128 : x < 512 ? 255 : x < 896 ? 0 : x - 896;
    return int16_t((sample - 128) * 8);
}
int16_t levelOf(int dc, int q) { return limitedLevel((dc * q + 4) >> 3); }

// The level of a block: its DC alone, or for a reduced block the top-left pixel of its 2x2
// transform; false where libjpeg's vector code may give another.
bool blockLevel(const BlockCode& b, int32_t dc, int q, const Reduced* r, int16_t& level) {
    if (!b.reduced) {
        level = levelOf(dc, q);
        return true;
    }
    if (!r || !r->sure)
        return false;
    const int64_t dcq = int64_t(dc) * q;
    const int64_t column = dcq * (int64_t(1) << 15) + r->column + 4096;
    if (!fitsLanes(dcq) || !fitsSums(column))
        return false;
    const int64_t ws = column >> 13;
    const int64_t row = ws * (int64_t(1) << 15) + r->row + (int64_t(1) << 19);
    if (!fitsLanes(ws) || !fitsSums(row))
        return false;
    const int64_t x = row >> 20;
    // Beyond this the plain code's range limit wraps where the vector code's saturates.
    if (x < -512 || x >= 512)
        return false;
    level = limitedLevel(x);
    return true;
}

}  // namespace

int piecesFor(int64_t bytes) {
    const int64_t cores = std::max(1u, std::thread::hardware_concurrency());
    return int(std::clamp<int64_t>(bytes / kMinPiece, 1, std::min<int64_t>(cores, 8)));
}

namespace {

// A scan's code walked in pieces and joined: each walk's blocks [first, last) from where it
// fell into step with the walk before it to where the next one did, and per walk and
// component what its DC sums lack. Holds pointers into itself: made in place, never moved.
struct Split {
    Code c;
    std::array<huffcode::Table, 8> tables;
    std::array<AcSkip, 4> skips;
    Ending ending = Ending::Other;
    std::vector<uint32_t> stuffed;
    std::vector<Walk> walks;
    std::vector<size_t> first, last;
    std::vector<std::array<int32_t, 4>> offset;
    int64_t total = 0;  // blocks joined

    // Where block n of the joined walks starts; where the last one ends for n == total.
    uint64_t blockAt(int64_t n) const {
        for (size_t k = 0; k < walks.size(); ++k) {
            const int64_t here = int64_t(last[k] - first[k]);
            if (n < here)
                return walks[k].at[first[k] + size_t(n)];
            n -= here;
        }
        return walks.back().after;
    }
    // The file position of byte i of the data that starts at `from`, stuffed zeros counted.
    int64_t fileAt(int64_t from, uint64_t i) const {
        return from + int64_t(i) + (std::lower_bound(stuffed.begin(), stuffed.end(), uint32_t(i)) - stuffed.begin());
    }
};

// Joins the walks: false where a walk before the last broke or one does not fall into step
// with the walk before it.
bool joinWalks(Split& s) {
    const Code& c = s.c;
    const std::vector<Walk>& walks = s.walks;
    const size_t count = walks.size(), per = c.mcu.size();
    s.first.assign(count, 0);
    s.last.assign(count, 0);
    s.offset.assign(count, {});
    // The DC sum of the latest block of component comp before block i of a walk; none when
    // none of the walk's blocks from `lowest` on is of it.
    auto latest = [&](const Walk& w, size_t lowest, size_t i, size_t comp, int32_t& dc) {
        for (size_t b = i; b-- > lowest && b + per >= i;)
            if (c.mcu[b % per].comp == comp) {
                dc = w.dc[b];
                return true;
            }
        return false;
    };
    for (size_t k = 0; k < count; ++k) {
        s.last[k] = walks[k].at.size();
        if (walks[k].broke && k + 1 < count)
            return false;
    }
    for (size_t k = 1; k < count; ++k) {
        const Walk& before = walks[k - 1];
        const Walk& w = walks[k];
        if (w.at.empty())
            return false;
        size_t i = size_t(std::lower_bound(before.at.begin() + long(s.first[k - 1]), before.at.end(), w.at.front()) -
                          before.at.begin());
        size_t j = 0;
        bool met = false;
        while (i < before.at.size() && j < w.at.size() && j < kStepBlocks) {
            if (before.at[i] < w.at[j]) {
                ++i;
            } else if (before.at[i] > w.at[j]) {
                ++j;
            } else if (i % per == j % per && i >= s.first[k - 1] + per) {
                met = true;
                break;
            } else {
                ++i;
                ++j;
            }
        }
        if (!met)
            return false;
        s.last[k - 1] = i;
        s.first[k] = j;
        for (size_t comp = 0; comp < c.comps; ++comp) {
            int32_t truth = 0, own = 0;
            if (!latest(before, s.first[k - 1], i, comp, truth))
                return false;
            truth += s.offset[k - 1][comp];
            if (!latest(w, 0, j, comp, own))
                own = 0;
            s.offset[k][comp] = truth - own;
        }
    }
    s.total = 0;
    for (size_t k = 0; k < count; ++k)
        s.total += int64_t(s.last[k] - s.first[k]);
    return true;
}

// What is made of joined walks on the threads that walked them: whether the join gives what
// is asked at all, then piece k's share of the answer (false where it does not).
struct Finish {
    std::function<bool(const Split&)> accept;
    std::function<bool(const Split&, size_t)> piece;
};

// Walks the scan's code from `from` in pieces side by side and joins them, then finishes
// each piece where it was walked; false where a walk breaks before the code's end, one does
// not fall into step with the walk before it, or the finish refuses.
bool walkInPieces(ByteReader& in, int64_t from, const jpeg_decompress_struct& cinfo, int pieces, bool forLevels,
                  const Runs& refused, const Finish* finish, Split& s) {
    Code& c = s.c;
    // Every piece at least a few blocks' worth, so that each walk has room to fall into step;
    // the coded bytes are about the file's bytes after the scan's start.
    constexpr int64_t kLeastPiece = 4096;
    const size_t count = size_t(std::clamp<int64_t>((in.size() - from) / kLeastPiece, 0, std::max(0, pieces)));
    if (count < 2 || cinfo.restart_interval != 0 || !codeOf(cinfo, forLevels, s.tables, s.skips, c))
        return false;
    std::vector<uint64_t> starts(count + 1);
    const int64_t most = c.blocks + int64_t(kStepBlocks) + 1;
    std::vector<Walk>& walks = s.walks;
    walks.resize(count);
    // A walk that cannot have its memory is a piece not read: the decode reads the scan.
    auto walk = [&](size_t k) {
        try {
            walks[k] = walkPiece(c, starts[k], starts[k + 1], k > 0, most);
        } catch (const std::bad_alloc&) {
            walks[k] = Walk();
            walks[k].broke = true;
        }
    };
    // The threads are started while the code is read: they wait for it, then for the join.
    std::promise<bool> read, joined;
    const std::shared_future<bool> go = read.get_future().share(), finishing = joined.get_future().share();
    std::vector<std::promise<void>> walked(count);
    std::vector<std::future<void>> walkedFutures;
    std::vector<char> finished(count, 0);
    std::vector<std::thread> threads;
    // Room for every thread before the first starts: a thread left unjoined by an allocation
    // that failed between them would end the program.
    walkedFutures.reserve(count);
    threads.reserve(count);
    bool started = true;
    for (size_t k = 1; k < count && started; ++k) {
        walkedFutures.push_back(walked[k].get_future());
        started = threadstart::start(threads, [&, k] {
            if (go.get())
                walk(k);
            walked[k].set_value();
            if (finishing.get())
                finished[k] = finish->piece(s, k);
        });
        if (!started)
            walkedFutures.pop_back();  // no thread to be had: the decode reads it alone
    }
    bool fits = false;
    try {
        s.ending = readCode(in, from, c.data, s.stuffed, refused);
        fits = started && s.ending != Ending::Other && c.data.size() < kMostCodeBytes &&
               int64_t(c.data.size()) >= kLeastPiece * int64_t(count);
        if (fits) {
            c.bits = uint64_t(c.data.size()) * 8;
            c.data.resize(c.data.size() + kBlockBytes + 8, 0);
            const uint64_t bytes = c.bits / 8;
            for (size_t k = 0; k <= count; ++k)
                starts[k] = bytes * k / count * 8;
        }
    } catch (const std::bad_alloc&) {
        fits = false;
    }
    read.set_value(fits);
    if (fits)
        walk(0);
    for (std::future<void>& f : walkedFutures)
        f.wait();
    bool ok = false;
    try {
        ok = fits && joinWalks(s) && (!finish || finish->accept(s));
    } catch (const std::bad_alloc&) {
        ok = false;
    }
    joined.set_value(ok && finish);
    if (ok && finish)
        finished[0] = finish->piece(s, 0);
    for (std::thread& t : threads)
        t.join();
    return ok && (!finish || std::all_of(finished.begin(), finished.end(), [](char f) { return f != 0; }));
}

// The levels of a scan with restart markers: its intervals start afresh where their markers
// say, so the pieces are runs of whole intervals, read side by side without a guess.
std::optional<std::vector<int16_t>> levelsByIntervals(ByteReader& in, int64_t from,
                                                      const jpeg_decompress_struct& cinfo, int pieces, int zeroRun) {
    Code c;
    std::array<huffcode::Table, 8> tables;
    std::array<AcSkip, 4> skips;
    std::vector<uint32_t> stuffed;
    std::vector<Restart> restarts;
    if (pieces < 2 || !codeOf(cinfo, true, tables, skips, c) ||
        readCode(in, from, c.data, stuffed, {zeroRun, true, kStuffedRun}, &restarts) != Ending::EndOfImage ||
        c.data.size() >= kMostCodeBytes)
        return std::nullopt;
    const int64_t per = int64_t(c.mcu.size()), mcus = c.blocks / per, interval = cinfo.restart_interval;
    const int64_t intervals = (mcus + interval - 1) / interval;
    // Every interval but the last closed by its marker, numbered as libjpeg expects it.
    if (int64_t(restarts.size()) != intervals - 1)
        return std::nullopt;
    for (size_t n = 0; n < restarts.size(); ++n)
        if (restarts[n].number != int(n % 8))
            return std::nullopt;
    c.bits = uint64_t(c.data.size()) * 8;
    c.data.resize(c.data.size() + kBlockBytes + 8, 0);
    std::array<int, 4> q{}, limit{};
    for (size_t comp = 0; comp < c.comps; ++comp) {
        q[comp] = cinfo.comp_info[comp].quant_table->quantval[0];
        limit[comp] = scanrecovery::coefficientLimit(q[comp]);
    }
    std::vector<int16_t> levels(size_t(mcus) * c.comps);
    // Intervals [first, last): each read from its start with its predictions at zero, its
    // code ending in padding at its marker (the last at the end of image).
    auto read = [&](int64_t first, int64_t last) {
        for (int64_t n = first; n < last; ++n) {
            const uint64_t end = n + 1 < intervals ? uint64_t(restarts[size_t(n)].at) * 8 : c.bits;
            Bits bits{c.data.data(), n > 0 ? uint64_t(restarts[size_t(n - 1)].at) * 8 : 0};
            std::array<int32_t, 4> sum{};
            for (int64_t m = n * interval; m < std::min(mcus, (n + 1) * interval); ++m)
                for (size_t phase = 0; phase < c.mcu.size(); ++phase) {
                    const BlockCode& code = c.mcu[phase];
                    int diff = 0;
                    Reduced reduced;
                    if (!(code.reduced ? readReduced(bits, code, diff, reduced) : readBlock(bits, code, diff)) ||
                        bits.pos > end)
                        return false;
                    const int32_t dc = sum[code.comp] += diff;
                    // A block no encoder writes: the decode places it.
                    if ((dc > limit[code.comp] || dc < -limit[code.comp]) && !c.outside(m, phase))
                        return false;
                    if (code.first &&
                        !blockLevel(code, dc, q[code.comp], &reduced, levels[size_t(m) * c.comps + code.comp]))
                        return false;
                }
            if (!paddedEnd(c, bits.pos, end))
                return false;
        }
        return true;
    };
    const int64_t count = std::min<int64_t>(pieces, intervals);
    std::vector<char> done(size_t(count), 0);
    std::vector<std::thread> threads;
    threads.reserve(size_t(count));  // as in walkInPieces: no allocation between the starts
    bool started = true;
    // No thread to be had: the decode reads it alone.
    for (int64_t k = 1; k < count && started; ++k)
        started = threadstart::start(
            threads, [&, k] { done[size_t(k)] = read(intervals * k / count, intervals * (k + 1) / count); });
    done[0] = started && read(0, intervals / count);
    for (std::thread& t : threads)
        t.join();
    if (!started || !std::all_of(done.begin(), done.end(), [](char d) { return d != 0; }))
        return std::nullopt;
    return levels;
}

// The whole rows of a cut scan with restart markers, read as the engine's walk over a cut
// scan reads it: every interval closed by its marker reads whole, its code ending in the
// byte before the marker; the interval the data ends in reads up to where the code runs out
// (data past the end as zero bits). Runs of whole intervals are read side by side. None
// where the walk would break, or where the data holds other markers or runs `refused`.
std::optional<CutCode> wholeRowsByIntervals(ByteReader& in, int64_t from, const jpeg_decompress_struct& cinfo,
                                            int64_t perRow, int pieces, const Runs& refused) {
    Code c;
    std::array<huffcode::Table, 8> tables;
    std::array<AcSkip, 4> skips;
    std::vector<uint32_t> stuffed;
    std::vector<Restart> restarts;
    if (pieces < 2 || perRow <= 0 || !codeOf(cinfo, false, tables, skips, c))
        return std::nullopt;
    const Ending ending = readCode(in, from, c.data, stuffed, refused, &restarts);
    const int64_t per = int64_t(c.mcu.size()), mcus = c.blocks / per, interval = cinfo.restart_interval;
    const int64_t intervals = (mcus + interval - 1) / interval, closed = int64_t(restarts.size());
    if (ending == Ending::Other || c.data.size() >= kMostCodeBytes || closed >= intervals)
        return std::nullopt;
    for (size_t n = 0; n < restarts.size(); ++n)
        if (restarts[n].number != int(n % 8))
            return std::nullopt;
    c.bits = uint64_t(c.data.size()) * 8;
    c.data.resize(c.data.size() + kBlockBytes + 8, 0);
    // Where each row's code ends, and the MCUs of the interval the data ends in that read whole.
    std::vector<uint64_t> rowEnd(size_t(mcus / perRow));
    int64_t lastRead = 0;
    // Intervals [first, last): false where a closed one does not read whole, or the code of
    // the open one breaks before it runs out.
    auto read = [&](int64_t first, int64_t last) {
        for (int64_t n = first; n < last; ++n) {
            const bool open = n == closed;
            const uint64_t end = open ? c.bits : uint64_t(restarts[size_t(n)].at) * 8;
            Bits bits{c.data.data(), n > 0 ? uint64_t(restarts[size_t(n - 1)].at) * 8 : 0};
            const int64_t stop = std::min(mcus, (n + 1) * interval);
            for (int64_t m = n * interval; m < stop; ++m) {
                for (const BlockCode& code : c.mcu) {
                    int diff = 0;
                    if (!readBlock(bits, code, diff) || bits.pos > end) {
                        if (open && (bits.pos > end || end - bits.pos < 16)) {
                            lastRead = m - n * interval;
                            return true;
                        }
                        return false;
                    }
                }
                if ((m + 1) % perRow == 0)
                    rowEnd[size_t((m + 1) / perRow - 1)] = bits.pos;
            }
            if (open)
                lastRead = stop - n * interval;
            // The rest of the byte is padding, and the marker comes next.
            else if ((bits.pos + 7) / 8 != end / 8)
                return false;
        }
        return true;
    };
    const int64_t count = std::min<int64_t>(pieces, closed + 1);
    std::vector<char> done(size_t(count), 0);
    std::vector<std::thread> threads;
    threads.reserve(size_t(count));  // as in walkInPieces: no allocation between the starts
    bool started = true;
    const int64_t runs = closed + 1;
    // No thread to be had: the engine's walk reads it alone.
    for (int64_t k = 1; k < count && started; ++k)
        started = threadstart::start(threads,
                                     [&, k] { done[size_t(k)] = read(runs * k / count, runs * (k + 1) / count); });
    done[0] = started && read(0, runs / count);
    for (std::thread& t : threads)
        t.join();
    if (!started || !std::all_of(done.begin(), done.end(), [](char d) { return d != 0; }))
        return std::nullopt;
    CutCode cut;
    const int64_t whole = closed * interval + lastRead;
    if (whole >= mcus) {
        cut.whole = true;
        return cut;
    }
    cut.rows = whole / perRow;
    const uint64_t end = cut.rows > 0 ? rowEnd[size_t(cut.rows - 1)] : 0;
    // In the file, past the stuffed bytes and markers before it: a marker at a byte boundary
    // where the code ends is the first byte not kept.
    const uint32_t at = uint32_t(end / 8);
    const auto markersBefore = std::partition_point(restarts.begin(), restarts.end(), [&](const Restart& r) {
        return end % 8 == 0 ? r.at < at : r.at <= at;
    });
    cut.end = from + int64_t(at) + (std::lower_bound(stuffed.begin(), stuffed.end(), at) - stuffed.begin()) +
              2 * (markersBefore - restarts.begin());
    cut.used = int(end % 8);
    return cut;
}

}  // namespace

std::optional<std::vector<int16_t>> levelsInPieces(ByteReader& in, int64_t from, const jpeg_decompress_struct& cinfo,
                                                   int pieces, int zeroRun) {
    if (cinfo.restart_interval != 0)
        return levelsByIntervals(in, from, cinfo, pieces, zeroRun);
    Split s;
    std::array<int, 4> q{}, limit{};
    std::vector<int16_t> levels;
    Finish finish;
    finish.accept = [&](const Split& j) {
        if (j.ending != Ending::EndOfImage || !j.walks.back().ended || j.walks.back().broke || j.total != j.c.blocks)
            return false;
        for (size_t comp = 0; comp < j.c.comps; ++comp) {
            q[comp] = cinfo.comp_info[comp].quant_table->quantval[0];
            limit[comp] = scanrecovery::coefficientLimit(q[comp]);
        }
        levels.assign(size_t(j.c.blocks / int64_t(j.c.mcu.size())) * j.c.comps, 0);
        return true;
    };
    // Each piece's levels go to their own place, the MCU its first block is of known from the
    // blocks the pieces before it hold.
    finish.piece = [&](const Split& j, size_t k) {
        const size_t per = j.c.mcu.size();
        int64_t block = 0;
        for (size_t p = 0; p < k; ++p)
            block += int64_t(j.last[p] - j.first[p]);
        size_t phase = size_t(block % int64_t(per));
        size_t mcu = size_t(block / int64_t(per));
        const Walk& w = j.walks[k];
        for (size_t b = j.first[k]; b < j.last[k]; ++b) {
            const BlockCode& code = j.c.mcu[phase];
            const int32_t dc = w.dc[b] + j.offset[k][code.comp];
            // A block no encoder writes: the decode places it.
            if ((dc > limit[code.comp] || dc < -limit[code.comp]) && !j.c.outside(int64_t(mcu), phase))
                return false;
            if (code.first && !blockLevel(code, dc, q[code.comp], code.reduced ? &w.reduced[j.c.reducedAt(b)] : nullptr,
                                          levels[mcu * j.c.comps + code.comp]))
                return false;
            if (++phase == per) {
                phase = 0;
                ++mcu;
            }
        }
        return true;
    };
    if (!walkInPieces(in, from, cinfo, pieces, true, {zeroRun, true, kStuffedRun}, &finish, s))
        return std::nullopt;
    return levels;
}

std::optional<CutCode> wholeRowsInPieces(ByteReader& in, int64_t from, const jpeg_decompress_struct& cinfo,
                                         int64_t perRow, int pieces, int damageRun) {
    if (cinfo.restart_interval != 0)
        return wholeRowsByIntervals(in, from, cinfo, perRow, pieces, {damageRun, false, damageRun});
    Split s;
    if (perRow <= 0 || !walkInPieces(in, from, cinfo, pieces, false, {damageRun, false, damageRun}, nullptr, s))
        return std::nullopt;
    CutCode cut;
    const int64_t per = int64_t(s.c.mcu.size());
    if (s.total >= s.c.blocks) {
        cut.whole = true;
        return cut;
    }
    // Short of the frame, the last walk has to have stopped where the code ends: a break
    // before it is damage, which other readings place.
    if (!s.walks.back().ranOut)
        return std::nullopt;
    cut.rows = s.total / per / perRow;
    const uint64_t end = s.blockAt(cut.rows * perRow * per);
    cut.end = s.fileAt(from, end / 8);
    cut.used = int(end % 8);
    return cut;
}

}  // namespace scansplit
