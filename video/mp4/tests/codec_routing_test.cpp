// Whole repairs through the driver: the codec comes from the sample entry, never from
// the file's name, and a file whose moov stands in front of cut media data is scanned
// past that moov. Each result is checked as a user would: it decodes, with nearly every
// frame that survived the damage.
#include "mp4_test_support.h"
#include "tests/support/damage.h"
#include "tests/support/run_tool.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <utility>

using testsupport::fixture;
using testsupport::media;

namespace {

void storeSample(const QString& path) {
    {
        QVideoRepairThread dialogs;
        dialogs.SetReferenceFile(path);
    }
    stopFlag = false;  // destroying a repair thread sets it; the window clears it before a run
}

struct DriverResult {
    QStringList reports;  // "name:true" per WriteStatus
    QString output;       // the rebuilt file, empty when none was recorded
    int timingGuessed = 0;  // TimingGuessed reports
};

// One run of the real driver over one damaged file, with a sample in Advance Repair mode
// or, without one, from the file's own moov.
DriverResult repairThroughDriver(const QString& damaged, const QString& sample = QString()) {
    storeSample(sample);
    stopFlag = false;
    advanceRepairMode = !sample.isEmpty();
    repairedVideoPaths.clear();
    DriverResult r;
    {
        QVideoRepairThread t;
        QObject::connect(&t, &QVideoRepairThread::WriteStatus, [&r](bool ok, bool, QString name, bool) {
            r.reports << name + (ok ? ":true" : ":false");
        });
        QObject::connect(&t, &QVideoRepairThread::TimingGuessed, [&r] { ++r.timingGuessed; });
        t.StartProcess({damaged}, 1);
        EXPECT_TRUE(t.wait(120000)) << "the run did not end within two minutes";
    }
    advanceRepairMode = false;
    storeSample(QString());
    if (!repairedVideoPaths.isEmpty())
        r.output = repairedVideoPaths.last();
    return r;
}

// Video samples of a healthy file that lie wholly before the cut.
int framesBefore(const QString& healthy, int64_t cut) {
    int n = 0;
    for (const testsupport::OracleSample& s : testsupport::readMovie(healthy).samplesInFileOrder())
        n += s.video && int64_t(s.offset + s.size) <= cut;
    return n;
}

void expectDecodes(const QString& out, const QString& source, int expectedFrames) {
    ASSERT_TRUE(QFileInfo(out).size() > 0) << out.toStdString();
    QString errors;
    EXPECT_TRUE(testsupport::decodesCleanly(out, &errors)) << errors.toStdString();
    EXPECT_EQ(testsupport::streamValue(out, "v", "codec_name").toStdString(),
              testsupport::streamValue(source, "v", "codec_name").toStdString());
    // The picture open at the cut (or last before the moov) is not written.
    EXPECT_GE(testsupport::countFrames(out, "v"), expectedFrames * 95 / 100 - 1) << "of " << expectedFrames;
}

struct RoutingCase {
    const char* source;
    const char* sample;
};
std::ostream& operator<<(std::ostream& os, const RoutingCase& c) { return os << c.source; }

class SampleEntryRouting : public ::testing::TestWithParam<RoutingCase> {};

// The damaged copy lost its moov; the sample's entry ("mp4v", "s263", "jpeg", "mjpa", or
// "mp4v" naming JPEG) picks the scanner. The H.264 path would give no output at all.
TEST_P(SampleEntryRouting, ReachesTheScannerOfTheCodec) {
    const QString source = media(GetParam().source);
    const QString damaged = testsupport::scratchDir() + "/" + QFileInfo(source).fileName();
    ASSERT_TRUE(testsupport::copyFile(source, damaged));
    ASSERT_TRUE(testsupport::truncateBeforeBox(damaged, "moov"));
    const DriverResult r = repairThroughDriver(damaged, media(GetParam().sample));
    EXPECT_EQ(r.reports.join(',').toStdString(), QFileInfo(damaged).fileName().toStdString() + ":true");
    expectDecodes(r.output, source, testsupport::countFrames(source, "v"));
    // The sound between the pictures comes back with them.
    const double sound = testsupport::countPackets(source, "a") > 0 ? testsupport::duration(source, "a") : 0;
    if (sound > 0) {
        EXPECT_NEAR(testsupport::duration(r.output, "a"), sound, 0.05 * sound);
    }
}

INSTANTIATE_TEST_SUITE_P(Codecs, SampleEntryRouting,
                         ::testing::Values(RoutingCase{"mpeg4_only.mp4", "mpeg4_only_sample.mp4"},
                                           RoutingCase{"mpeg4_only.mov", "mpeg4_only_sample.mov"},
                                           RoutingCase{"h263.3gp", "h263_sample.3gp"},
                                           RoutingCase{"mjpeg.mov", "mjpeg_sample.mov"},
                                           RoutingCase{"mjpeg.mp4", "mjpeg_sample.mp4"},
                                           RoutingCase{"mjpeg_mjpa.mov", "mjpeg_mjpa_sample.mov"},
                                           // Motion-JPEG with little-endian PCM, as compact cameras record
                                           RoutingCase{"mjpeg_pcm.mov", "mjpeg_pcm_sample.mov"}));

// A sample whose video track lost its time-to-sample table still gives the scanner's
// rebuild its pictures; their pace is then guessed from the sample's duration, and the
// repair says so. The intact sample gives no such word.
TEST(SampleEntryRouting, ASampleWithoutPictureTimingIsGuessedAndSaid) {
    for (const RoutingCase& c : {RoutingCase{"mpeg4_only.mp4", "mpeg4_only_sample.mp4"},
                                 RoutingCase{"h263.3gp", "h263_sample.3gp"},
                                 RoutingCase{"mjpeg.mov", "mjpeg_sample.mov"}}) {
        const QString source = media(c.source);
        const QString timed = media(c.sample);
        ASSERT_FALSE(source.isEmpty());
        ASSERT_FALSE(timed.isEmpty());
        QByteArray bytes = testsupport::readAll(timed);
        const int stts = bytes.indexOf("stts", bytes.indexOf("moov"));
        ASSERT_GT(stts, 0) << c.sample;
        bytes.replace(stts, 4, "free");
        const QString untimed = testsupport::scratchDir() + "/untimed-" + QFileInfo(timed).fileName();
        ASSERT_TRUE(testsupport::writeAll(untimed, bytes));
        for (const auto& [sample, guessed] : {std::pair{timed, false}, std::pair{untimed, true}}) {
            SCOPED_TRACE(sample.toStdString());
            const QString damaged = testsupport::scratchDir() + "/" + QFileInfo(source).fileName();
            ASSERT_TRUE(testsupport::copyFile(source, damaged));
            ASSERT_TRUE(testsupport::truncateBeforeBox(damaged, "moov"));
            const DriverResult r = repairThroughDriver(damaged, sample);
            EXPECT_EQ(r.reports.join(',').toStdString(), QFileInfo(damaged).fileName().toStdString() + ":true");
            EXPECT_EQ(r.timingGuessed, guessed ? 1 : 0);
            expectDecodes(r.output, source, testsupport::countFrames(source, "v"));
            EXPECT_EQ(testsupport::streamValue(r.output, "v", "avg_frame_rate").toStdString(),
                      testsupport::streamValue(source, "v", "avg_frame_rate").toStdString());
        }
    }
}

struct CutCase {
    const char* source;
    bool isFixture;
    double keep;  // share of the media data left by the cut
};
std::ostream& operator<<(std::ostream& os, const CutCase& c) { return os << c.source; }

class MoovFirstCutShort : public ::testing::TestWithParam<CutCase> {};

// The moov is whole at the start, the media data cut: no sample is needed, and the
// scanners must walk the media data behind the moov instead of stopping at it.
TEST_P(MoovFirstCutShort, ScansTheMediaDataBehindTheMoov) {
    const CutCase& c = GetParam();
    const QString source = c.isFixture ? fixture(c.source) : media(c.source);
    ASSERT_TRUE(QFileInfo::exists(source)) << "missing " << c.source;
    const testsupport::BoxSpan moov = testsupport::findTopLevelBox(source, "moov");
    const testsupport::BoxSpan mdat = testsupport::findTopLevelBox(source, "mdat");
    ASSERT_GE(moov.offset, 0);
    ASSERT_LT(moov.offset, mdat.offset) << "the moov must come first";
    const int64_t cut = mdat.offset + int64_t(double(mdat.size) * c.keep);
    const QString damaged = testsupport::scratchDir() + "/" + QFileInfo(source).fileName();
    ASSERT_TRUE(testsupport::copyFile(source, damaged));
    ASSERT_TRUE(testsupport::truncateFile(damaged, cut));

    const DriverResult r = repairThroughDriver(damaged);
    EXPECT_EQ(r.reports.join(',').toStdString(), QFileInfo(damaged).fileName().toStdString() + ":true");
    const int expected = framesBefore(source, cut);
    expectDecodes(r.output, source, expected);
    // The output holds no more than survived the cut.
    EXPECT_LE(testsupport::countFrames(r.output, "v"), expected);
}

INSTANTIATE_TEST_SUITE_P(Layouts, MoovFirstCutShort,
                         ::testing::Values(CutCase{"video/sample.3gp", true, 0.7},
                                           CutCase{"mpeg4_faststart.mp4", false, 0.6},
                                           CutCase{"mjpeg_faststart.mov", false, 0.6},
                                           CutCase{"prores_faststart.mov", false, 0.6}));

// The phone clip's AMR sound (narrowband, 20 ms per frame) must last as long as its
// pictures: with AAC's 1024 ticks per frame it came out six times too long.
TEST(AmrSoundTrack, LastsAsLongAsTheVideo) {
    const QString source = fixture("video/sample.3gp");
    ASSERT_TRUE(QFileInfo::exists(source)) << "missing video/sample.3gp";
    const QString damaged = testsupport::scratchDir() + "/phone.3gp";
    ASSERT_TRUE(testsupport::copyFile(source, damaged));
    const DriverResult r = repairThroughDriver(damaged);
    ASSERT_EQ(r.reports.join(',').toStdString(), "phone.3gp:true");
    EXPECT_EQ(testsupport::streamValue(r.output, "a", "codec_name").toStdString(), "amr_nb");
    const double sound = testsupport::duration(r.output, "a");
    EXPECT_NEAR(sound, testsupport::duration(source, "a"), 0.1);
    EXPECT_NEAR(sound, testsupport::duration(r.output, "v"), 0.5);
}

// Where the first key picture at or after `from` begins in a healthy clip; -1 when none does.
int64_t firstKeyPictureFrom(const QString& path, int64_t from) {
    const testsupport::ToolResult r = testsupport::runTool(
        "ffprobe", {"-v", "error", "-select_streams", "v:0", "-show_entries", "packet=pos,flags", "-of", "csv=p=0", path});
    int64_t first = -1;
    for (const QString& line : r.out.split('\n', Qt::SkipEmptyParts)) {
        const QStringList f = line.trimmed().split(',');  // pos,flags
        const int64_t pos = f.value(0).toLongLong();
        if (f.size() >= 2 && f[1].startsWith('K') && pos >= from && (first < 0 || pos < first))
            first = pos;
    }
    return first;
}

// MPEG-4 Visual with AAC in .mp4, cut before its moov, cut at 70 % or with its first 4 KiB
// zeroed: the sound that survived comes back with the pictures and decodes cleanly.
class Mpeg4WithAac : public ::testing::TestWithParam<int> {};

TEST_P(Mpeg4WithAac, KeepsTheSoundThatSurvived) {
    const QString source = media("mpeg4_aac_long.mp4");
    const QString damaged = testsupport::scratchDir() + "/clip.mp4";
    ASSERT_TRUE(testsupport::copyFile(source, damaged));
    int64_t from = 0, to = QFileInfo(source).size();
    switch (GetParam()) {
    case 0:
        to = testsupport::findTopLevelBox(source, "moov").offset;
        ASSERT_TRUE(testsupport::truncateBeforeBox(damaged, "moov"));
        break;
    case 1:
        to = to * 7 / 10;
        ASSERT_TRUE(testsupport::truncateFile(damaged, to));
        break;
    default:
        from = 4096;
        ASSERT_TRUE(testsupport::zeroRange(damaged, 0, from));
    }
    // With the start lost, the pictures up to the first intra picture cannot be shown and the
    // sound among them goes with them.
    const int64_t soundFrom = from > 0 ? firstKeyPictureFrom(source, from) : from;
    ASSERT_GE(soundFrom, from);
    int sound = 0;
    for (const testsupport::OracleSample& s : testsupport::readMovie(source).samplesInFileOrder())
        sound += !s.video && int64_t(s.offset) >= soundFrom && int64_t(s.offset + s.size) <= to;
    const DriverResult r = repairThroughDriver(damaged, media("mpeg4_aac_long_sample.mp4"));
    EXPECT_EQ(r.reports.join(',').toStdString(), "clip.mp4:true");
    EXPECT_EQ(testsupport::decodeErrors(r.output, "a").toStdString(), "");
    const int frames = framesBefore(source, to) - framesBefore(source, from);
    EXPECT_GE(testsupport::countFrames(r.output, "v"), frames * 95 / 100 - 1) << "of " << frames;
    // The sound ahead of the first picture and behind the last one has no picture to go with
    // (three frames here), and a frame that begins unlike any of the sample's stays with its
    // picture now and then.
    EXPECT_GE(testsupport::countPackets(r.output, "a"), sound - 5) << "of " << sound;
}

INSTANTIATE_TEST_SUITE_P(Damages, Mpeg4WithAac, ::testing::Values(0, 1, 2));

}  // namespace
