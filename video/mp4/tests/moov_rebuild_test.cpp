#include "mp4_test_support.h"
#include "tests/support/run_tool.h"
#include "video/mp4/moov_probe.h"
#include "video/mp4/moov_rebuild.h"

#include <QFile>
#include <cmath>
#include <gtest/gtest.h>

using testsupport::fixture;
using testsupport::media;

namespace {

// Rebuilds a healthy file from the log a perfect scanner would write, with its own moov
// as the sample: what comes out must play like the source.
QString rebuildFromOracle(const QString& healthy, QVideoRepairThread& t) {
    mp4test::prepareFile(t, healthy);
    if (!mp4test::readSample(t, healthy))
        return {};
    mp4test::writeOracleLog(healthy, t.logHandle);
    return mp4test::rebuildFromLog(t);
}

struct OracleCase {
    const char* name;
    bool isFixture;
    // A sample's composition offsets are not carried over, so B-frame video comes out in
    // decode order: ffmpeg then complains about timestamps, not about the pictures.
    bool bFrames = false;
};
std::ostream& operator<<(std::ostream& os, const OracleCase& c) { return os << c.name; }

class OracleRebuild : public ::testing::TestWithParam<OracleCase> {};

TEST_P(OracleRebuild, RebuiltFilePlaysLikeTheSource) {
    const QString source = GetParam().isFixture ? fixture(GetParam().name) : media(GetParam().name);
    QVideoRepairThread t;
    const QString out = rebuildFromOracle(source, t);
    ASSERT_FALSE(out.isEmpty());
    EXPECT_EQ(repairedVideoPaths, QStringList{out});
    QString errors;
    const bool clean = testsupport::decodesCleanly(out, &errors);
    if (GetParam().bFrames) {
        for (const QString& line : errors.split('\n', Qt::SkipEmptyParts))
            EXPECT_TRUE(line.contains("non monotonically increasing dts")) << line.toStdString();
    } else {
        EXPECT_TRUE(clean) << errors.toStdString();
    }
    EXPECT_EQ(testsupport::countFrames(out, "v"), testsupport::countFrames(source, "v"));
    EXPECT_EQ(testsupport::streamValue(out, "v", "width"), testsupport::streamValue(source, "v", "width"));
    EXPECT_EQ(testsupport::streamValue(out, "v", "height"), testsupport::streamValue(source, "v", "height"));
    const testsupport::OracleMovie movie = testsupport::readMovie(source);
    const testsupport::OracleTrack* sound = movie.track("soun");
    if (sound && !sound->samples.isEmpty()) {
        const double srcAudio = testsupport::duration(source, "a");
        const double outAudio = testsupport::duration(out, "a");
        if (sound->codec == "mp4a") {
            // Every AAC frame comes back; the source may hide a few (encoder priming) behind
            // an edit list the rebuild does not have, so compare against its frame count.
            const int samples = sound->samples.size();
            EXPECT_EQ(testsupport::countPackets(out, "a"), samples);
            const double packet = 1024.0 / testsupport::streamValue(source, "a", "sample_rate").toDouble();
            const int sourcePackets = testsupport::countPackets(source, "a");
            EXPECT_NEAR(outAudio, srcAudio + (samples - sourcePackets) * packet, 2.01 * packet) << "audio duration";
        } else {
            EXPECT_NEAR(outAudio, srcAudio, 0.04) << "PCM duration";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Media, OracleRebuild,
                         ::testing::Values(OracleCase{"h264_nob_aac.mp4", false},
                                           OracleCase{"h264_bframes_aac.mp4", false, true},
                                           OracleCase{"h264_pcm_stereo.mov", false},
                                           OracleCase{"video/gopro-hero5-karma.mp4", true, true},
                                           OracleCase{"video/apple-iphone-6-with-gps.mov", true},
                                           OracleCase{"video/with-gps.mp4", true}));

}  // namespace

namespace {

// A damaged file of distinct byte runs and a log over them, with a sample description
// from a real file: the rebuilt tables must put every sample exactly where its bytes
// landed, whatever the interleave. The runs are no AAC, so the sound entry is named AMR,
// whose frames are not parsed.
QString rebuildPattern(QVideoRepairThread& t, const QString& pattern, QByteArray* sourceOut,
                       int frameOutsideFile = -1) {
    const QString sample = media("h264_nob_aac.mp4");
    QByteArray source;
    QVector<testsupport::OracleSample> frames;
    for (int i = 0; i < pattern.size(); ++i) {
        const int size = 100 + 37 * i;
        frames.append({pattern[i] == 'V', uint64_t(source.size()), uint32_t(size)});
        source.append(QByteArray(size, char('a' + i)));
    }
    const QString damaged = testsupport::scratchDir() + "/damaged.mp4";
    testsupport::writeAll(damaged, source);
    mp4test::prepareFile(t, damaged);
    mp4test::openSample(t, sample);
    mp4test::placeOnMvhd(t, sample);
    ReadReferenceParameters(t);
    if (t.mp4.soundStsdCopy.size() >= 24)
        t.mp4.soundStsdCopy.replace(20, 4, "samr");
    for (int i = 0; i < frames.size(); ++i) {
        const auto& f = frames[i];
        const uint64_t offset = i == frameOutsideFile ? uint64_t(source.size()) - 10 : f.offset;
        writeFrameLine(t.logHandle, f.video ? LogLineKind::Video : LogLineKind::Audio, offset, f.size);
    }
    t.logHandle.close();
    outputWritten = false;
    repairedVideoPaths.clear();
    *sourceOut = source;
    return RebuildMoovFromLog(t, t.logFilePath) ? t.workFolder + "/" + t.fileName : QString();
}

TEST(MoovRebuild, ChunkTablesMatchTheRealInterleave) {
    for (const QString pattern : {"VVVVVVVVVV", "VVVAAVVVAAVVV", "VAVVAV", "VVAVV", "AAVV", "VAAVAAV", "AVAVVVAAAV"}) {
        QVideoRepairThread t;
        QByteArray source;
        const QString out = rebuildPattern(t, pattern, &source);
        ASSERT_FALSE(out.isEmpty()) << pattern.toStdString();
        const QByteArray rebuilt = testsupport::readAll(out);
        const testsupport::OracleMovie movie = testsupport::readMovie(out);
        ASSERT_TRUE(movie.ok) << pattern.toStdString();
        int videoLines = 0, audioLines = 0;
        for (QChar c : pattern)
            (c == 'V' ? videoLines : audioLines)++;
        const testsupport::OracleTrack* video = movie.track("vide");
        ASSERT_NE(video, nullptr);
        ASSERT_EQ(video->samples.size(), videoLines) << pattern.toStdString();
        // Each sample's bytes in the output are the bytes of its frame in the source.
        int vi = 0, ai = 0;
        const testsupport::OracleTrack* sound = movie.track("soun");
        for (int i = 0; i < pattern.size(); ++i) {
            const bool isVideo = pattern[i] == 'V';
            const testsupport::OracleSample s = isVideo ? video->samples[vi++] : sound->samples[ai++];
            EXPECT_EQ(rebuilt.mid(int(s.offset), int(s.size)), QByteArray(100 + 37 * i, char('a' + i)))
                << pattern.toStdString() << " line " << i;
        }
        if (audioLines) {
            ASSERT_NE(sound, nullptr);
            EXPECT_EQ(sound->samples.size(), audioLines) << pattern.toStdString();
        }
    }
}

// A logged sound frame lasts as its codec's frame does: 20 ms of AMR (in the track's own
// time scale), 1024 samples of AAC.
TEST(MoovRebuild, SoundFrameDurationFollowsTheSampleEntry) {
    const struct {
        const char* entry;
        uint32_t timescale;
        uint32_t delta;
    } cases[] = {{"samr", 8000, 160}, {"sawb", 16000, 320}};  // AAC's: real frames, in OracleRebuild
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        QVideoRepairThread t;
        const QString damaged = testsupport::scratchDir() + "/damaged.3gp";
        testsupport::writeAll(damaged, QByteArray(4000, 'x'));
        mp4test::prepareFile(t, damaged);
        ASSERT_TRUE(mp4test::readSample(t, media("h264_nob_aac.mp4")));
        t.mp4.soundStsdCopy.replace(20, 4, c.entry);
        t.mp4.soundTimescale = c.timescale;
        for (int i = 0; i < 8; ++i)
            writeFrameLine(t.logHandle, i % 4 == 0 ? LogLineKind::Video : LogLineKind::Audio, uint64_t(i) * 400, 400);
        const QString out = mp4test::rebuildFromLog(t);
        ASSERT_FALSE(out.isEmpty());
        // The sound track's stts follows the video track's: one entry, six frames.
        const QByteArray rebuilt = testsupport::readAll(out);
        const int stts = rebuilt.indexOf("stts", rebuilt.indexOf("stts") + 4);
        ASSERT_GT(stts, 0);
        EXPECT_EQ(rebuilt.mid(stts + 8, 12).toHex().toStdString(),
                  QByteArray::fromHex("0000000100000006").append(char(c.delta >> 24)).append(char(c.delta >> 16))
                      .append(char(c.delta >> 8)).append(char(c.delta)).toHex().toStdString());
    }
}

TEST(MoovRebuild, FrameOutsideTheFileIsLeftOutOfCopyAndTables) {
    QVideoRepairThread t;
    QByteArray source;
    const QString out = rebuildPattern(t, "VVVV", &source, 1);
    ASSERT_FALSE(out.isEmpty());
    const testsupport::OracleMovie movie = testsupport::readMovie(out);
    const testsupport::OracleTrack* video = movie.track("vide");
    ASSERT_EQ(video->samples.size(), 3);
    const QByteArray rebuilt = testsupport::readAll(out);
    EXPECT_EQ(rebuilt.mid(int(video->samples[1].offset), int(video->samples[1].size)), QByteArray(100 + 74, 'c'));
}

TEST(MoovRebuild, KeepsAnIntactFtypAndWritesTheDefaultOtherwise) {
    QVideoRepairThread t;
    QByteArray source;
    const QString out = rebuildPattern(t, "VV", &source);
    EXPECT_TRUE(testsupport::readAll(out).startsWith(QByteArray("\0\0\0\x20" "ftypqt  \x20\x05\x03\x00qt  ", 20)));
    // The mdat follows with a 64-bit size: payload + 16.
    const QByteArray bytes = testsupport::readAll(out);
    EXPECT_EQ(bytes.mid(32, 8), QByteArray("\0\0\0\x01mdat", 8));
    EXPECT_EQ(uint8_t(bytes[47]), uint8_t(100 + 137 + 16));

    QVideoRepairThread real;
    const QString healthy = media("h264_nob_aac.mp4");
    const QString rebuilt = rebuildFromOracle(healthy, real);
    EXPECT_EQ(testsupport::readAll(rebuilt).left(32), testsupport::readAll(healthy).left(32));
}

TEST(MoovRebuild, FailsWithoutFramesOrDescriptionAndLeavesNoFile) {
    QVideoRepairThread t;
    QByteArray source;
    EXPECT_TRUE(rebuildPattern(t, "AA", &source).isEmpty()) << "no video frame";
    EXPECT_FALSE(QFile::exists(t.workFolder + "/" + t.fileName));
    EXPECT_TRUE(repairedVideoPaths.isEmpty());

    QVideoRepairThread s;
    stopFlag = true;
    EXPECT_TRUE(rebuildPattern(s, "VVVV", &source).isEmpty()) << "stopped";
    stopFlag = false;
    EXPECT_FALSE(QFile::exists(s.workFolder + "/" + s.fileName));
    EXPECT_TRUE(repairedVideoPaths.isEmpty());
}

TEST(MoovRebuild, StreamPathOutputIsOnlyRecorded) {
    QVideoRepairThread t;
    mp4test::prepareFile(t, media("h264_nob_aac.mp4"));
    const QString out = t.workFolder + "/" + t.fileName;
    testsupport::writeAll(out, "made by the mux step");
    outputWritten = true;
    repairedVideoPaths.clear();
    EXPECT_TRUE(RebuildMoovFromLog(t, t.logFilePath));
    outputWritten = false;
    EXPECT_EQ(repairedVideoPaths, QStringList{out});
    EXPECT_EQ(testsupport::readAll(out), QByteArray("made by the mux step"));
}

}  // namespace
