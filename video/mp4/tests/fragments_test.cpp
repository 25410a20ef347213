// The reader of fragmented MP4: what a healthy file's fragments list is every packet a
// player reads, and random mutations of real fragmented files (their movie box and first
// fragments) never crash, hang or make it allocate without bound, in the reader or in the
// repair that writes what it read.
#include "tests/support/damage.h"
#include "tests/support/media.h"
#include "tests/support/repair_thread.h"
#include "tests/support/run_tool.h"
#include "video/engine/video_repair_thread.h"
#include "video/mp4/fragments.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <gtest/gtest.h>
#include <cstdint>
#include <random>

using namespace testsupport;

namespace {

TEST(FragmentReader, AWholeFileListsEveryPacket) {
    for (const char* recipe : {"h264_aac_frag.mp4", "h264_aac_frag_moofbase.mp4", "h264_aac_dash.mp4"}) {
        SCOPED_TRACE(recipe);
        const QString path = media(QString::fromLatin1(recipe));
        ASSERT_FALSE(path.isEmpty());
        ByteReader in(path);
        ASSERT_TRUE(fragments::isFragmented(in));
        const fragments::Layout layout = fragments::read(in);
        EXPECT_GT(layout.moofs, 4);
        EXPECT_EQ(0u, layout.damagedBytes);
        EXPECT_FALSE(layout.cut);
        const MediaCounts counts = fragments::listedCounts(in);
        EXPECT_EQ(countPackets(path, QStringLiteral("v")), counts.pictures);
        EXPECT_EQ(countPackets(path, QStringLiteral("a")), counts.soundFrames);
    }
    // A plain MP4 is no fragmented one.
    ByteReader plain(media(QStringLiteral("h264_aac_25fps.mp4")));
    EXPECT_FALSE(fragments::isFragmented(plain));
}

// Writes at random places: random bytes, box sizes and counts of 0, 1 or all ones, a cut.
QByteArray mutate(QByteArray b, std::mt19937& rng) {
    std::uniform_int_distribution<int> kind(0, 3);
    const int edits = 1 + int(rng() % 8);
    for (int e = 0; e < edits && b.size() > 16; ++e) {
        const int at = int(rng() % uint32_t(b.size() - 8));
        switch (kind(rng)) {
        case 0: b[at] = char(rng()); break;
        case 1: {
            static const uint32_t values[] = {0, 1, 8, 0xFFFFFFFFu, 0x7FFFFFFFu, 0x00010000u};
            const uint32_t v = values[rng() % 6];
            for (int k = 0; k < 4; ++k)
                b[at + k] = char(v >> (24 - 8 * k));
            break;
        }
        case 2: std::fill(b.begin() + at, b.begin() + std::min<int>(b.size(), at + int(rng() % 4096)), '\0'); break;
        default: b.truncate(std::max(16, at)); break;
        }
    }
    return b;
}

TEST(FragmentReaderRobustness, MutatedFilesAreReadAndRepairedSafely) {
    constexpr int kRounds = 150;
    const QString dir = QDir(scratchDir()).filePath(QStringLiteral("fragments-fuzz"));
    QDir(dir).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(dir));
    const QString sample = media(QStringLiteral("h264_aac_frag_sibling.mp4"));
    ASSERT_FALSE(sample.isEmpty());
    std::mt19937 rng(20261218);
    for (const char* recipe : {"h264_aac_frag.mp4", "h264_aac_dash.mp4"}) {
        const QByteArray base = readAll(media(QString::fromLatin1(recipe))).left(96 * 1024);
        ASSERT_GT(base.size(), 64 * 1024) << recipe;
        for (int round = 0; round < kRounds; ++round) {
            const QByteArray bytes = mutate(base, rng);
            const QString path = dir + QStringLiteral("/clip.mp4");
            ASSERT_TRUE(writeAll(path, bytes));
            QElapsedTimer clock;
            clock.start();
            {
                ByteReader in(path);
                fragments::isFragmented(in);
                const fragments::Layout layout = fragments::read(in);
                ASSERT_LE(layout.sampleCount(), fragments::kMostSamples);
                for (const auto& [id, track] : layout.tracks)
                    for (const fragments::Sample& s : track.samples)
                        ASSERT_LE(s.offset + int64_t(s.size), in.size()) << recipe << " round " << round;
                fragments::listedCounts(in);
            }
            QVideoRepairThread t;
            prepareFile(t, path);
            t.damagedFile.close();
            bool fragmented = false;
            RepairFragmented(t, path, round % 2 ? sample : QString(), fragmented);
            EXPECT_LT(clock.elapsed(), 60000) << "a hang guard, not a speed test: " << recipe << " round " << round;
            EXPECT_EQ(bytes, readAll(path)) << "the damaged file was written to";
            QFile::remove(t.workFolder + QLatin1Char('/') + t.fileName);
        }
    }
}

// Damage that repeats the fragment's code: every candidate is tried, and the search still
// ends in time.
TEST(FragmentReaderRobustness, RepeatedFragmentCodesEndInTime) {
    QByteArray bytes;
    for (int i = 0; i < 200000; ++i)
        bytes.append(QByteArray("\x00\x00\x10\x00moof\x00\x00\x00\x10mfhd\x00\x00\x00\x00", 24));
    const QString path = QDir(scratchDir()).filePath(QStringLiteral("moof-codes.mp4"));
    ASSERT_TRUE(writeAll(path, bytes));
    QElapsedTimer clock;
    clock.start();
    ByteReader in(path);
    const fragments::Layout layout = fragments::read(in);
    EXPECT_EQ(0, layout.moofs);
    // A search that tried every candidate against every other would run for hours.
    EXPECT_LT(clock.elapsed(), 60000) << "a hang guard, not a speed test";
}

}  // namespace
