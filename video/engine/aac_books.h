#pragma once
// The bit reader and the Huffman codebooks of the AAC raw-data-block parser (adts.cpp).
// The parser walks every sound frame of a recording, so a codeword is looked up by its
// first bits in a table; only the rare longer codewords walk the rest of the book's tree.
#include <QtEndian>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace aac {

struct Code {
    uint8_t length;
    uint32_t code;
    uint8_t signs;    // sign bits that follow (unsigned books), or the scale-factor index
    uint8_t escapes;  // escape sequences that follow (book 11)
};

// The bits of n bytes, most significant first. A read that would pass the end fails: ok()
// turns false, the position goes to the end and the value is 0. Never reads past n bytes.
class BlockBits {
public:
    BlockBits(const uint8_t* b, size_t n) : b_(b), bytes_(n), bits_(n * 8) {}
    bool ok() const { return ok_; }
    size_t used() const { return pos_; }
    // The next 32 bits, zeros past the end; the position stays.
    uint32_t peek32() const {
        const size_t byte = pos_ >> 3;
        uint64_t w = 0;
        if (byte + 8 <= bytes_) {
            w = qFromBigEndian<quint64>(b_ + byte);
        } else {
            for (size_t i = 0; i < 8; ++i)
                w = w << 8 | (byte + i < bytes_ ? b_[byte + i] : 0);
        }
        return uint32_t((w << (pos_ & 7)) >> 32);
    }
    uint32_t read(int n) {  // n: 0 to 32
        if (pos_ + size_t(n) > bits_) {
            ok_ = false;
            pos_ = bits_;
            return 0;
        }
        if (n == 0)
            return 0;
        const uint32_t v = peek32() >> (32 - n);
        pos_ += size_t(n);
        return v;
    }
    void skip(size_t n) {
        if (pos_ + n > bits_) {
            ok_ = false;
            pos_ = bits_;
        } else {
            pos_ += n;
        }
    }
    void align() { skip((8 - (pos_ & 7)) & 7); }

private:
    const uint8_t* b_;
    size_t bytes_;
    size_t bits_;
    size_t pos_ = 0;
    bool ok_ = true;
};

// A codebook as a binary tree (node k's children at 2k and 2k + 1; a child below 0 is the
// leaf of entry -child - 1, 0 no code) and a table of its first kTableBits bits: per
// prefix the entry of a codeword no longer than that, or the tree node the prefix leads to.
class Book {
public:
    static constexpr int kTableBits = 10;

    Book(const Code* codes, size_t count);
    const Code* codes() const { return codes_; }
    size_t size() const { return count_; }

    // The codeword at the reader's position, read past; nullptr when the bits end first
    // or match no codeword.
    const Code* decode(BlockBits& bits) const {
        const uint32_t slot = table_[bits.peek32() >> (32 - kTableBits)];
        if (slot & kSubtree) {
            bits.skip(kTableBits);
            return bits.ok() ? walk(bits, slot >> kIndexShift) : nullptr;
        }
        const uint32_t length = slot & kLengthMask;
        if (length == 0)
            return nullptr;
        bits.skip(length);
        return bits.ok() ? &codes_[slot >> kIndexShift] : nullptr;
    }
    // The same, bit by bit down the tree from node.
    const Code* walk(BlockBits& bits, size_t node = 0) const {
        for (;;) {
            const int32_t next = tree_[2 * node + bits.read(1)];
            if (!bits.ok() || next == 0)
                return nullptr;
            if (next < 0)
                return &codes_[-next - 1];
            node = size_t(next);
        }
    }

private:
    // A slot: the length (at most kTableBits) in its low bits, then the subtree flag, then
    // the entry or node (books hold at most 289 entries).
    static constexpr uint32_t kLengthMask = 0x1F, kSubtree = 0x20, kIndexShift = 6;
    const Code* codes_;
    size_t count_;
    std::vector<int32_t> tree_;
    std::vector<uint16_t> table_;
};

// 0: the scale-factor book; 1 to 11: the spectral books.
const Book& book(int index);

}  // namespace aac
