#pragma once
// The multi-picture index (APP2 "MPF") phones write among a photo's leading segments, to
// point at a gain map, a second eye or a preview stored behind the photo: a TIFF structure
// whose entry list gives each picture's size and offset, the offsets counted from the
// index's byte-order mark.
#include "common/byte_reader.h"

#include <cstdint>
#include <vector>

namespace mpfindex {

// One picture of the entry list: its size and offset as the index gives them, and where
// those two fields stand in the file.
struct Entry {
    uint32_t size = 0;
    uint32_t offset = 0;  // from the index's byte-order mark; 0 for the file's own picture
    int64_t sizeField = 0;
    int64_t offsetField = 0;
};

struct Index {
    int64_t segment = -1;  // the APP2 segment's 0xFF; -1 when there is no readable index
    int64_t segmentEnd = -1;
    int64_t base = 0;  // the byte-order mark the offsets count from
    bool little = false;
    std::vector<Entry> entries;
    bool found() const { return segment >= 0; }
};

// The index among the file's leading segments. Only what stands inside its segment is read.
Index read(ByteReader& in);

// Where the pictures the index lists after the file's own one begin, in file order, each
// once; every one lies past the index and inside the file, whatever the index says. Empty
// when the file's leading segments hold no readable index.
std::vector<int64_t> laterPictureStarts(ByteReader& in);

}  // namespace mpfindex
