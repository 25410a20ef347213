// What a damaged file's own header and index still tell of its recording, read from files
// damaged at random: a cut AVI and ASF (whose kept chunks and packets pace the bytes a cut
// took), an MP4 whose zeroed head hides the movie box behind its media data, and an AVI whose
// zeroed head took its header list, with its index at its end kept. No reading crashes, hangs
// or believes a pace or count no recording has.
#include "video/engine/indexed_counts.h"
#include "video/engine/stated_length.h"
#include "video/engine/video_limits.h"
#include "video/mp4/movie_counts.h"

#include "tests/support/damage.h"
#include "tests/support/media.h"

#include <QByteArray>
#include <QString>
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>

using namespace testsupport;

namespace {

void putBe32(QByteArray& b, int pos, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b[pos + i] = char(v >> (24 - 8 * i));
}

// Each recipe cut at seven tenths (its header's sizes then run past its end), then damaged
// at random: bytes, size fields, cuts and inserted garbage.
class LengthReaders : public ::testing::TestWithParam<const char*> {};

TEST_P(LengthReaders, SurviveRandomMutations) {
    const QString recipe = QString::fromLatin1(GetParam());
    QByteArray healthy = readAll(media(recipe));
    ASSERT_FALSE(healthy.isEmpty()) << GetParam();
    const bool iso = recipe.endsWith(QLatin1String(".mp4"));
    const bool headLost = iso || recipe == QLatin1String("h264_aac.avi");
    if (headLost)
        healthy.replace(0, 64 * 1024, QByteArray(64 * 1024, '\0'));  // the head zeroed, the index behind kept
    else
        healthy.truncate(healthy.size() * 7 / 10);
    const QString path = scratchDir() + QStringLiteral("/mutated.") + recipe.section(QLatin1Char('.'), -1);
    std::mt19937 rng(20261218);
    for (int round = 0; round < 400; ++round) {
        QByteArray b = healthy;
        const int edits = round == 0 ? 0 : 1 + int(rng() % 8);
        for (int e = 0; e < edits; ++e) {
            const int pos = int(rng() % uint32_t(b.size()));
            switch (rng() % 4) {
            case 0: b[pos] = char(rng()); break;
            case 1: if (pos + 4 <= b.size()) putBe32(b, pos, rng()); break;  // a size field gone wild
            case 2: b.truncate(std::max(pos, 1)); break;
            default: b.insert(pos, garbage(int(rng() % 64), rng())); break;
            }
        }
        ASSERT_TRUE(writeAll(path, b));
        if (iso) {
            const MediaCounts counts = movieIndexedCounts(path);
            EXPECT_LE(counts.pictures, int64_t(VideoLimits::kMostSamples));
            EXPECT_LE(counts.soundFrames, int64_t(VideoLimits::kMostSamples));
            if (round == 0) {
                EXPECT_EQ(counts.pictures, 100) << "the index behind the zeroed head names the recording";
            }
        } else if (headLost) {
            const MediaCounts counts = aviIndexedCounts(path);
            EXPECT_LE(counts.pictures, int64_t(VideoLimits::kAviMostIndexEntries));
            EXPECT_LE(counts.soundFrames, int64_t(VideoLimits::kAviMostIndexEntries));
            if (round == 0) {
                // Its AAC chunks with data, one frame each: three empty ones stood in the head.
                EXPECT_EQ(counts.pictures, 300) << "the index at the end names the recording";
                EXPECT_EQ(counts.soundFrames, 564);
            }
        } else {
            const StatedLength stated = statedLength(path);
            EXPECT_TRUE(stated.bytesASecond == -1 || (std::isfinite(stated.bytesASecond) && stated.bytesASecond > 0));
            if (round == 0) {
                EXPECT_GT(stated.bytesASecond, 0) << "the kept part's chunks or packets pace it";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Files, LengthReaders,
                         ::testing::Values("divx_pcm_short_header.avi", "wmv2_wmav2_short_header.wmv",
                                           "sp_h264_aac_a.mp4", "h264_aac.avi", "flv1_mp3.flv"));

}  // namespace
