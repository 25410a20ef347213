#pragma once
// The time scale and duration of a movie header ("mvhd") or a media header ("mdhd").
// Both boxes start alike: version, flags, creation and modification times, time scale,
// duration; version 1 widens the two times and the duration to 64 bits.
#include "common/byte_reader.h"

#include <cstdint>

struct MediaHeaderTimes {
    uint32_t timescale = 0;
    uint64_t duration = 0;
};

// typePos is the position of the box's type field.
MediaHeaderTimes readMediaHeaderTimes(ByteReader& in, int64_t typePos);
