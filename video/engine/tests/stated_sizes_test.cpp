// Lengths and sizes a damaged file states that tell little or nothing: a movi of empty
// dropped-frame chunks, tag times that run back, sizes a pipe or a live writer left open, a
// header zeroed away. The output's length is what it plays, and its mark what it lacks.
#include "tests/support/damage.h"
#include "tests/support/media.h"
#include "tests/support/run_tool.h"
#include "real_file_table.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>

using namespace testsupport;

namespace {

enum class Damage { None, Cut70, Cut90, HeadZeroed };

struct Case {
    const char* recipe;
    Damage damage;
    const char* sample = "";  // "": none
};

// A track's packets that hold something: how many, where they start and end, and the
// longest one's play time (seconds).
struct Track {
    int64_t packets = 0;
    double start = 1e18, end = -1, each = 0;
};

Track trackOf(const MediaListing& m, const QString& kind) {
    Track t;
    const int stream = m.firstOfKind(kind);
    for (const MediaPacket& p : m.packets) {
        if (stream < 0 || p.stream != stream || p.size == 0 || p.ptsTime == QLatin1String("N/A"))
            continue;
        ++t.packets;
        t.start = std::min(t.start, p.ptsTime.toDouble());
        t.end = std::max(t.end, p.ptsTime.toDouble() + p.durationTime.toDouble());
        t.each = std::max(t.each, p.durationTime.toDouble());
    }
    return t;
}

// Each case repaired through the driver: the output's stated length is what its packets play
// (within a picture) and no longer than the recording; its mark counts what it lacks of the
// recording (within a few), or says the cut's amount is unknown and counts no more than it
// lacks; an undamaged file gets no mark; the output decodes without an error line.
TEST(StatedSizes, LengthAndMarkAreWhatTheOutputPlaysAndLacks) {
    constexpr int64_t kFew = 3;
    const Case cases[] = {
        // 100,000 empty dropped-frame chunks: the cut takes only the index behind them.
        {"mpeg4_pcm_empty_chunks.avi", Damage::None},
        {"mpeg4_pcm_empty_chunks.avi", Damage::Cut70},
        // ... and 100,000 more behind the last picture, which the frame count counts too.
        {"mpeg4_pcm_empty_tail.avi", Damage::None},
        {"mpeg4_pcm_empty_tail.avi", Damage::Cut70},
        // Written to a pipe: sizes all ones, stream lengths a placeholder.
        {"divx_pcm_piped.avi", Damage::None},
        {"divx_pcm_piped.avi", Damage::Cut70},
        // Flagged broadcast, its size and durations left over.
        {"wmv2_wmav2_broadcast.wmv", Damage::None},
        {"wmv2_wmav2_broadcast.wmv", Damage::Cut70},
        // A file size of 0; a media data box "to the end".
        {"wmv2_wmav2_no_size.wmv", Damage::Cut70},
        {"h264_aac_mdat_to_end.mp4", Damage::Cut70},
        // Tag times that run back a minute, cut behind the step back.
        {"flv1_long_times_back.flv", Damage::Cut90},
        // Its header zeroed away: the output states the time it plays from its first
        // surviving packet on, not that time added to where the recording began.
        {"wmv2_wmav2_28s.wmv", Damage::HeadZeroed, "wmv2_wmav2_sample.wmv"},
    };
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.recipe) + " damage " + std::to_string(int(c.damage)));
        ++row;
        const QString source = media(c.recipe);
        ASSERT_FALSE(source.isEmpty());
        const QString dir = scratchDir() + QStringLiteral("/sizes-%1").arg(row);
        QDir(dir).removeRecursively();
        QDir().mkpath(dir);
        const QString damaged = dir + "/" + QFileInfo(source).fileName();
        ASSERT_TRUE(QFile::copy(source, damaged));
        QFile::setPermissions(damaged, QFile::ReadOwner | QFile::WriteOwner);
        const int64_t size = QFileInfo(damaged).size();
        if (c.damage == Damage::Cut70) {
            ASSERT_TRUE(truncateFile(damaged, size * 7 / 10));
        } else if (c.damage == Damage::Cut90) {
            ASSERT_TRUE(truncateFile(damaged, size * 9 / 10));
        } else if (c.damage == Damage::HeadZeroed) {
            ASSERT_TRUE(zeroRange(damaged, 0, 64 * 1024));
        }
        const QString sample = *c.sample ? media(c.sample) : QString();
        const realfiles::DriverRun r = realfiles::repairThroughDriver(damaged, sample, dir + "/dest");
        if (c.damage == Damage::None) {
            // Kept or not, as a player sees a change; never marked.
            EXPECT_EQ(0u, r.picturesLeftOut);
            EXPECT_EQ(0u, r.soundFramesLeftOut);
            EXPECT_EQ(0, r.cutAmountUnknown);
            EXPECT_FALSE(r.soundLost);
            if (!r.repaired)
                continue;
        }
        ASSERT_TRUE(r.repaired);
        // Pictures ahead of the first key picture a lost head left are kept, as a remux keeps
        // them: the decoder says so, and nothing else.
        QStringList errors = decodeErrors(r.output).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        if (c.damage == Damage::HeadZeroed)
            errors = errors.filter(QRegularExpression(QStringLiteral("^(?!.*first frame is no keyframe)")));
        EXPECT_EQ("", errors.join(QLatin1Char('\n')).toStdString());
        const MediaListing whole = mediaListing(source), out = mediaListing(r.output);
        const Track wv = trackOf(whole, "v"), wa = trackOf(whole, "a"), ov = trackOf(out, "v"), oa = trackOf(out, "a");
        ASSERT_GT(ov.packets, 0);
        const double unit = std::max(ov.each, 0.001) + 0.001;  // a picture, and a millisecond's rounding
        const double plays = std::max(ov.end, oa.end) - std::min(ov.start, oa.start);
        // The recording's pictures one after another: its times may run back.
        const double recording = std::max(std::max(wv.end, wa.end) - std::min(wv.start, wa.start),
                                          double(wv.packets) * wv.each);
        const double length = duration(r.output);
        EXPECT_LE(std::abs(length - plays), unit) << "states " << length << " s, plays " << plays << " s";
        EXPECT_LE(length, recording + unit) << "of a " << recording << " s recording";
        const auto markIsTrue = [&](const char* what, uint64_t marked, int64_t lacks) {
            SCOPED_TRACE(what);
            if (r.cutAmountUnknown) {
                EXPECT_LE(int64_t(marked), lacks + kFew);
            } else {
                EXPECT_LE(std::abs(int64_t(marked) - lacks), kFew) << "marked " << marked << ", lacks " << lacks;
            }
        };
        markIsTrue("pictures", r.picturesLeftOut, wv.packets - ov.packets);
        markIsTrue("sound frames", r.soundFramesLeftOut, wa.packets - oa.packets);
        // A cut is marked, its amount told or not.
        if (wv.packets > ov.packets + kFew) {
            EXPECT_TRUE(r.picturesLeftOut > 0 || r.cutAmountUnknown > 0);
        }
    }
}

}  // namespace
