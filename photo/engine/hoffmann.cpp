/*
 * Matches a DHT segment against built-in rows sorted by length and copies the chosen row into
 * gState.dhtReplacement. MatchTables compares leading bytes; for a file with one DHT segment it
 * also compares the later table headers that LocateTables left in gState, so LocateTables has to
 * run first. MatchByClass overwrites the same buffer, going by the class/id byte instead.
 * CountsValid, NoteDefined and UndefinedClassId work on their arguments and the rows without
 * touching gState.
 */
#include "photo/engine/hoffmann.h"

#include "photo/state/global_state.h"
#include "photo/engine/hoffmann_tables.h"

#include <algorithm>
#include <cstring>

const uint8_t Hoffmann::kNoReplacement[1] = {0};

// The usual 21 bytes are marker, length field, class/id byte and 16 counts; wider values also
// compare symbols. A segment takes length + 2 bytes, so length 25 with width 27 is compared whole,
// while length 28 leaves its last byte out.
int Hoffmann::CompareWidth(int length, int dhtSegmentCount) {
    switch (length) {
    case 25: return 27;
    case 26: return 28;
    case 27: case 28: case 29: return 29;
    case 30: case 32: return 25;
    case 31: case 181: return 24;
    case 212: return dhtSegmentCount == 1 ? 21 : 24;
    default: return 21;
    }
}

void Hoffmann::LocateTables(const uint8_t* seg, size_t size) {
    // These arrays outlive the call, so without the reset an early return would leave an earlier
    // segment's values in place.
    gState.dhtTableOffsets.fill(-1);
    for (auto& p : gState.dhtTablePrefixes)
        p.fill(0);
    if (size < 21)
        return;
    auto codeCount = [&](size_t header) {
        size_t sum = 0;
        for (size_t i = header + 1; i <= header + 16; ++i)
            sum += seg[i];
        return sum;
    };
    // The first table's header stands at 4 and its symbols start at 21. With 12 symbols, the
    // second table begins at 33.
    size_t offset = 21 + codeCount(4);
    for (size_t t = 0; t < 3; ++t) {
        auto& prefix = gState.dhtTablePrefixes[t];
        if (offset + prefix.size() > size)
            return;
        gState.dhtTableOffsets[t] = int(offset);
        std::copy_n(seg + offset, prefix.size(), prefix.begin());
        offset += 17 + codeCount(offset);
    }
}

namespace {

// Rows holding four or more tables, whose later table headers can be compared.
bool holdsTableSet(int length) { return length >= 152 && length != 181; }

// The file's second to fourth table headers against the row's at the same offsets. An
// offset the writer could not place inside the file's segment (negative) or one past
// the row's end is a difference.
bool laterHeadersMatch(const hoffmann_tables::Row& row) {
    for (size_t i = 0; i < gState.dhtTableOffsets.size(); ++i) {
        const int offset = gState.dhtTableOffsets[i];
        const auto& header = gState.dhtTablePrefixes[i];
        // The sign is tested before the cast, which would turn -1 into a huge offset.
        if (offset < 0 || size_t(offset) + header.size() > row.size)
            return false;
        if (std::memcmp(row.bytes + offset, header.data(), header.size()) != 0)
            return false;
    }
    return true;
}

}  // namespace

const uint8_t* Hoffmann::MatchTables(const uint8_t* prefix, int length) {
    using namespace hoffmann_tables;
    auto& out = gState.dhtReplacement;
    const int count = gState.dhtSegmentCount;
    const int width = CompareWidth(length, count);
    const Row* begin = kRows;
    const Row* end = kRows + kRowCount;
    const Row* row = std::lower_bound(begin, end, length, [](const Row& r, int l) { return r.length < l; });
    for (; row != end && row->length == length; ++row) {
        // The smaller of the two sizes keeps the compare inside a row shorter than the width.
        if (std::memcmp(row->bytes, prefix, size_t(std::min<int>(width, int(row->size)))) != 0)
            continue;
        // Rows can share their first table and differ only in later ones, which the leading bytes
        // do not reach.
        if (count == 1 && holdsTableSet(length) && !laterHeadersMatch(*row))
            continue;
        if (row->size > out.bytes.size())
            continue;
        std::memcpy(out.bytes.data(), row->bytes, row->size);
        out.length = int(row->size);
        return out.bytes.data();
    }
    out.length = 0;
    return kNoReplacement;
}

bool Hoffmann::CountsValid(const uint8_t* seg, size_t size) {
    size_t pos = 4;
    while (pos < size) {
        if (pos + 17 > size)
            return false;
        const uint8_t classId = seg[pos];
        if ((classId >> 4) > 1 || (classId & 0x0F) > 3)
            return false;
        // Codes of each length are numbered on from the shorter ones; a length whose
        // codes run out of its code space makes the table undecodable.
        uint32_t code = 0, values = 0;
        for (int bits = 1; bits <= 16; ++bits) {
            const uint8_t n = seg[pos + size_t(bits)];
            code += n;
            values += n;
            // Equality fails too, which keeps the all-ones code of each length unassigned. One
            // 1-bit code carries 2 into the next length; two 2-bit codes then make 4, and the
            // table is refused.
            if (code >= (uint32_t(1) << bits))
                return false;
            code <<= 1;
        }
        if (values == 0 || values > 256)
            return false;
        pos += 17 + values;
    }
    // Symbols running past the end push pos beyond size, so a truncated last table fails here.
    return pos == size;
}

const uint8_t* Hoffmann::MatchByClass(const uint8_t* segment, int length) {
    using namespace hoffmann_tables;
    auto& out = gState.dhtReplacement;
    out.length = 0;
    const uint8_t classId = segment[4];
    const Row* begin = kRows;
    const Row* end = kRows + kRowCount;
    const Row* first = std::lower_bound(begin, end, length, [](const Row& r, int l) { return r.length < l; });
    const Row* sameClass = nullptr;
    for (const Row* row = first; row != end && row->length == length; ++row) {
        if (row->size > out.bytes.size() || row->size < 5)
            continue;
        if (row->bytes[4] == classId) {
            sameClass = row;
            break;
        }
        // Remembers only the first row of the same class and keeps looping, since a later row with
        // the exact id still replaces it.
        if (!sameClass && !holdsTableSet(length) && (row->bytes[4] >> 4) == (classId >> 4))
            sameClass = row;
    }
    if (!sameClass)
        return kNoReplacement;
    std::memcpy(out.bytes.data(), sameClass->bytes, sameClass->size);
    out.bytes[4] = classId;
    out.length = int(sameClass->size);
    return out.bytes.data();
}

uint8_t Hoffmann::UndefinedClassId(uint8_t own, int length, const std::set<uint8_t>& defined) {
    using namespace hoffmann_tables;
    const Row* end = kRows + kRowCount;
    const Row* row = std::lower_bound(kRows, end, length, [](const Row& r, int l) { return r.length < l; });
    if (row == end || row->length != length || row->size < 5)
        return own;
    // With rows of class 0x10, an own byte of 0x00 and 0x10 already defined, the result is 0x11.
    const uint8_t tableClass = row->bytes[4] & 0xF0;
    if ((own & 0xF0) == tableClass && (own & 0x0F) <= 3 && !defined.count(own))
        return own;
    for (uint8_t id = 0; id <= 3; ++id)
        if (!defined.count(uint8_t(tableClass | id)))
            return uint8_t(tableClass | id);
    return own;
}

void Hoffmann::NoteDefined(const uint8_t* seg, size_t size, std::set<uint8_t>& defined) {
    // Only the 17 header bytes must fit, so a last table with cut-off symbols is still noted.
    for (size_t pos = 4; pos + 17 <= size;) {
        size_t values = 0;
        for (size_t i = 1; i <= 16; ++i)
            values += seg[pos + i];
        defined.insert(seg[pos]);
        pos += 17 + values;
    }
}
