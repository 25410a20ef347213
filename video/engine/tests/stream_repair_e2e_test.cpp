// The whole repair of an MP4 whose moov was lost, as a user runs it: damaged clip and a
// healthy sample of the same camera settings through the driver, the stream path and
// ffmpeg's mux, checked by decoding the result.
#include "tests/support/damage.h"
#include "tests/support/media.h"
#include "tests/support/run_tool.h"
#include "video/engine/video_repair_thread.h"

#include <QFileInfo>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace testsupport;

namespace {

struct Outcome {
    bool reported = false;
    bool repaired = false;
    QString output;
};

// Truncates a copy of the healthy clip just before its moov, as a cut recording leaves it.
QString cutBeforeMoov(const QString& healthy, const QString& name) {
    const QString damaged = scratchDir() + "/" + name;
    EXPECT_TRUE(copyFile(healthy, damaged));
    EXPECT_TRUE(truncateBeforeBox(damaged, "moov"));
    return damaged;
}

// Decoder errors of one stream kind ("v" or "a"), leaving out the timestamp notes ffmpeg
// prints for raw streams with B-frames or a doubled first audio timestamp: those are about
// timing that the mux derives, not about pictures or sound that fail to decode.
QStringList decodeErrors(const QString& path, const QString& kind) {
    const ToolResult r = runTool("ffmpeg", {"-nostdin", "-v", "error", "-i", path, "-map", "0:" + kind + ":0?", "-f",
                                            "null", "-"});
    QStringList errors;
    for (const QString& line : r.err.split('\n', Qt::SkipEmptyParts))
        if (!line.contains("non monotonically increasing dts"))
            errors << line;
    if (r.exitCode != 0)
        errors << QStringLiteral("exit code %1").arg(r.exitCode);
    return errors;
}

Outcome repairWithSample(const QString& damaged, const QString& sample) {
    const QString dest = scratchDir();
    QVideoRepairThread::SetDestinationPath(dest);
    advanceRepairMode = true;
    QVideoRepairThread t;
    QSignalSpy status(&t, &QVideoRepairThread::WriteStatus);
    t.RepairFiles({damaged}, sample);
    advanceRepairMode = false;
    QVideoRepairThread::SetDestinationPath(QString());
    Outcome o;
    o.reported = status.count() == 1;
    if (o.reported)
        o.repaired = status.at(0).at(0).toBool() || status.at(0).at(1).toBool();
    o.output = dest + "/Repaired/" + QFileInfo(damaged).fileName();
    return o;
}

struct E2eCase {
    const char* damaged;
    const char* sample;
    bool audio;
};
std::ostream& operator<<(std::ostream& os, const E2eCase& c) { return os << c.damaged; }

class StreamRepairEndToEnd : public ::testing::TestWithParam<E2eCase> {};

TEST_P(StreamRepairEndToEnd, LostMoovIsRebuiltFromTheSample) {
    const E2eCase& c = GetParam();
    const QString healthy = media(c.damaged);
    const QString damaged = cutBeforeMoov(healthy, QStringLiteral("clip.mp4"));
    const QByteArray sampleHash = fileHash(media(c.sample));
    const Outcome o = repairWithSample(damaged, media(c.sample));
    ASSERT_TRUE(o.reported);
    ASSERT_TRUE(o.repaired);
    ASSERT_TRUE(QFileInfo(o.output).size() > 0);
    EXPECT_EQ(fileHash(media(c.sample)), sampleHash) << "the sample is never written";

    EXPECT_EQ(decodeErrors(o.output, "v"), QStringList());
    EXPECT_EQ(decodeErrors(o.output, "a"), QStringList());
    const int sourceFrames = countFrames(healthy, "v");
    const int frames = countFrames(o.output, "v");
    EXPECT_GE(frames * 100, sourceFrames * 95) << frames << " of " << sourceFrames;
    EXPECT_NEAR(duration(o.output), duration(healthy), 1.0);
    if (c.audio) {
        EXPECT_GT(countPackets(o.output, "a"), 0) << "sound present";
    }
}

INSTANTIATE_TEST_SUITE_P(Clips, StreamRepairEndToEnd,
                         ::testing::Values(E2eCase{"sp_h264_aac_a.mp4", "sp_h264_aac_b.mp4", true},
                                           E2eCase{"sp_h264_aud_a.mp4", "sp_h264_aud_b.mp4", true},
                                           E2eCase{"sp_hevc_aac_a.mp4", "sp_hevc_aac_b.mp4", true},
                                           E2eCase{"sp_h264_only_a.mp4", "sp_h264_only_b.mp4", false}));

TEST(StreamRepairEndToEnd, CameraClipWithASampleCutFromItsOwnHealthyCopy) {
    const QString healthy = fixture("video/gopro-hero5-karma.mp4");
    const QString sample = scratchDir() + "/sample.mp4";
    ASSERT_EQ(runTool("ffmpeg", {"-v", "error", "-nostdin", "-i", healthy, "-map", "0:v:0", "-map", "0:a:0", "-c",
                                 "copy", "-t", "4", sample})
                  .exitCode,
              0);
    const QString damaged = cutBeforeMoov(healthy, QStringLiteral("GOPR0001.MP4"));
    const Outcome o = repairWithSample(damaged, sample);
    ASSERT_TRUE(o.reported);
    ASSERT_TRUE(o.repaired);
    EXPECT_EQ(decodeErrors(o.output, "v"), QStringList());
    // The camera puts 16-byte telemetry records between its sound frames: none may stay
    // stuck to a frame.
    EXPECT_EQ(decodeErrors(o.output, "a"), QStringList());
    const int frames = countFrames(o.output, "v");
    std::printf("camera clip: %d of %d video frames, %d of %d sound packets\n", frames, countFrames(healthy, "v"),
                countPackets(o.output, "a"), countPackets(healthy, "a"));
    RecordProperty("frames", frames);
    EXPECT_GE(frames * 100, countFrames(healthy, "v") * 95);
}

TEST(StreamRepairEndToEnd, HevcSampleUnderOneSecondDoesNotBreakTheRepair) {
    const QString damaged = cutBeforeMoov(media("sp_hevc_aac_a.mp4"), QStringLiteral("short.mp4"));
    const Outcome o = repairWithSample(damaged, media("sp_hevc_short_b.mp4"));
    EXPECT_TRUE(o.reported);
    if (o.repaired) {
        EXPECT_EQ(decodeErrors(o.output, "v"), QStringList());
    }
}

}  // namespace
