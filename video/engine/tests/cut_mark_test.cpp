// Cut files whose length nothing in them states: the repair keeps what survives and marks
// it as cut, with what the output lacks where the other track's clock tells it, and never
// marks a whole file.
#include "tests/support/damage.h"
#include "tests/support/media.h"
#include "tests/support/run_tool.h"
#include "real_file_table.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <algorithm>

using namespace testsupport;

namespace {

realfiles::DriverRun repairCopy(const QString& source, const QString& name, int64_t keep = -1) {
    const QString dir = scratchDir() + "/cut-" + QFileInfo(name).completeBaseName();
    QDir(dir).removeRecursively();
    QDir().mkpath(dir);
    const QString damaged = dir + "/" + name;
    if (!QFile::copy(source, damaged))
        return {};
    QFile::setPermissions(damaged, QFile::ReadOwner | QFile::WriteOwner);
    if (keep >= 0 && !truncateFile(damaged, keep))
        return {};
    return realfiles::repairThroughDriver(damaged, QString(), dir + "/dest");
}

// Where the last packet of the first stream of a kind ends, in seconds (-1: none).
double lastEnd(const MediaListing& m, const QString& kind) {
    const int stream = m.firstOfKind(kind);
    double end = -1;
    for (const MediaPacket& p : m.packets)
        if (p.stream == stream)
            end = std::max(end, p.ptsTime.toDouble() + p.durationTime.toDouble());
    return end;
}

// A whole file of any container, its length stated or not, is no cut.
TEST(CutMark, WholeFilesAreNotMarkedCut) {
    for (const char* recipe : {"vp9_opus_live.webm", "h264_aac_ffmpeg.mkv", "h264_aac_no_duration.flv",
                               "h264_aac.flv", "h264_aac.avi", "wmv2_wmav2.wmv", "h264_ac3.ts", "mpeg2_ps.mpg"}) {
        SCOPED_TRACE(recipe);
        const QString source = media(recipe);
        ASSERT_FALSE(source.isEmpty());
        const realfiles::DriverRun r = repairCopy(source, QString("whole-") + recipe);
        EXPECT_EQ(0, r.cutAmountUnknown);
        if (r.repaired) {
            EXPECT_EQ(0u, r.picturesLeftOut);
            EXPECT_EQ(0u, r.soundFramesLeftOut);
        }
    }
}

// Cut at 70 % where nothing states the length: kept, and never left unmarked. A browser's
// recording, whose tracks end together, tells nothing of what the cut took.
TEST(CutMark, CutWithNoStatedLengthIsKeptAndMarked) {
    struct Case {
        const char* recipe;
        bool tracksEndTogether;  // no count can be told: the mark is "amount unknown" alone
    };
    for (const Case& c : {Case{"vp9_opus_live.webm", true}, Case{"h264_aac_no_duration.flv", false}}) {
        SCOPED_TRACE(c.recipe);
        const QString source = media(c.recipe);
        ASSERT_FALSE(source.isEmpty());
        const realfiles::DriverRun r = repairCopy(source, QString("cut-") + c.recipe, QFileInfo(source).size() * 7 / 10);
        ASSERT_TRUE(r.repaired);
        EXPECT_TRUE(QFileInfo::exists(r.output));
        EXPECT_EQ(1, r.cutAmountUnknown);
        EXPECT_TRUE(r.cutBeforeStatus);
        EXPECT_EQ("", decodeErrors(r.output));
        if (c.tracksEndTogether) {
            EXPECT_EQ(0u, r.picturesLeftOut);
            EXPECT_EQ(0u, r.soundFramesLeftOut);
        }
    }
}

// Pictures that stop while the sound runs on to the cut: the pictures lack what the sound
// spans beyond them, counted at their own pace, against the recording's own pictures there.
TEST(CutMark, SoundRunningPastThePicturesCountsThePicturesLacking) {
    const QString recording = media("vp9_opus_live.webm");
    const QString stalled = media("vp9_opus_live_stalled.webm");
    ASSERT_FALSE(recording.isEmpty());
    ASSERT_FALSE(stalled.isEmpty());
    // Inside the sound that follows the last picture, a few tenths of a second before its end.
    const realfiles::DriverRun r = repairCopy(stalled, "stalled-cut.webm", QFileInfo(stalled).size() - 4001);
    ASSERT_TRUE(r.repaired);
    // The sound was cut too: how much of it is gone nothing tells.
    EXPECT_EQ(1, r.cutAmountUnknown);
    const MediaListing out = mediaListing(r.output);
    const double picturesEnd = lastEnd(out, "v"), soundEnd = lastEnd(out, "a");
    ASSERT_GT(soundEnd, picturesEnd + 0.5);
    const MediaListing whole = mediaListing(recording);
    const int video = whole.firstOfKind("v");
    int64_t truth = 0;
    for (const MediaPacket& p : whole.packets)
        truth += p.stream == video && p.ptsTime.toDouble() >= picturesEnd - 0.001 && p.ptsTime.toDouble() < soundEnd;
    ASSERT_GT(truth, 10);
    EXPECT_LE(std::abs(int64_t(r.picturesLeftOut) - truth), 1) << "marked " << r.picturesLeftOut << ", lacks " << truth;
    EXPECT_EQ(0u, r.soundFramesLeftOut);
}

// A live recorder's WebM whose index stands in front of the clusters: a cut takes its
// Duration's place and its Segment's size (both gone, as such a recorder leaves them), but
// the cues name how far the recording ran, and the pictures lacking up to the last one
// named are counted. The whole file is no cut.
TEST(CutMark, CuesInFrontCountWhatACutTook) {
    const QString source = media("vp9_opus_cues_front.webm");
    ASSERT_FALSE(source.isEmpty());
    QByteArray bytes = readAll(source);
    const int duration = bytes.indexOf(QByteArray("\x44\x89\x88", 3));
    const int segment = bytes.indexOf(QByteArray("\x18\x53\x80\x67\x01", 5));
    ASSERT_GT(duration, 0);
    ASSERT_GT(segment, 0);
    bytes.replace(duration, 11, QByteArray("\xEC\x89", 2) + QByteArray(9, '\0'));  // a Void in its place
    bytes.replace(segment + 5, 7, QByteArray(7, '\xFF'));                          // size unknown
    const QString live = scratchDir() + "/cues-front-live.webm";
    ASSERT_TRUE(writeAll(live, bytes));

    const realfiles::DriverRun whole = repairCopy(live, "cues-whole.webm");
    EXPECT_EQ(0, whole.cutAmountUnknown);
    EXPECT_EQ(0u, whole.picturesLeftOut);

    const realfiles::DriverRun r = repairCopy(live, "cues-cut.webm", bytes.size() * 7 / 10);
    ASSERT_TRUE(r.repaired);
    EXPECT_EQ(0, r.cutAmountUnknown);
    const double picturesEnd = lastEnd(mediaListing(r.output), "v");
    const MediaListing recording = mediaListing(source);
    const int video = recording.firstOfKind("v");
    double lastKey = 0;
    for (const MediaPacket& p : recording.packets)
        if (p.stream == video && p.flags.startsWith('K'))
            lastKey = std::max(lastKey, p.ptsTime.toDouble());
    int64_t named = 0;  // the recording's pictures from the output's end up to the last cue
    for (const MediaPacket& p : recording.packets)
        named += p.stream == video && p.ptsTime.toDouble() >= picturesEnd - 0.001 && p.ptsTime.toDouble() <= lastKey + 0.001;
    ASSERT_GT(named, 10);
    EXPECT_LE(std::abs(int64_t(r.picturesLeftOut) - named), 1) << "marked " << r.picturesLeftOut << ", named " << named;
}

}  // namespace
