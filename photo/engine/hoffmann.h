#pragma once
// Recognises a DHT segment as one of the built-in complete segments, so that the writer
// can put intact code values behind a damaged table. Stateless; one per segment.
#include <cstddef>
#include <cstdint>

class Hoffmann {
public:
    Hoffmann() = default;
    virtual ~Hoffmann() = default;

    // `prefix`: the segment's first bytes from its 0xFF, at least kPrefixSize of them
    // (zero-padded past the segment); `length`: its length field, 0 when it ran past the
    // end of the file. Leaves the replacement in gState.dhtReplacement (length 0: none)
    // and returns its buffer, or kNoReplacement.
    const uint8_t* MatchTables(const uint8_t* prefix, int length);

    // For a file whose tables all stand in one DHT segment: the offsets and headers of
    // its second, third and fourth table, into gState.dhtTableOffsets and
    // dhtTablePrefixes. A table whose header would lie past the segment, and every one
    // after it, gets the offset -1, which matches no row.
    static void LocateTables(const uint8_t* segment, size_t size);

    // True when the segment (from its 0xFF, `size` bytes) holds tables whose code counts
    // add up to exactly the values that follow them, filling the segment, with no code
    // space over-full and valid class and id bytes: what a decoder accepts.
    static bool CountsValid(const uint8_t* segment, size_t size);

    // For a segment whose counts are damaged, where the prefix compare can match nothing:
    // the first row of this length whose first table has the segment's class and id. A
    // one-table row of the same class but another id is taken with the segment's id, as
    // the frame and scan refer to it. Leaves the result as MatchTables does.
    const uint8_t* MatchByClass(const uint8_t* segment, int length);

    // Leading bytes that must equal a row's, for a length and the file's DHT count.
    static int CompareWidth(int length, int dhtSegmentCount);

    static constexpr int kPrefixSize = 29;
    static const uint8_t kNoReplacement[1];
};
