#pragma once
// What the boxes of an ISO movie state of themselves, read so that no stated value runs
// past what the file holds: the time scale and duration of a movie header ("mvhd") or a
// media header ("mdhd"), and a box's size as the 32-bit fields of the repair keep it.
// Both headers start alike: version, flags, creation and modification times, time scale,
// duration; version 1 widens the two times and the duration to 64 bits.
#include "common/byte_reader.h"

#include <cstdint>

struct MediaHeaderTimes {
    uint32_t timescale = 0;
    uint64_t duration = 0;
};

// typePos is the position of the box's type field.
MediaHeaderTimes readMediaHeaderTimes(ByteReader& in, int64_t typePos);

// The size of the box whose type field is at typePos: what its header states, a 64-bit
// size included, bounded by the file's end; a size of 0, or one below its own header,
// runs to the file's end. Never more than a 32-bit field holds.
uint32_t boundedBoxSize(ByteReader& in, int64_t typePos);

// Whether the movie box whose type field is at typePos reads whole and names no track: a
// movie header alone, as an editor leaves ahead of the real index. A box the damage broke
// is not one: what tracks it held cannot be told.
bool headerOnlyMovie(ByteReader& in, int64_t typePos);
