#pragma once
// The one writer of ISO base media box headers (MP4, MOV, 3GP, HEIC), on an output file or
// into a buffer in memory. A box is written either with its size known up front, or opened
// with room for its size and closed once its contents are written, when the size field is
// filled in.
#include <cstddef>
#include <cstdint>
#include <vector>

class OutputFile;

// The identity transformation of a movie or track header: 1, 1 and 1 on the diagonal
// (16.16, 16.16 and 2.30 fixed point), big-endian.
inline constexpr uint8_t kUnityMatrix[36] = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1,
                                             0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x40, 0, 0, 0};

// Where an open box starts, and whether it carries a 64-bit size.
struct OpenBox {
    int64_t start = -1;
    bool wide = false;
};

// Writes the header of a box of size bytes in all (header included): a 32-bit size, or,
// when wide, size 1 and a 64-bit size after the type. False when a 32-bit size cannot
// state size, before anything is written, or when the write fails.
bool writeBoxHeader(OutputFile& out, const char* type, uint64_t size, bool wide = false);

// Opens a box at the end of out: its header with the size still 0. wide leaves room for a
// 64-bit size, for a box that may outgrow 4 GiB.
OpenBox beginBox(OutputFile& out, const char* type, bool wide = false);

// Fills in the size of the box, which ends where out now stands. False, leaving the size
// 0, when the box outgrew a 32-bit size or the file could not be patched.
bool endBox(OutputFile& out, OpenBox box);

// Boxes built in memory, for a header that is written whole once all of it is known.
// start of an open box is its offset in bytes.
class BoxBuffer {
public:
    std::vector<uint8_t> bytes;

    OpenBox beginBox(const char* type, bool wide = false);
    // A full box: the header, then its version and 24 bits of flags.
    OpenBox beginFullBox(const char* type, uint8_t version, uint32_t flags);
    // As endBox on a file: the box ends at the end of bytes.
    bool endBox(OpenBox box);

    void raw(const void* data, size_t n);
    void u16(uint16_t v);
    void u32(uint32_t v);
    void u64(uint64_t v);
    void zeros(size_t n) { bytes.insert(bytes.end(), n, 0); }
};
