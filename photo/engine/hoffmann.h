#pragma once
// Recognises a DHT segment as one of the built-in complete segments, so that the writer
// can put intact code values behind a damaged table. Stateless; one per segment.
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

    // Leading bytes that must equal a row's, for a length and the file's DHT count.
    static int CompareWidth(int length, int dhtSegmentCount);

    static constexpr int kPrefixSize = 29;
    static const uint8_t kNoReplacement[1];
};
