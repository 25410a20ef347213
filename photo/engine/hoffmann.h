#pragma once
// Recognises a DHT segment as one of the built-in complete segments, so that the writer
// can put intact code values behind a damaged table. Stateless; one per segment.
#include <cstddef>
#include <cstdint>
#include <set>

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

    // The class/id byte a table of this length with damaged counts is taken as: its own
    // where it names a table of the class the rows of its length begin with (DC or AC)
    // that `defined` lacks, else the first such id that `defined` lacks; its own when no
    // row has the length.
    static uint8_t UndefinedClassId(uint8_t own, int length, const std::set<uint8_t>& defined);
    // Adds the class/id bytes of the tables a whole segment (from its 0xFF) defines.
    static void NoteDefined(const uint8_t* segment, size_t size, std::set<uint8_t>& defined);

    // Leading bytes that must equal a row's, for a length and the file's DHT count.
    static int CompareWidth(int length, int dhtSegmentCount);

    static constexpr int kPrefixSize = 29;
    static const uint8_t kNoReplacement[1];
};
