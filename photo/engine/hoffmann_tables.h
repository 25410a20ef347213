#pragma once
// The built-in DHT segments (generated into hoffmann_tables.cpp by
// tools/gen_hoffmann_tables.py). Rows are sorted by length, then by their place within
// the length; places whose bytes are unknown are absent, so a length may hold fewer rows
// than its slot count.
#include <cstddef>
#include <cstdint>

namespace hoffmann_tables {

struct Row {
    int length;        // the segment's length field
    int position;      // place among the rows of this length, 0 first
    const uint8_t* bytes;  // the whole segment, marker first
    size_t size;       // length + 2
};
struct Slot {
    int length;
    int rows;  // how many rows the full table holds for this length
};

extern const Row kRows[];
extern const size_t kRowCount;
extern const Slot kSlots[];
extern const size_t kSlotCount;

}  // namespace hoffmann_tables
