/*
 * Checks that box headers are read within their parent's bounds, that written boxes state the
 * sizes they hold, and that a scan for box types moves forward even over damaged sizes. The read
 * and scan tests build raw headers by hand, with sizes that may lie, put them in a scratch file
 * and compare the reader's answer with a table. The writing test makes the same nested boxes once
 * in a file and once in memory, expects identical bytes from both, then reads the file back with
 * the header reader.
 */
#include "common/iso_box.h"
#include "common/iso_box_writer.h"
#include "common/output_file.h"
#include "tests/support/builders.h"
#include "tests/support/media.h"

#include <gtest/gtest.h>

using namespace testsupport;

namespace {

// The size field is written as given while the bytes made number 8 + payload, so the two can
// disagree: sized(100, "moov", 12) is 20 bytes claiming 100.
QByteArray sized(uint32_t size, const char* type, int payload) {
    QByteArray b;
    put_u32_be(b, size);
    b.append(type, 4);
    b.append(QByteArray(payload, '\0'));
    return b;
}

// A 32-bit size of 1 says that the real size follows the type in 64 bits, which makes the header
// 16 bytes: large(20, 4) is a whole box.
QByteArray large(uint64_t size, int payload) {
    QByteArray b;
    put_u32_be(b, 1);
    b.append("mdat", 4);
    put_u64_be(b, size);
    b.append(QByteArray(payload, '\0'));
    return b;
}

}  // namespace

TEST(IsoBox, ReadsEveryFormOfHeaderInsideItsParent) {
    struct Case {
        const char* name;
        QByteArray bytes;
        int64_t start, parentEnd;
        // A box larger than this is refused even where its parent holds it, as with 100 bytes
        // against 64.
        uint64_t limit;
        bool ok;
        int64_t header;
        uint64_t size;
        // The size is what the header states, while the end is clamped to the parent: size 100 in
        // a 20-byte parent gives size 100, end 20 and cut. A stated size of 0 takes the parent's
        // end and is not cut.
        int64_t end;
        bool toEnd, cut;
    };
    const Case cases[] = {
        {"32-bit size", make_box("free", QByteArray(8, 'x')) + "trailing", 0, 24, UINT64_MAX, true, 8, 16, 16, false, false},
        {"box after another", "abcd" + make_box("free", "xy"), 4, 14, UINT64_MAX, true, 8, 10, 14, false, false},
        {"64-bit size", large(20, 4) + "more", 0, 24, UINT64_MAX, true, 16, 20, 20, false, false},
        {"size 0 runs to the parent's end", sized(0, "mdat", 20), 0, 14, UINT64_MAX, true, 8, 14, 14, true, false},
        {"size past the parent", sized(100, "moov", 12), 0, 20, UINT64_MAX, true, 8, 100, 20, false, true},
        {"64-bit size past the parent", large(1000, 4), 0, 20, UINT64_MAX, true, 16, 1000, 20, false, true},
        {"size smaller than its header", sized(4, "free", 8), 0, 16, UINT64_MAX, false, 0, 0, 0, false, false},
        {"64-bit size smaller than its header", large(12, 8), 0, 24, UINT64_MAX, false, 0, 0, 0, false, false},
        {"64-bit size beyond any file", large(UINT64_MAX - 3, 8), 0, 24, UINT64_MAX, true, 16, UINT64_MAX - 3, 24, false, true},
        {"size past the limit", sized(100, "moov", 92), 0, 100, 64, false, 0, 0, 0, false, false},
        {"size 0 past the limit", sized(0, "mdat", 92), 0, 100, 64, false, 0, 0, 0, false, false},
        {"header cut by the parent", sized(16, "free", 8), 0, 6, UINT64_MAX, false, 0, 0, 0, false, false},
        {"64-bit header cut by the parent", large(20, 4), 0, 12, UINT64_MAX, false, 0, 0, 0, false, false},
        {"before the file", sized(16, "free", 8), -4, 16, UINT64_MAX, false, 0, 0, 0, false, false},
    };
    for (const Case& c : cases) {
        const QString path = testsupport::scratchDir() + "/box.bin";
        ASSERT_TRUE(testsupport::writeAll(path, c.bytes));
        ByteReader in(path);
        const IsoBox box = readBoxHeader(in, c.start, c.parentEnd, c.limit);
        EXPECT_EQ(box.ok(), c.ok) << c.name;
        // The zeros in a refused case's row are fillers, not expected values.
        if (!c.ok)
            continue;
        EXPECT_EQ(box.start, c.start) << c.name;
        EXPECT_EQ(box.header, c.header) << c.name;
        EXPECT_EQ(box.payload(), c.start + c.header) << c.name;
        EXPECT_EQ(box.size, c.size) << c.name;
        EXPECT_EQ(box.end, c.end) << c.name;
        EXPECT_EQ(box.toEnd, c.toEnd) << c.name;
        EXPECT_EQ(box.cut, c.cut) << c.name;
    }
}

TEST(IsoBox, WrittenBoxesReadBackWithTheSizesTheyHold) {
    const QString path = testsupport::scratchDir() + "/written.bin";
    {
        OutputFile out(path);
        ASSERT_TRUE(out.isOpen());
        const OpenBox mdat = beginBox(out, "mdat", true);
        const OpenBox moov = beginBox(out, "moov");
        ASSERT_TRUE(writeBoxHeader(out, "free", 12));
        out.write("abcd", 4);
        // Inner box first: moov closes at 8 + 12 = 20 bytes, so "xy" falls to mdat, which closes
        // at 16 + 20 + 2 = 38.
        EXPECT_TRUE(endBox(out, moov));
        out.write("xy", 2);
        EXPECT_TRUE(endBox(out, mdat));
        // A 32-bit size cannot state 4 GiB: refused before a byte is written.
        EXPECT_FALSE(writeBoxHeader(out, "free", uint64_t(UINT32_MAX) + 1));
        EXPECT_FALSE(endBox(out, OpenBox{}));
        ASSERT_TRUE(out.close());
    }
    QByteArray expected;
    put_u32_be(expected, 1);
    expected.append("mdat", 4);
    put_u64_be(expected, 38);
    put_u32_be(expected, 20);
    expected.append("moov", 4);
    put_u32_be(expected, 12);
    expected.append("freeabcdxy", 10);
    EXPECT_EQ(testsupport::readAll(path), expected);

    // The same boxes built in memory hold the same bytes.
    BoxBuffer b;
    const OpenBox bufferMdat = b.beginBox("mdat", true);
    const OpenBox bufferMoov = b.beginBox("moov");
    const OpenBox free = b.beginFullBox("free", 0x61, 0x626364);  // "abcd" as version and flags
    EXPECT_TRUE(b.endBox(free));
    EXPECT_TRUE(b.endBox(bufferMoov));
    b.raw("xy", 2);
    EXPECT_TRUE(b.endBox(bufferMdat));
    EXPECT_FALSE(b.endBox(OpenBox{}));
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(b.bytes.data()), int(b.bytes.size())), expected);

    ByteReader in(path);
    const IsoBox outer = readBoxHeader(in, 0, in.size());
    EXPECT_TRUE(outer.ok() && outer.header == 16 && outer.end == 38 && !outer.cut);
    const IsoBox inner = readBoxHeader(in, outer.payload(), outer.end);
    EXPECT_TRUE(inner.ok() && inner.header == 8 && inner.end == 36 && !inner.cut);
}

// A byte scan standing on a box's type steps over the box by its size, a 64-bit one too,
// and never by less than the 8-byte header, whatever the damaged size says.
TEST(IsoBox, ScanStepsOverABoxAndNeverStandsStill) {
    struct Case {
        const char* name;
        QByteArray bytes;
        // Counted from the type, not the box start: the box starts at 4 and its type at 8, so a
        // step of 24 lands at 32, where the next box's type would be.
        uint64_t step;
        // From the type to the payload: 4 for the type alone, 12 when a 64-bit size follows it. A
        // 64-bit size of 12 cannot hold its own 16-byte header, so that case is treated as a plain
        // 8-byte header.
        int64_t toPayload;
    };
    const Case cases[] = {
        {"32-bit size", sized(24, "free", 16), 24, 4},
        {"32-bit size past the file", sized(100, "free", 16), 100, 4},
        {"64-bit size", large(40, 24), 40, 12},
        {"size 0", sized(0, "mdat", 16), 8, 4},
        {"size too small for the header", sized(3, "free", 16), 8, 4},
        {"64-bit size too small for its header", large(12, 8), 8, 4},
        {"64-bit size no file could have", large(UINT64_MAX - 3, 8), 8, 12},
    };
    for (const Case& c : cases) {
        const QString path = testsupport::scratchDir() + "/step.bin";
        ASSERT_TRUE(testsupport::writeAll(path, "abcd" + c.bytes));
        ByteReader in(path);
        EXPECT_EQ(boxScanStep(in, 8), c.step) << c.name;
        EXPECT_EQ(boxTypeToPayload(in, 8), c.toPayload) << c.name;
    }
}
