#include "photo/state/global_state.h"
#include "photo/engine/hoffmann.h"
#include "photo/engine/hoffmann_tables.h"
#include "tests/support/media.h"

#include <QByteArray>
#include <gtest/gtest.h>
#include <map>
#include <vector>

using hoffmann_tables::kRowCount;
using hoffmann_tables::kRows;
using hoffmann_tables::kSlotCount;
using hoffmann_tables::kSlots;

namespace {

std::vector<uint8_t> rowBytes(int length, int position) {
    for (size_t i = 0; i < kRowCount; ++i)
        if (kRows[i].length == length && kRows[i].position == position)
            return {kRows[i].bytes, kRows[i].bytes + kRows[i].size};
    return {};
}

// Class/id bytes of the tables of a DHT segment; empty when the counts do not fill it exactly.
std::vector<uint8_t> tableIds(const uint8_t* seg, size_t size) {
    std::vector<uint8_t> ids;
    size_t p = 4;
    while (p < size) {
        if (p + 17 > size)
            return {};
        size_t n = 0;
        for (size_t i = 1; i <= 16; ++i)
            n += seg[p + i];
        ids.push_back(seg[p]);
        p += 17 + n;
    }
    return p == size ? ids : std::vector<uint8_t>{};
}

struct Match {
    std::vector<uint8_t> segment;
    int dhtSegmentCount = 2;
    // Runs the matcher as the writer does and returns the replacement (empty: none).
    std::vector<uint8_t> run() {
        gState.dhtSegmentCount = dhtSegmentCount;
        if (dhtSegmentCount == 1)
            Hoffmann::LocateTables(segment.data(), segment.size());
        std::array<uint8_t, Hoffmann::kPrefixSize> prefix{};
        std::copy_n(segment.begin(), std::min(segment.size(), prefix.size()), prefix.begin());
        const int length = segment[2] << 8 | segment[3];
        Hoffmann().MatchTables(prefix.data(), length);
        const auto& r = gState.dhtReplacement;
        return {r.bytes.begin(), r.bytes.begin() + r.length};
    }
};

}  // namespace

TEST(HoffmannTable, EveryRowHasTheLengthOfItsPlace) {
    std::map<int, int> slotRows;
    int total = 0;
    for (size_t i = 0; i < kSlotCount; ++i) {
        slotRows[kSlots[i].length] = kSlots[i].rows;
        total += kSlots[i].rows;
    }
    EXPECT_EQ(total, 140);
    EXPECT_EQ(slotRows.count(195), 0u);
    for (size_t i = 0; i < kRowCount; ++i) {
        const auto& row = kRows[i];
        SCOPED_TRACE(std::to_string(row.length) + "/" + std::to_string(row.position));
        ASSERT_TRUE(slotRows.count(row.length));
        EXPECT_LT(row.position, slotRows[row.length]);
        EXPECT_EQ(row.size, size_t(row.length) + 2);
        EXPECT_EQ(row.bytes[0], 0xFF);
        EXPECT_EQ(row.bytes[1], 0xC4);
        EXPECT_EQ(row.bytes[2] << 8 | row.bytes[3], row.length);
        const std::vector<uint8_t> ids = tableIds(row.bytes, row.size);
        ASSERT_FALSE(ids.empty()) << "counts do not fill the segment";
        const bool tableSet = row.length >= 152 && row.length != 181;
        EXPECT_EQ(ids.size() >= 4, tableSet);
        if (row.length <= 31) {
            EXPECT_EQ(ids[0] >> 4, 0);  // one DC table
        } else if (!tableSet) {
            EXPECT_EQ(ids[0] >> 4, 1);  // one AC table
        }
        if (i > 0) {
            EXPECT_TRUE(kRows[i - 1].length < row.length ||
                        (kRows[i - 1].length == row.length && kRows[i - 1].position < row.position));
        }
    }
}

// cjpeg writes the typical tables one per segment; the 418 rows hold them in three orders.
TEST(HoffmannTable, TypicalTablesMatchTheEncodersSegments) {
    const QByteArray jpeg = testsupport::readAll(testsupport::media("baseline.jpg"));
    std::vector<std::vector<uint8_t>> dhts;
    int p = 2;
    while (p + 4 <= jpeg.size() && uint8_t(jpeg[p + 1]) != 0xDA) {
        const int len = (uint8_t(jpeg[p + 2]) << 8) | uint8_t(jpeg[p + 3]);
        if (uint8_t(jpeg[p + 1]) == 0xC4)
            dhts.emplace_back(jpeg.begin() + p, jpeg.begin() + p + len + 2);
        p += len + 2;
    }
    ASSERT_EQ(dhts.size(), 4u);  // DC 0, AC 0, DC 1, AC 1
    EXPECT_EQ(dhts[0], rowBytes(31, 0));
    EXPECT_EQ(dhts[1], rowBytes(181, 0));
    EXPECT_EQ(dhts[2], rowBytes(31, 1));
    EXPECT_EQ(dhts[3], rowBytes(181, 1));
    auto body = [&](size_t i) { return std::vector<uint8_t>(dhts[i].begin() + 4, dhts[i].end()); };
    auto joined = [&](std::initializer_list<size_t> order) {
        std::vector<uint8_t> s = {0xFF, 0xC4, 0x01, 0xA2};
        for (size_t i : order) {
            const auto b = body(i);
            s.insert(s.end(), b.begin(), b.end());
        }
        return s;
    };
    EXPECT_EQ(rowBytes(418, 0), joined({0, 1, 2, 3}));
    EXPECT_EQ(rowBytes(418, 3), joined({2, 3, 0, 1}));
    EXPECT_EQ(rowBytes(418, 5), joined({0, 2, 1, 3}));
}

TEST(Hoffmann, MatchesByLengthPrefixAndTableHeaders) {
    const std::vector<uint8_t> annexK = rowBytes(418, 0);  // DC 0, AC 0, DC 1, AC 1
    const std::vector<uint8_t> annexKDcFirst = rowBytes(418, 5);  // DC 0, DC 1, AC 0, AC 1
    ASSERT_FALSE(annexK.empty());

    // Several DHT segments: only the first table's header counts, so damage behind it
    // is repaired from row (1), whatever order the file's own tables had.
    Match m{annexKDcFirst, 2};
    for (size_t i = 40; i < 400; i += 7)
        m.segment[i] ^= 0x5A;
    EXPECT_EQ(m.run(), annexK);

    // One DHT segment: the later headers choose the row.
    EXPECT_EQ((Match{annexK, 1}.run()), annexK);
    EXPECT_EQ((Match{annexKDcFirst, 1}.run()), annexKDcFirst);
    Match foreign{annexKDcFirst, 1};
    foreign.segment[33 + 3] ^= 1;  // second table header (at 33) no row has
    EXPECT_TRUE(foreign.run().empty());
    // A header test with a table the writer could not place is no match.
    gState.dhtSegmentCount = 1;
    gState.dhtTableOffsets = {33, 1000, -1};
    std::array<uint8_t, Hoffmann::kPrefixSize> prefix{};
    std::copy_n(annexK.begin(), prefix.size(), prefix.begin());
    Hoffmann().MatchTables(prefix.data(), 418);
    EXPECT_EQ(gState.dhtReplacement.length, 0);

    // One-table rows skip the header test even in a single-segment file.
    EXPECT_EQ((Match{rowBytes(31, 0), 1}.run()), rowBytes(31, 0));

    // Short rows are compared whole; longer ones up to their width.
    std::vector<uint8_t> len25 = rowBytes(25, 0);
    EXPECT_EQ((Match{len25, 2}.run()), len25);
    len25.back() ^= 1;
    EXPECT_TRUE((Match{len25, 2}.run()).empty());
    std::vector<uint8_t> len31 = rowBytes(31, 2);
    len31[22] ^= 1;  // the second code value, inside the 24-byte compare
    EXPECT_TRUE((Match{len31, 2}.run()).empty());
    len31 = rowBytes(31, 2);
    len31[30] ^= 1;  // a code value past the compare: repaired
    EXPECT_EQ((Match{len31, 2}.run()), rowBytes(31, 2));
}

TEST(Hoffmann, LengthsWithoutRowsAndMissesLeaveNoReplacement) {
    const std::vector<uint8_t> k3 = rowBytes(31, 0);
    for (int length : {0, 24, 195, 246, 300, 419, 1022, 65535}) {
        SCOPED_TRACE(length);
        EXPECT_EQ((Match{k3, 2}.run()), k3);  // a match first, so the miss must clear it
        std::vector<uint8_t> seg = k3;
        seg[2] = uint8_t(length >> 8);
        seg[3] = uint8_t(length);
        EXPECT_TRUE((Match{seg, 2}.run()).empty());
        EXPECT_EQ(gState.dhtReplacement.length, 0);
    }
}
