/*
 * Runs the steps that mux raw streams or remux a whole file with real ffmpeg, and checks what they
 * leave on disk. The steps take their settings from global values and a thread object, so a
 * fixture resets the globals and replaces the fallback scanner with a fake that records its call.
 * A test sets the file name, stages the raw streams, calls one step directly, then judges the
 * output, the leftover work files and whether the scanner was reached. Plain tests without the
 * fixture cover the frame rate, the frame counts, the decode check and the muxer name.
 */
#include "video/engine/media_tool.h"
#include "video/engine/media_reader.h"

#include "tests/support/damage.h"
#include "tests/support/media.h"
#include "tests/support/run_tool.h"
#include "tests/support/video_stop_reset.h"
#include "common/output_file.h"
#include "video/engine/video_repair_thread.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <chrono>
#include <functional>
#include <cmath>
#include <thread>

namespace {

using testsupport::media;

// One picture at 25 per second, 0.04 s: how far a video's duration may be off in the mux tests.
constexpr double kFrame = 1.0 / 25;
// The inputs a mux step has to clear away, in both codecs' names, so one list serves H.264 and
// HEVC runs.
const char* const kWorkFileNames[] = {"video.h264",    "video.hevc",          "audio.aac",
                                      "videotext.txt", "audio.txt",           "VideoUNIQUEfile.txt",
                                      "AudioUNIQUEfile.txt"};

// Asks ffprobe what the content is, whatever the extension says. For the MP4 family it answers
// with one list of names (mov,mp4,m4a and so on), so callers look for a name inside the answer
// instead of comparing the whole.
QString formatName(const QString& path) {
    return testsupport::runTool(QStringLiteral("ffprobe"), {"-v", "error", "-show_entries", "format=format_name", "-of",
                                                            "default=noprint_wrappers=1:nokey=1", path})
        .out.trimmed();
}

// A missing box has a negative offset and makes the answer false, so a file without an index
// cannot pass as one with its index first.
bool moovBeforeMdat(const QString& path) {
    const auto moov = testsupport::findTopLevelBox(path, "moov");
    const auto mdat = testsupport::findTopLevelBox(path, "mdat");
    return moov.offset >= 0 && mdat.offset >= 0 && moov.offset < mdat.offset;
}

// Engine values the steps read and write, reset so tests do not leak into each other.
class MediaToolStep : public ::testing::Test {
protected:
    // The steps work on process-wide values, so these must be set before each test; a test that
    // needs a sample's rate or a sound track sets it afterwards.
    void SetUp() override {
        stopFlag = false;
        outputWritten = false;
        mediaToolPathUsed = false;
        mediaToolRunning = false;
        audioTrackPresent = false;
        damagedFileName.clear();
        movieTimescale = movieDuration = videoSampleCount = 0;
        // A blank in the work root: every path must reach the tool whole.
        root = testsupport::scratchDir() + QStringLiteral("/work root");
        // Creates the root and the folder in it in one call; the outputs are expected in that
        // inner folder.
        QDir().mkpath(root + QStringLiteral("/Repaired"));
        workRootPath = root;
        work = root + QStringLiteral("/Repaired");
        sourceDir = testsupport::scratchDir();
        // Stands in for the scanner. It notes the state at the moment of the call, because the
        // work files and the running flag have to be settled before the scanner starts, not merely
        // by the time the step returns. Its true is what a step that falls back may pass on.
        thread.handlers.tool.ScanMdatSamples = [this](QVideoRepairThread&, const QString& path) {
            scannedPath = path;
            workFilesLeftAtScan = remainingWorkFiles();
            toolMarkedRunningAtScan = mediaToolRunning;
            return true;
        };
    }
    // A test may end with the stop still raised, as the long-run test does; left so, it would
    // reach whatever runs next in this process.
    void TearDown() override { stopFlag = false; }

    // The raw streams and signature lists as the stream extraction leaves them.
    void stageStreams(bool hevc, bool withAudio, int videoBytes = -1) {
        // A failed ASSERT in here leaves only this helper: the test is marked as failed but
        // carries on with what was staged so far.
        const QString name = hevc ? QStringLiteral("video.hevc") : QStringLiteral("video.h264");
        videoPath = work + QLatin1Char('/') + name;
        ASSERT_TRUE(testsupport::copyFile(media(hevc ? "mt-clip-25fps.hevc" : "mt-clip-25fps.h264"), videoPath));
        // -1 keeps the whole clip, while 0 is a real size and empties the file.
        if (videoBytes >= 0) {
            ASSERT_TRUE(testsupport::truncateFile(videoPath, videoBytes));
        }
        audioPath = work + QStringLiteral("/audio.aac");
        if (withAudio) {
            ASSERT_TRUE(testsupport::copyFile(media("mt-clip-25fps.aac"), audioPath));
        }
        // The sound lists are written even when there is no sound stream, so a video-only step has
        // them to clear away too.
        for (const char* list : {"videotext.txt", "audio.txt", "VideoUNIQUEfile.txt", "AudioUNIQUEfile.txt"})
            ASSERT_TRUE(testsupport::writeAll(work + QLatin1Char('/') + QLatin1String(list), "sig"));
        // Built from the thread's file name, so a test must set that before staging. No file is
        // created at this path here.
        damagedPath = sourceDir + QStringLiteral("/") + thread.fileName;
    }

    // An empty list means the clean-up is complete; otherwise the names left show up in the
    // failure message.
    QStringList remainingWorkFiles() const {
        QStringList left;
        for (const char* name : kWorkFileNames)
            if (QFileInfo::exists(work + QLatin1Char('/') + QLatin1String(name)))
                left << QLatin1String(name);
        return left;
    }

    // Never started in these tests: the steps run on the test's own thread and use this object for
    // its name, handlers and stream state.
    QVideoRepairThread thread;
    QString root, work, sourceDir, videoPath, audioPath, damagedPath;
    QString scannedPath;
    QStringList workFilesLeftAtScan;
    // Starts as true so that a check for false can pass only after the fake scanner ran and saw
    // the flag down.
    bool toolMarkedRunningAtScan = true;
};

}  // namespace

// The rate is samples × timescale / duration, reduced: 300 × 1000 / 10010 gives 30000/1001, and
// 251 × 1000 / 10000 gives 251/10. Whole seconds would turn 327 samples in 10.9 s into 327 / 10 =
// 32 instead of 30. An empty string means no usable rate.
TEST(MediaToolRate, ExactRationalFromTheSampleOrNone) {
    struct Case {
        uint32_t samples, duration, timescale;
        const char* rate;
    };
    const Case cases[] = {
        {1800, 60000, 1000, "30"},
        {327, 10900, 1000, "30"},                // not the 32 of whole-second arithmetic
        {300, 10010, 1000, "30000/1001"},
        {251, 10000, 1000, "251/10"},
        {12, 500, 1000, "24"},                    // under one second
        {0xFFFFFFFFu, 0xFFFFFFFFu, 1, "1"},       // products past 32 bits
        {75, 3000, 0, ""},                        // no time scale
        {75, 0, 1000, ""},                        // no duration
        {0, 3000, 1000, ""},                      // no samples
        {0xFFFFFFFFu, 1, 0xFFFFFFFFu, ""},        // garbage, not a frame rate
    };
    for (const Case& c : cases)
        EXPECT_EQ(sampleFrameRate(c.samples, c.duration, c.timescale), QString::fromLatin1(c.rate))
            << c.samples << " " << c.duration << " " << c.timescale;
}

// A phone's 3GPP file stores five 20 ms AMR frames to a packet: the count is in frames, the
// unit a damaged file's index and a rebuild count in, each 20 ms long.
TEST(MediaReaderCount, AmrCountsInItsFramesWhateverItsPackets) {
    // The packet count is checked first to show that the two units differ here. Multiplying would
    // not do either: 50 packets of five make 250, and the track holds 247 frames.
    const QString phone = testsupport::fixture("video/sample.3gp");
    ASSERT_EQ(testsupport::countPackets(phone, "a"), 50);
    const MediaCounts counts = readMedia(phone).counts;
    EXPECT_EQ(counts.pictures, 74);
    EXPECT_EQ(counts.soundFrames, 247);  // the track's 4.93 s
    EXPECT_NEAR(counts.soundFrameSeconds, 0.02, 1e-9);
}

// The decode check is asked twice for one output (by the tool step and before the report);
// the answer must follow the file as it stands, never an earlier file at that name.
TEST(MediaToolDecodeCheck, AnswersForTheFileAsItStandsNow) {
    const QString dir = testsupport::scratchDir();
    const QString path = dir + "/clip.mp4";
    ASSERT_TRUE(testsupport::copyFile(media("h264_aac_25fps.mp4"), path));
    const QByteArray playable = testsupport::readAll(path);
    EXPECT_TRUE(mediaToolDecodesVideo(path));
    // Asked again with nothing changed, the answer must stay the same.
    EXPECT_TRUE(mediaToolDecodesVideo(path));
    // The same size, other contents, as a new file at the name and written in place.
    const QByteArray noise(playable.size(), '\x5A');
    // Removing and rewriting gives a new file with the old name and the old size, so neither of
    // these can be what an earlier answer is recognised by.
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(testsupport::writeAll(path, noise));
    EXPECT_FALSE(mediaToolDecodesVideo(path));
    ASSERT_TRUE(testsupport::writeAll(path, playable));
    EXPECT_TRUE(mediaToolDecodesVideo(path));
    // ReadWrite does not truncate, and the noise is as long as the clip, so the whole content
    // changes while the file itself and its size stay.
    QFile inPlace(path);
    ASSERT_TRUE(inPlace.open(QIODevice::ReadWrite));
    inPlace.write(noise);
    inPlace.close();
    EXPECT_FALSE(mediaToolDecodesVideo(path));
    EXPECT_FALSE(mediaToolDecodesVideo(dir + "/missing.mp4"));
}

// Each key picture is tried: a file counts when one of them decodes without a complaint.
TEST(MediaToolDecodeCheck, JudgesPicturesSpreadOverTheFile) {
    const QString dir = testsupport::scratchDir();
    // Damage starts at chunk `first` and hits each `step`-th one after it: 0 and 3 break chunks 0,
    // 3, 6 and so on, while a step of 1 << 30 reaches past the clip's end and breaks chunk 0
    // alone.
    struct Case {
        const char* what;
        int first, step;  // chunks pointed at the movie box
        bool decodes;
    };
    const Case cases[] = {
        {"whole", 1 << 30, 1, true},
        {"the first pictures broken, the rest whole", 0, 1 << 30, true},
        {"every third picture broken", 0, 3, true},
        {"every picture broken", 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = dir + "/clip.mp4";
        ASSERT_TRUE(testsupport::copyFile(media("h264_aac_25fps.mp4"), path));
        // The huge `first` of the whole case ends the condition early, so that copy is left
        // untouched.
        ASSERT_TRUE(c.first > 1000 || testsupport::pointChunksAtMovieBox(path, c.first, c.step));
        EXPECT_EQ(mediaToolDecodesVideo(path), c.decodes);
        QFile::remove(path);
    }
}

// The extension is matched without regard to case. HEVC under .3gp goes to the mp4 muxer while
// H.264 keeps 3gp, and a missing or unknown extension gives mp4.
TEST(MediaToolMuxer, NamedByExtensionWithMp4ForTheRest) {
    struct Case {
        const char* name;
        bool hevc;
        const char* muxer;
    };
    const Case cases[] = {
        {"clip.mp4", false, "mp4"}, {"clip.MOV", true, "mov"},   {"clip.3gp", false, "3gp"},
        {"clip.3gp", true, "mp4"},  {"clip.3g2", false, "3g2"}, {"clip", false, "mp4"},
        {"clip.bin", true, "mp4"},  {"clip.m4v", false, "mp4"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mediaToolMuxerFor(QString::fromLatin1(c.name), c.hevc), QString::fromLatin1(c.muxer)) << c.name;
}

// --- Muxing raw streams with real ffmpeg

struct MuxCase {
    // Becomes the test's name, so it must be unique and made of letters, digits or underscores.
    const char* label;
    bool hevc;
    bool withAudio;
    const char* fileName;
    uint32_t samples, duration, timescale;  // the sample's values; zeros: none
    double seconds;                         // expected video duration
    const char* format;                     // ffprobe's format_name of the output
};

// The fixture already derives from ::testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would bring in a second Test base.
class MuxRawStreams : public MediaToolStep, public ::testing::WithParamInterface<MuxCase> {};

TEST_P(MuxRawStreams, OutputPlaysAtTheSampleRateAndWorkFilesGo) {
    const MuxCase& c = GetParam();
    thread.fileName = QString::fromUtf8(c.fileName);
    // Set after SetUp has zeroed them; the step takes the output's frame rate from these three.
    videoSampleCount = c.samples;
    movieDuration = c.duration;
    movieTimescale = c.timescale;
    stageStreams(c.hevc, c.withAudio);
    const QString output = work + QLatin1Char('/') + thread.fileName;

    bool ok = false;
    if (c.hevc)
        ok = c.withAudio ? MuxHevcWithAac(thread, videoPath, audioPath, damagedPath, {})
                         : MuxHevcOnly(thread, videoPath, damagedPath, {});
    else
        ok = c.withAudio ? MuxH264WithAac(thread, videoPath, audioPath, damagedPath, {})
                         : MuxH264Only(thread, videoPath, damagedPath, {});
    ASSERT_TRUE(ok);

    QString errors;
    EXPECT_TRUE(testsupport::decodesCleanly(output, &errors)) << errors.toStdString();
    // The clip has 75 pictures. At 25 per second they last 3 s; at the 30000/1001 of the NTSC case
    // they last 75 × 1.001 / 30 = 2.5025 s, far enough from 3 s to show which rate was used.
    EXPECT_NEAR(testsupport::duration(output, "v"), c.seconds, kFrame);
    EXPECT_EQ(testsupport::countPackets(output, "v"), 75);
    EXPECT_EQ(testsupport::streamValue(output, "v", "codec_name"), c.hevc ? "hevc" : "h264");
    if (c.withAudio) {
        EXPECT_EQ(testsupport::streamValue(output, "a", "codec_name"), "aac");
        EXPECT_NEAR(testsupport::duration(output, "a"), 3.0, 0.05);
    } else {
        EXPECT_EQ(testsupport::countPackets(output, "a"), -1);
    }
    EXPECT_TRUE(formatName(output).contains(QLatin1String(c.format))) << formatName(output).toStdString();
    EXPECT_EQ(remainingWorkFiles(), QStringList());
    // After a success the output is marked as written by the tool, the running flag is down again
    // and the scanner was not called.
    EXPECT_TRUE(outputWritten);
    EXPECT_TRUE(mediaToolPathUsed);
    EXPECT_FALSE(mediaToolRunning);
    EXPECT_TRUE(scannedPath.isEmpty());
}

// The 75 / 3000 / 1000 rows give 25 per second, the same 3 s as the clip's own timing, so the NTSC
// row is the one that proves the sample's rate is applied. The last name starts with a dash and
// holds quotes and blanks: it must reach ffmpeg as one file name, not as options.
INSTANTIATE_TEST_SUITE_P(
    MediaTool, MuxRawStreams,
    ::testing::Values(
        MuxCase{"H264Aac", false, true, "clip.mp4", 75, 3000, 1000, 3.0, "mp4"},
        MuxCase{"H264NtscRate", false, false, "clip.mov", 300, 10010, 1000, 75 * 1.001 / 30, "mov"},
        MuxCase{"HevcAac", true, true, "clip.3gp", 75, 3000, 1000, 3.0, "mp4"},
        // No usable sample values: the stream's own timing.
        MuxCase{"HevcNoRate", true, false, "clip", 0, 0, 0, 3.0, "mp4"},
        MuxCase{"QuoteAndDash", false, true, "-it's \"odd\" -y.mp4", 75, 3000, 1000, 3.0, "mp4"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(MediaToolStep, AnExistingOutputIsReplacedNotWaitedOn) {
    thread.fileName = QStringLiteral("clip.mp4");
    stageStreams(false, false);
    const QString output = work + QStringLiteral("/clip.mp4");
    ASSERT_TRUE(testsupport::writeAll(output, testsupport::garbage(5000, 7)));
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(MuxH264Only(thread, videoPath, damagedPath, {}));
    // A hang guard: a tool asking whether to overwrite would wait for ever.
    EXPECT_LT(clock.elapsed(), 120 * 1000);
    EXPECT_TRUE(testsupport::decodesCleanly(output));
    EXPECT_EQ(testsupport::countPackets(output, "v"), 75);
}

TEST_F(MediaToolStep, AnEmptySoundStreamStillGivesTheVideo) {
    thread.fileName = QStringLiteral("clip.mp4");
    stageStreams(true, false);
    // The sound file exists but has no bytes, and the step that expects sound is called on it: it
    // must still succeed with all 75 pictures.
    ASSERT_TRUE(testsupport::writeAll(audioPath, QByteArray()));
    ASSERT_TRUE(MuxHevcWithAac(thread, videoPath, audioPath, damagedPath, {}));
    EXPECT_EQ(testsupport::countPackets(work + QStringLiteral("/clip.mp4"), "v"), 75);
    EXPECT_EQ(remainingWorkFiles(), QStringList());
}

TEST_F(MediaToolStep, SmallRawVideoFallsBackToTheScannerAfterCleanUp) {
    struct Case {
        int videoBytes;
        bool scans;
    };
    // Past the size of a header the mux runs; a first picture cut there does not decode,
    // so the scanner takes over too; the whole stream is the repair.
    for (const Case c : {Case{1024, true}, Case{1025, true}, Case{0, true}, Case{-1, false}}) {
        SCOPED_TRACE(c.videoBytes);
        // The turns share one fixture, so the path recorded by an earlier turn has to go first.
        scannedPath.clear();
        thread.fileName = QStringLiteral("clip.mp4");
        stageStreams(false, true, c.videoBytes);
        // Raised before each turn: the fallback must lower it, and a finished mux must leave it as
        // it was.
        thread.stream.cutFinished = true;
        MuxH264WithAac(thread, videoPath, audioPath, damagedPath, {});
        EXPECT_EQ(scannedPath, c.scans ? damagedPath : QString());
        EXPECT_EQ(thread.stream.cutFinished, !c.scans) << "what the cut left out says nothing of the scanner's output";
        if (c.scans) {
            EXPECT_EQ(workFilesLeftAtScan, QStringList());
            EXPECT_FALSE(toolMarkedRunningAtScan);
        }
        EXPECT_EQ(remainingWorkFiles(), QStringList());
    }
}

// Which kinds of damage can be repaired is left open. What is fixed is the pairing: success comes
// with a file that has video packets, failure with no file at all.
TEST_F(MediaToolStep, DamagedRawVideoGivesAPlayableFileOrNone) {
    struct Case {
        const char* label;
        std::function<bool(const QString&)> damage;
    };
    const Case cases[] = {
        {"dead sectors", [](const QString& p) { return testsupport::zeroRange(p, 30000, 20000); }},
        {"garbage inside", [](const QString& p) { return testsupport::insertBytes(p, 40000, testsupport::garbage(3000, 5)); }},
        {"cut transfer", [](const QString& p) { return testsupport::truncateFile(p, 70001); }},
        {"no stream at all", [](const QString& p) { return testsupport::writeAll(p, testsupport::garbage(50000, 9)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        thread.fileName = QStringLiteral("clip.mp4");
        stageStreams(false, false);
        ASSERT_TRUE(c.damage(videoPath));
        // Each turn uses the same output name and nothing here deletes it, so a failing turn must
        // also leave no file from an earlier success.
        const QString output = work + QStringLiteral("/clip.mp4");
        if (MuxH264Only(thread, videoPath, damagedPath, {}))
            EXPECT_GT(testsupport::countPackets(output, "v"), 0);
        else
            EXPECT_FALSE(QFileInfo::exists(output));
    }
}

TEST_F(MediaToolStep, AWorkFolderThatIsALinkIsRefused) {
    thread.fileName = QStringLiteral("clip.mp4");
    stageStreams(false, false);
    // The streams are staged under the normal root first, so the link is what stands in the way of
    // the mux. The folder it points to must stay empty, which shows nothing was written through
    // it.
    const QString elsewhere = testsupport::scratchDir();
    const QString linkedRoot = testsupport::scratchDir();
    ASSERT_TRUE(QFile::link(elsewhere, linkedRoot + QStringLiteral("/Repaired")));
    workRootPath = linkedRoot;
    EXPECT_FALSE(MuxH264Only(thread, videoPath, damagedPath, {}));
    EXPECT_EQ(QDir(elsewhere).entryList(QDir::Files), QStringList());
}

// --- Remuxing a file whose index is intact

TEST_F(MediaToolStep, FinalRemuxPutsTheIndexFirstAndKeepsTheSource) {
    const QString damaged = sourceDir + QStringLiteral("/holiday clip.mp4");
    ASSERT_TRUE(testsupport::copyFile(media("h264_aac_25fps.mp4"), damaged));
    // The source has its index last; without this check, an output with the index first would not
    // prove that the remux moved it.
    ASSERT_FALSE(moovBeforeMdat(damaged));
    const QByteArray before = testsupport::fileHash(damaged);
    // The remux steps name their output after this global, while the mux steps use the thread's
    // file name.
    damagedFileName = QStringLiteral("holiday clip.mp4");
    audioTrackPresent = true;

    ASSERT_TRUE(FinalizeH264Output(thread, damaged));
    const QString output = work + QStringLiteral("/holiday clip.mp4");
    EXPECT_TRUE(moovBeforeMdat(output));
    EXPECT_TRUE(testsupport::decodesCleanly(output));
    EXPECT_EQ(testsupport::countPackets(output, "v"), testsupport::countPackets(damaged, "v"));
    EXPECT_EQ(testsupport::streamValue(output, "a", "codec_name"), "aac");
    // The step lowers the flag itself, so a sound track found for this file does not carry over to
    // the next.
    EXPECT_FALSE(audioTrackPresent);
    EXPECT_TRUE(scannedPath.isEmpty());
    EXPECT_EQ(testsupport::fileHash(damaged), before);

    // The HEVC remux without a sample sound track copies the video alone.
    audioTrackPresent = false;
    // The HEVC source is made by muxing the raw clip, then moved out of the work folder, so that
    // the remux reads from one place and writes the same name in another.
    const QString hevcSource = sourceDir + QStringLiteral("/hevc.mp4");
    thread.fileName = QStringLiteral("hevc.mp4");
    stageStreams(true, false);
    ASSERT_TRUE(MuxHevcOnly(thread, videoPath, damagedPath, {}));
    ASSERT_TRUE(QFile::rename(work + QStringLiteral("/hevc.mp4"), hevcSource));
    damagedFileName = QStringLiteral("hevc.mp4");
    ASSERT_TRUE(FinalizeHevcOutput(thread, hevcSource));
    EXPECT_TRUE(moovBeforeMdat(work + QStringLiteral("/hevc.mp4")));
    EXPECT_EQ(testsupport::countPackets(work + QStringLiteral("/hevc.mp4"), "v"), 75);
}

TEST_F(MediaToolStep, FinalRemuxFallsBackWhenTheToolWritesNothing) {
    const QString damaged = sourceDir + QStringLiteral("/broken.mp4");
    // Random bytes have no container for ffmpeg to open, so the step hands the damaged file itself
    // to the scanner and returns its answer.
    ASSERT_TRUE(testsupport::writeAll(damaged, testsupport::garbage(20000, 3)));
    damagedFileName = QStringLiteral("broken.mp4");
    audioTrackPresent = true;
    EXPECT_TRUE(FinalizeH264Output(thread, damaged));  // the fake scanner's answer
    EXPECT_EQ(scannedPath, damaged);
    EXPECT_FALSE(QFileInfo::exists(work + QStringLiteral("/broken.mp4")));
    EXPECT_FALSE(audioTrackPresent);

    // The HEVC remux has no fallback: a failure is a failure.
    scannedPath.clear();
    EXPECT_FALSE(FinalizeHevcOutput(thread, damaged));
    EXPECT_TRUE(scannedPath.isEmpty());
}

// Source and output would be the same path here, so writing the output would destroy the
// recording. The step refuses outright and does not turn to the scanner either.
TEST_F(MediaToolStep, ASourceInsideTheWorkFolderIsNeverReplaced) {
    const QString damaged = work + QStringLiteral("/holiday.mp4");
    ASSERT_TRUE(testsupport::copyFile(media("h264_aac_25fps.mp4"), damaged));
    const QByteArray before = testsupport::fileHash(damaged);
    damagedFileName = QStringLiteral("holiday.mp4");
    EXPECT_FALSE(FinalizeH264Output(thread, damaged));
    EXPECT_EQ(testsupport::fileHash(damaged), before);
    EXPECT_TRUE(scannedPath.isEmpty());
}

// --- The IMKH remux

TEST_F(MediaToolStep, ImkhRemuxLeavesMatroskaUnderTheSourceName) {
    const QString damaged = sourceDir + QStringLiteral("/clip.mp4");
    ASSERT_TRUE(testsupport::copyFile(media("h264_aac_25fps.mp4"), damaged));
    thread.fileName = QStringLiteral("clip.mp4");
    // The spy must exist before the call, since it records only signals sent after it is attached.
    // One range is expected, equal to the source's size in bytes.
    QSignalSpy range(&thread, &QVideoRepairThread::SetProgressBarRange);
    ASSERT_TRUE(RemuxImkhFile(thread, damaged));
    const QString output = work + QStringLiteral("/clip.mp4");
    EXPECT_TRUE(formatName(output).startsWith(QLatin1String("matroska")));
    EXPECT_TRUE(testsupport::decodesCleanly(output));
    EXPECT_EQ(currentFileSize, QFileInfo(damaged).size());
    ASSERT_EQ(range.count(), 1);
    EXPECT_EQ(range.at(0).at(0).value<unsigned long>(), static_cast<unsigned long>(QFileInfo(damaged).size()));
    // The folder was empty before, so a single entry shows that no intermediate file stayed
    // behind.
    EXPECT_EQ(QDir(work).entryList(QDir::Files), QStringList{"clip.mp4"});
}

// A failed remux must leave neither a partial output nor a changed source.
TEST_F(MediaToolStep, ImkhRemuxOfAProgramStreamFailsAndLeavesNothing) {
    const QString damaged = sourceDir + QStringLiteral("/tape.mpg");
    ASSERT_TRUE(testsupport::copyFile(media("mt-program-stream.mpg"), damaged));
    const QByteArray before = testsupport::fileHash(damaged);
    thread.fileName = QStringLiteral("tape.mpg");
    EXPECT_FALSE(RemuxImkhFile(thread, damaged));
    EXPECT_EQ(QDir(work).entryList(QDir::Files), QStringList());
    EXPECT_EQ(testsupport::fileHash(damaged), before);
}

// --- The runner itself

TEST_F(MediaToolStep, ALongRunEndsOnStopOrTimeOut) {
    for (const bool byStop : {true, false}) {
        SCOPED_TRACE(byStop ? "stop" : "time-out");
        stopFlag = false;
        MediaToolJob job;
        // Real time for a minute: only the stop or the time-out ends it early.
        job.arguments = QStringList{"-re", "-f", "lavfi", "-i", "testsrc2=size=160x120:rate=25:duration=60",
                                    "-c:v", "mpeg4", "-f", "nut"};
        job.outputPath = work + QStringLiteral("/long.nut");
        if (!byStop)
            job.timeoutMs = 700;
        std::thread stopper;
        // The run blocks its caller until it ends, so the stop has to come from another thread.
        // This turn keeps the job's default time-out, which must be longer than the 700 ms before
        // the stop.
        if (byStop)
            stopper = std::thread([] {
                std::this_thread::sleep_for(std::chrono::milliseconds(700));
                stopFlag = true;
            });
        QElapsedTimer clock;
        clock.start();
        const MediaToolResult r = runMediaTool(job);
        // Joined before the checks, because destroying a thread that is still joinable ends the
        // program. In the time-out turn no thread was started and there is nothing to join.
        if (stopper.joinable())
            stopper.join();
        EXPECT_EQ(r.outcome, byStop ? MediaToolResult::Outcome::Stopped : MediaToolResult::Outcome::TimedOut);
        // A hang guard: the outcome above is the event; the run must end, however slowly.
        EXPECT_LT(clock.elapsed(), 120 * 1000);
        // ffmpeg had been writing for a while when it was ended; the partial file must be gone.
        EXPECT_FALSE(QFileInfo::exists(job.outputPath));
    }

    // A stop already raised: the step does not start the tool and still clears its work files.
    stopFlag = true;
    thread.fileName = QStringLiteral("clip.mp4");
    stageStreams(false, true);
    EXPECT_FALSE(MuxH264WithAac(thread, videoPath, audioPath, damagedPath, {}));
    EXPECT_FALSE(QFileInfo::exists(work + QStringLiteral("/clip.mp4")));
    EXPECT_EQ(remainingWorkFiles(), QStringList());
    EXPECT_TRUE(scannedPath.isEmpty());
}

TEST_F(MediaToolStep, FailuresAreReportedWithTheToolsWords) {
    MediaToolJob job;
    job.arguments = QStringList{"-f", "h264", "-i", mediaToolFileArgument(sourceDir + "/missing.h264"), "-c", "copy",
                                "-f", "mp4"};
    job.outputPath = work + QStringLiteral("/out.mp4");
    MediaToolResult r = runMediaTool(job);
    EXPECT_EQ(r.outcome, MediaToolResult::Outcome::Failed);
    EXPECT_NE(r.exitCode, 0);
    // The message has to name the input that could not be opened, so the tool's own text must come
    // through in the result.
    EXPECT_TRUE(r.diagnostics.contains(QLatin1String("missing.h264"))) << r.diagnostics.toStdString();

    // An output path that is not absolute is turned down as Refused, which is kept apart from a
    // run that failed.
    job.outputPath = QStringLiteral("relative.mp4");
    EXPECT_EQ(runMediaTool(job).outcome, MediaToolResult::Outcome::Refused);

    // The environment belongs to the whole process, so PATH is put back right after the run and
    // before the check; later tests need to find ffmpeg. The output path is absolute again, or the
    // job would be refused before the missing tool was noticed.
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", "/nonexistent");
    job.outputPath = work + QStringLiteral("/out.mp4");
    r = runMediaTool(job);
    qputenv("PATH", path);
    EXPECT_EQ(r.outcome, MediaToolResult::Outcome::ToolMissing);
}
