// Real recordings cut or zeroed as cards and transfers damage them, repaired through the
// driver: what the output is marked as lacking is what it lacks against the healthy
// recording, pictures and sound frames alike, within a few units or a fifth.
#include "tests/support/damage.h"
#include "tests/support/media.h"
#include "tests/support/run_tool.h"
#include "real_file_table.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <cstdlib>

using namespace testsupport;

namespace {

enum class Harm { Cut50, Cut70, Cut90, MiddleZeroed, HeadZeroed };

struct Row {
    const char* fixture;
    Harm harm;
    bool soundComparable = true;  // the output packs its sound frames as the recording did
};

void PrintTo(const Row& row, std::ostream* os) { *os << row.fixture << " harm " << int(row.harm); }

bool damage(const QString& path, int64_t size, Harm harm) {
    switch (harm) {
    case Harm::Cut50: return truncateFile(path, size / 2);
    case Harm::Cut70: return realfiles::applyDamage(path, size, realfiles::Damage::Cut70);
    case Harm::Cut90: return truncateFile(path, size * 9 / 10);
    case Harm::MiddleZeroed: return realfiles::applyDamage(path, size, realfiles::Damage::MiddleZeroed);
    case Harm::HeadZeroed: return realfiles::applyDamage(path, size, realfiles::Damage::HeadZeroed);
    }
    return false;
}

// A mark within a few units, or a fifth, of the truth.
void expectNear(uint64_t marked, int truth, const char* what) {
    const int allowed = std::max(4, truth / 5);
    EXPECT_LE(std::abs(int(marked) - truth), allowed) << what << ": marked " << marked << ", lacks " << truth;
}

class LeftOutMarks : public ::testing::TestWithParam<Row> {};

TEST_P(LeftOutMarks, CountWhatTheOutputLacks) {
    const Row& row = GetParam();
    const QString original = fixture(QString::fromLatin1(row.fixture));
    ASSERT_TRUE(QFileInfo(original).isFile());
    const QFileInfo info(original);
    const QString dir = QDir(scratchDir()).filePath(QStringLiteral("marks-%1-").arg(int(row.harm)) + info.completeBaseName());
    QDir(dir).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(dir));
    const QString damaged = dir + QLatin1Char('/') + info.fileName();
    ASSERT_TRUE(copyFile(original, damaged));
    QFile::setPermissions(damaged, QFile::ReadOwner | QFile::WriteOwner);
    ASSERT_TRUE(damage(damaged, info.size(), row.harm));

    const realfiles::DriverRun r = realfiles::repairThroughDriver(damaged, QString(), dir + QStringLiteral("/dest"));
    ASSERT_TRUE(r.repaired);
    ASSERT_TRUE(QFileInfo::exists(r.output));
    const int pictures = countPackets(original, QStringLiteral("v")) - countPackets(r.output, QStringLiteral("v"));
    expectNear(r.picturesLeftOut, pictures, "pictures");
    if (row.soundComparable) {
        const int sound = countPackets(original, QStringLiteral("a")) - countPackets(r.output, QStringLiteral("a"));
        expectNear(r.soundFramesLeftOut, sound, "sound frames");
    }
    // Lacking pictures are marked with the time they would have played.
    EXPECT_EQ(r.picturesLeftOut > 0, r.pictureMsLeftOut > 0);
}

INSTANTIATE_TEST_SUITE_P(
    RealRecordings, LeftOutMarks,
    ::testing::Values(
        // Zeroed inside a program or transport stream, an ASF or a WebM whose rebuild counts
        // the units at the damage's edges: the output's time line tells those it held.
        Row{"video/lego-robot-mpeg1-mp2.mpg", Harm::MiddleZeroed}, Row{"video/sample-mpeg2-ps.mpg", Harm::MiddleZeroed},
        Row{"video/sony-ilce-7m3.mts", Harm::MiddleZeroed}, Row{"video/sample-960x540.asf", Harm::MiddleZeroed},
        Row{"video/testsrc2-vp9-opus.webm", Harm::MiddleZeroed}, Row{"video/testsrc2-h264-ac3-5.1.mkv", Harm::MiddleZeroed},
        // A cut FLV whose pictures stop seconds before its sound, which its stated length
        // follows: the size its script tag states bounds the pictures the cut took.
        Row{"video/bbb-480x270-h264-aac.flv", Harm::Cut50}, Row{"video/bbb-480x270-h264-aac.flv", Harm::Cut70},
        Row{"video/bbb-480x270-h264-aac.flv", Harm::Cut90}, Row{"video/testsrc-1080p-h264-aac.flv", Harm::Cut50},
        // Counts that held already.
        Row{"video/apple-iphone-6-with-gps.mov", Harm::MiddleZeroed}, Row{"video/gopro-hero5-karma.mp4", Harm::HeadZeroed},
        Row{"video/bbb-480x270-h264-aac.flv", Harm::MiddleZeroed}, Row{"video/lego-robot-h264-aac.mkv", Harm::Cut50},
        Row{"video/flashmob-h264-vorbis-attachments.mkv", Harm::Cut70}, Row{"video/vp8-vorbis-google-muxer.webm", Harm::Cut90},
        Row{"video/sample-960x540.asf", Harm::Cut70}, Row{"video/testsrc-1080p-h264-aac.flv", Harm::Cut90},
        Row{"video/mjpeg-pcm-100-0306.avi", Harm::Cut50}));

}  // namespace
