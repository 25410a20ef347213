// Which tables count as damaged: never a real one, almost always garbage.
#include "photo/quantization/dqt_health.h"
#include "quantization_test_util.h"
#include "tests/support/damage.h"
#include "tests/support/dqt_forms.h"
#include "tests/support/media.h"

#include <QDirIterator>
#include <gtest/gtest.h>

namespace {

// Runs SegmentNeedsTemplate over sound and damaged segments, since a false alarm would let a
// healthy table be replaced. Tables from the fixtures, from cjpeg at qualities 1 to 100 and from
// the built-in lists must pass. Then cjpeg tables are spoiled in one chosen way, or the segment is
// cut short, and the damage must be noticed. The helper passes the byte count along, which is how
// a cut segment can be told from a whole one.
bool segmentDamaged(const QByteArray& seg) {
    return dqt::SegmentNeedsTemplate(reinterpret_cast<const uint8_t*>(seg.constData()), seg.size());
}

// Every table of every fixture (camera JPEGs, RAW previews, HEIC and video files) and of
// cjpeg at every quality is sound.
TEST(DqtHealth, RealTablesAreSound) {
    int segments = 0;
    QDirIterator it(testsupport::fixture("."), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QByteArray all = testsupport::allDqtBytes(testsupport::readAll(path));
        for (int p = 0; p < all.size();) {
            // The length field is big-endian and counts itself but not the two marker bytes, so a
            // length of 67 means a step of 69 bytes. The casts keep bytes above 127 from turning
            // negative where char is signed.
            const int length = uint8_t(all[p + 2]) << 8 | uint8_t(all[p + 3]);
            EXPECT_FALSE(segmentDamaged(all.mid(p, length + 2))) << path.toStdString() << " segment at " << p;
            p += length + 2;
            ++segments;
        }
    }
    // With no fixtures found the loop above would check nothing and still pass.
    EXPECT_GE(segments, 60) << "fixtures missing under " << testsupport::fixture(".").toStdString();
    for (int q = 1; q <= 100; ++q)
        for (const auto& s : testsupport::dqtSegments(testsupport::cjpegAt(q)))
            EXPECT_FALSE(segmentDamaged(s.bytes)) << "cjpeg quality " << q;
}

TEST(DqtHealth, EveryBuiltInSegmentIsSound) {
    for (const dqt::Family* f : {&dqt::kStandardTables, &dqt::kStandard02, &dqt::kStandardHigher, &dqt::kStandard345,
                                 &dqt::kStandard6To18}) {
        for (int gi = 0; gi < f->groupCount; ++gi) {
            const dqt::Group& g = f->groups[gi];
            for (int i = 0; i < g.pairCount; ++i)
                EXPECT_FALSE(dqt::SegmentNeedsTemplate(g.pairs[i].data(), 134)) << "group " << int(g.first) << " pair " << i + 1;
            for (int i = 0; i < g.tripleCount; ++i)
                EXPECT_FALSE(dqt::SegmentNeedsTemplate(g.triples[i].data(), 199)) << "group " << int(g.first) << " triple " << i + 1;
        }
    }
}

TEST(DqtHealth, DamagedTablesAreNoticed) {
    struct Case {
        const char* what;
        int quality;
        int table;
        void (*damage)(QByteArray& values);
    };
    // A garbage tail replaces the 39 values from index 25, which is kShapeHead, so the head stays
    // intact for comparison. The two zero cases cannot rest on the shape check, which passes over
    // zeros.
    const Case cases[] = {
        {"zero first value", 90, 0, [](QByteArray& v) { v[0] = 0; }},
        {"zero last value", 50, 1, [](QByteArray& v) { v[63] = 0; }},
        {"tail finer than any low frequency", 50, 0, [](QByteArray& v) { v[40] = 1; }},
        {"tail far coarser than the low frequencies", 97, 0, [](QByteArray& v) { v[50] = char(200); }},
        {"garbage tail, fine table", 96, 1, [](QByteArray& v) { v.replace(25, 39, testsupport::garbage(39, 1)); }},
        {"garbage tail, middle table", 75, 0, [](QByteArray& v) { v.replace(25, 39, testsupport::garbage(39, 2)); }},
        {"garbage tail, flat chrominance", 60, 1, [](QByteArray& v) { v.replace(25, 39, testsupport::garbage(39, 60)); }},
        {"garbage tail, coarse table", 10, 0, [](QByteArray& v) { v.replace(25, 39, testsupport::garbage(39, 3)); }},
    };
    for (const Case& c : cases) {
        const auto segs = testsupport::dqtSegments(testsupport::cjpegAt(c.quality));
        ASSERT_EQ(segs.size(), 2u);
        QByteArray seg = segs[size_t(c.table)].bytes;
        // The untouched segment has to be sound first, or the later result would not show that the
        // damage was noticed.
        ASSERT_FALSE(segmentDamaged(seg)) << c.what;
        QByteArray values = seg.mid(5, 64);
        c.damage(values);
        seg.replace(5, 64, values);
        EXPECT_TRUE(segmentDamaged(seg)) << c.what;
    }
}

TEST(DqtHealth, SegmentsCutShortAreDamaged) {
    const QByteArray seg = testsupport::dqtSegments(testsupport::cjpegAt(80))[0].bytes;
    EXPECT_FALSE(segmentDamaged(seg));
    // 40 bytes hold the header, the id and 35 values; the 3 bytes of the next check end inside the
    // length field.
    EXPECT_TRUE(segmentDamaged(seg.left(40)));
    EXPECT_TRUE(segmentDamaged(seg.left(3)));
}

}  // namespace
