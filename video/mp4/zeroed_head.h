#pragma once
// What a zeroed head of a damaged MP4-family file took of its media, measured against a
// sample of the same camera; lost_tail turns the bytes into pictures and sound frames.
#include "common/byte_reader.h"

#include <cstdint>

namespace losttail {

// What a zeroed head of the damaged file took, in an Advance Repair: its leading zeros (up
// to limit), and of them the media's, less what a file of the same camera (the sample)
// holds ahead of its media, a movie box there grown with the recording's length. Both 0
// when the file does not begin with zeros, when the sample tells nothing, or when the
// file's own index survived behind the zeros (its type field at foundMoov) to name the loss.
struct ZeroedHead {
    int64_t zeros = 0;
    int64_t media = 0;
};
ZeroedHead zeroedHead(ByteReader& damaged, int64_t limit, int64_t foundMoov);

}  // namespace losttail
