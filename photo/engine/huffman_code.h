#pragma once
// A scan's Huffman code read by the engine itself, where libjpeg cannot say what it needs:
// where a block begins in the bits, or whether the code is still in step after damage.
#include "photo/quantization/dqt_standard.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>

namespace huffcode {

// Quantized DC values of 8-bit samples, kept so that re-encoded differences fit their code.
constexpr int kMinDc = -1024;
constexpr int kMaxDc = 1023;

// A table in canonical form: the largest code of each length and where its symbols start,
// and the codes of up to kLookBits bits looked up at once.
struct Table {
    static constexpr int kLookBits = 9;
    static constexpr uint16_t kBroken = 0xFFFF;
    std::array<int32_t, 17> maxCode{};
    std::array<int32_t, 17> valOffset{};
    std::array<uint8_t, 256> values{};
    int count = 0;
    // Per kLookBits-bit prefix: length << 8 | symbol; length 0: a longer code, or none;
    // kBroken: a code whose symbol the counts do not hold.
    std::array<uint16_t, 1 << kLookBits> look{};

    // From a table's 16 code counts (bits[1..16]) and its symbols; false when the counts
    // over-fill the code space or name more than 256 symbols, or there is none.
    bool build(const uint8_t* bits, const uint8_t* symbols) {
        int32_t code = 0;
        int p = 0;
        for (int len = 1; len <= 16; ++len) {
            const int n = bits[len];
            valOffset[size_t(len)] = p - code;
            if (p + n > 256 || code + n > (int32_t(1) << len))
                return false;
            code += n;
            p += n;
            maxCode[size_t(len)] = n > 0 ? code - 1 : -1;
            code <<= 1;
        }
        count = p;
        std::memcpy(values.data(), symbols, size_t(count));
        look.fill(0);
        for (uint32_t prefix = 0; prefix < look.size(); ++prefix) {
            int length = 0;
            const int symbol = slow(prefix << (16 - kLookBits), 1, kLookBits, length);
            if (length > 0)
                look[prefix] = symbol >= 0 ? uint16_t(length << 8 | symbol) : kBroken;
        }
        return count > 0;
    }

    // The symbol whose code begins the 16 bits `bits` (first bit highest), and the code's
    // length; -1 when no code does.
    int decode(uint32_t bits, int& length) const {
        const uint16_t hit = look[bits >> (16 - kLookBits)];
        if (hit == kBroken)
            return -1;
        if (hit >> 8) {
            length = hit >> 8;
            return hit & 0xFF;
        }
        return slow(bits, kLookBits + 1, 16, length);
    }

private:
    // length: the code's, also when its symbol is missing; 0 when no code matched.
    int slow(uint32_t bits, int from, int to, int& length) const {
        length = 0;
        for (int len = from; len <= to; ++len) {
            const int32_t code = int32_t(bits >> (16 - len));
            if (code <= maxCode[size_t(len)]) {
                const int32_t at = valOffset[size_t(len)] + code;
                length = len;
                if (at < 0 || at >= count)
                    return -1;
                return values[size_t(at)];
            }
        }
        return -1;
    }
};

// The table `id` of libjpeg's list (dc_huff_tbl_ptrs or ac_huff_tbl_ptrs); false when the
// id is out of range, the file defines no such table, or it does not build.
inline bool build(Table& table, JHUFF_TBL* const* list, int id) {
    const JHUFF_TBL* t = id >= 0 && id < NUM_HUFF_TBLS ? list[id] : nullptr;
    return t && table.build(t->bits, t->huffval);
}

// What an AC code (its run/size symbol rs) does to a block whose next coefficient is k: the
// size of the value after it (0 after a run of sixteen zeros), k moved to that value's place;
// kEndOfBlock, or kNoBlock for a code no baseline block holds (a run past the 63rd
// coefficient, a value above 10 bits, a size-0 code but those two). Every reading of a
// block, fast or not, keeps to this one rule, so that they break at the same code.
constexpr int kEndOfBlock = -1;
constexpr int kNoBlock = -2;
inline int acValueSize(int rs, int& k) {
    const int run = rs >> 4, size = rs & 15;
    if (size == 0 && run != 15)
        return run == 0 ? kEndOfBlock : kNoBlock;
    k += run;
    return k > 63 || size > 10 ? kNoBlock : size;
}

// Reads one block of a sequential scan from `in` (symbol(table), value(size), skip(size)): its DC
// difference onto pred and its AC run-lengths. When out is given, the block's coefficients
// go there in natural order. False on a code no table holds or a block that runs past its
// 64 coefficients.
template <typename Bits>
bool readBlock(Bits& in, const Table& dc, const Table& ac, int& pred, int16_t* out) {
    const int s = in.symbol(dc);
    if (s < 0 || s > 11)
        return false;
    pred = std::clamp(pred + in.value(s), -65536, 65536);
    if (out) {
        std::memset(out, 0, 64 * sizeof(int16_t));
        out[0] = int16_t(std::clamp(pred, kMinDc, kMaxDc));
    }
    for (int k = 1; k < 64;) {
        const int rs = in.symbol(ac);
        if (rs < 0)
            return false;
        const int size = acValueSize(rs, k);
        if (size == kEndOfBlock)
            break;
        if (size < 0)
            return false;
        if (!out)
            in.skip(size);
        else if (size > 0)
            out[dqt::kZigZag[size_t(k)]] = int16_t(in.value(size));
        ++k;
    }
    return true;
}

}  // namespace huffcode
