// How an output is judged as a player meets it: its timing from one bounded packet listing,
// a sample of its pictures bounded by their size, and, through the driver, damaged files
// whose timing or pictures are broken coming back with a sane length or not at all.
#include "video/engine/media_tool.h"

#include "real_file_table.h"
#include "tests/support/damage.h"
#include "tests/support/media.h"
#include "tests/support/run_tool.h"
#include "video/engine/video_limits.h"
#include "video/engine/video_repair_thread.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <cmath>
#include <functional>

using namespace testsupport;

namespace {

// --- Damage as a file's own timing fields carry it

// The length of an EBML number from its first byte (0 where none is marked).
int ebmlLength(uint8_t first) {
    for (int k = 0; k < 8; ++k)
        if (first & (0x80 >> k))
            return k + 1;
    return 0;
}

void putBigEndian(QByteArray& d, int at, int n, uint64_t v) {
    for (int k = n - 1; k >= 0; --k, v >>= 8)
        d[at + k] = char(v & 0xff);
}

uint64_t bigEndian(const QByteArray& d, int at, int n) {
    uint64_t v = 0;
    for (int k = 0; k < n; ++k)
        v = v << 8 | uint8_t(d[at + k]);
    return v;
}

// Every Matroska cluster whose timecode leads it gets the time `to` makes of the old one.
QByteArray clusterTimes(QByteArray d, const std::function<uint64_t(uint64_t)>& to) {
    for (int at = d.indexOf("\x1f\x43\xb6\x75"); at >= 0; at = d.indexOf("\x1f\x43\xb6\x75", at + 4)) {
        const int id = at + 4 + ebmlLength(uint8_t(d[at + 4]));
        if (id + 2 >= d.size() || uint8_t(d[id]) != 0xe7)
            continue;
        const int n = uint8_t(d[id + 1]) & 0x7f;
        putBigEndian(d, id + 2, n, to(bigEndian(d, id + 2, n)));
    }
    return d;
}

QByteArray timecodeScale(QByteArray d, uint64_t scale) {
    const int at = d.indexOf("\x2a\xd7\xb1");
    putBigEndian(d, at + 4, uint8_t(d[at + 3]) & 0x7f, scale);
    return d;
}

// Every FLV tag gets the time `to` makes of its own.
QByteArray tagTimes(QByteArray d, const std::function<uint32_t(uint32_t)>& to) {
    for (int at = 9 + 4; at + 11 <= d.size();) {
        const uint32_t time = uint32_t(bigEndian(d, at + 4, 3)) | uint32_t(uint8_t(d[at + 7])) << 24;
        const uint32_t now = to(time);
        putBigEndian(d, at + 4, 3, now & 0xffffff);
        d[at + 7] = char(now >> 24);
        at += 11 + int(bigEndian(d, at + 1, 3)) + 4;
    }
    return d;
}

const char* const kMkv = "video/lego-robot-h264-aac.mkv";
const char* const kFlv = "video/testsrc-1080p-h264-aac.flv";

struct Crafted {
    const char* what;
    const char* fixture;
    std::function<QByteArray(const QByteArray&)> craft;
    bool broken;
};

const Crafted kCrafted[] = {
    {"Matroska as recorded", kMkv, {}, false},
    {"VP8 whose hidden frames share a time", "video/vp8-vorbis-google-muxer.webm", {}, false},
    {"FLV as recorded", kFlv, {}, false},
    {"cluster timecodes all 0", kMkv, [](const QByteArray& d) { return clusterTimes(d, [](uint64_t) { return 0; }); },
     true},
    {"cluster timecodes running backwards", kMkv,
     [](const QByteArray& d) { return clusterTimes(d, [](uint64_t t) { return t < 6000 ? 6000 - t : 0; }); }, true},
    {"timecode scale 1", kMkv, [](const QByteArray& d) { return timecodeScale(d, 1); }, true},
    {"FLV times running backwards", kFlv,
     [](const QByteArray& d) { return tagTimes(d, [](uint32_t t) { return t < 5000 ? 5000 - t : 0; }); }, true},
};

QString craftedCopy(const Crafted& c, const QString& folder) {
    const QString original = fixture(QString::fromLatin1(c.fixture));
    const QString path = folder + QLatin1Char('/') + QFileInfo(original).fileName();
    const QByteArray bytes = readAll(original);
    EXPECT_FALSE(bytes.isEmpty()) << c.fixture;
    EXPECT_TRUE(writeAll(path, c.craft ? c.craft(bytes) : bytes));
    return path;
}

TEST(OutputJudge, ReadsBrokenTimingAsAPlayerDoes) {
    for (const Crafted& c : kCrafted) {
        SCOPED_TRACE(c.what);
        const QString path = craftedCopy(c, scratchDir());
        const PacketTiming timing = mediaToolReadTiming(path);
        ASSERT_EQ(timing.read, PacketTiming::Read::Done);
        EXPECT_GT(timing.pictures, 0);
        const QString broken = brokenTiming(timing);
        EXPECT_EQ(!broken.isEmpty(), c.broken) << broken.toStdString();
        EXPECT_EQ(!mediaToolOutputFault(path).isEmpty(), c.broken);
    }
}

// A damaged file whose own timing is broken is repaired to one a player meets whole (its
// times rising, its length the recording's) or reported not repaired.
TEST(OutputJudge, BrokenTimingNeverComesBackRepaired) {
    for (const Crafted& c : kCrafted) {
        if (!c.broken)
            continue;
        SCOPED_TRACE(c.what);
        const QString folder = scratchDir() + QStringLiteral("/") + QString::fromLatin1(c.what).replace(' ', '_');
        QDir().mkpath(folder);
        const QString damaged = craftedCopy(c, folder);
        const realfiles::DriverRun r = realfiles::repairThroughDriver(damaged, QString(), folder + "/out");
        EXPECT_EQ(r.statusReports(), 1);
        EXPECT_EQ(r.repaired, QFileInfo::exists(r.output));
        if (!r.repaired)
            continue;
        EXPECT_EQ(brokenTiming(mediaToolReadTiming(r.output)), QString());
        EXPECT_NEAR(duration(r.output), duration(fixture(QString::fromLatin1(c.fixture))), 1.0);
    }
}

// Nothing but H.263 picture starts, repaired with a healthy sample of the same phone: the
// scan may take them for pictures, a player meets none.
TEST(OutputJudge, AFloodOfPictureStartsIsNoRepair) {
    const QString folder = scratchDir() + QStringLiteral("/flood");
    QDir().mkpath(folder);
    const QString damaged = folder + QStringLiteral("/flood.3gp");
    ASSERT_TRUE(writeAll(damaged, QByteArray::fromHex("00008002").repeated(64 * 1024)));
    const realfiles::DriverRun r = realfiles::repairThroughDriver(damaged, media("h263_sample.3gp"), folder + "/out");
    EXPECT_EQ(r.statusReports(), 1);
    EXPECT_FALSE(r.repaired);
    EXPECT_FALSE(QFileInfo::exists(r.output));
}

// The sample costs what its pictures' size allows, however many the file holds; and one
// made of nothing but picture starts that do not decode is no repair.
TEST(OutputJudge, TheSampleIsBoundedByPictureSize) {
    struct Case {
        const char* recipe;
        int64_t pictures;  // the file holds more
    };
    const Case cases[] = {
        {"judge_tiny_long.mkv", VideoLimits::kJudgeMostPictures},
        {"judge_4k_skip.mkv", VideoLimits::kJudgeSamplePixels / (3840 * 2160)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.recipe);
        const QString path = media(QString::fromLatin1(c.recipe));
        ASSERT_GT(countPackets(path), c.pictures);
        const DecodeTally tally = mediaToolDecodeTally(path);
        EXPECT_FALSE(tally.timedOut);
        EXPECT_EQ(tally.sampledPictures, c.pictures);
        EXPECT_EQ(tally.decoded.pictures, c.pictures);
        EXPECT_EQ(tally.errorLines, 0);
        EXPECT_EQ(mediaToolOutputFault(path), QString());
    }
}

}  // namespace
