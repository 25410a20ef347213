// Real recordings in the AVI, transport-stream, FLV, program-stream and ASF containers, damaged
// the way transfers and dead sectors damage them, through the real driver: what comes
// out must decode cleanly and keep at least what a plain remux of the same file keeps.
#include "tests/support/damage.h"
#include "tests/support/media.h"
#include "tests/support/run_tool.h"
#include "real_file_table.h"
#include "video/engine/video_repair_thread.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdio>
#include <map>

using namespace testsupport;

namespace {

using realfiles::Damage;
using realfiles::damageName;
using realfiles::lineCount;

// The damaged copy of a fixture, under the fixture's own suffix; an M2TS clip goes by the
// suffix the program takes transport streams under.
QString damagedCopy(const QString& original, Damage damage, const QString& tag) {
    const QFileInfo info(original);
    const QString suffix = info.suffix() == QLatin1String("m2ts") ? QStringLiteral("mts") : info.suffix();
    const QString path = QDir(scratchDir()).filePath(info.completeBaseName() + QLatin1Char('-') + tag +
                                                     QLatin1Char('.') + suffix);
    return copyFile(original, path) && realfiles::applyDamage(path, info.size(), damage) ? path : QString();
}

// A real recording of the shared fixtures ("video/..."), or one the recipes make.
QString recording(const char* name) {
    const QString n = QString::fromLatin1(name);
    return n.startsWith(QLatin1String("video/")) ? fixture(n) : media(n);
}

struct Row {
    const char* fixture;  // a shared fixture ("video/…") or a recipe's file
    Damage damage;
    bool sample;
    bool repaired;    // the honest result
    int minFrames;    // pictures that must come back: what the damage left whole
    bool clean;       // decodes without a word from the decoder (see the rows that do not)
    bool keepsRemux;  // at least as many pictures as a plain remux of the damaged file;
                      // else one fewer: the remux's extra one is broken (see below)
    bool sound;       // the damaged file still carries sound the repair must keep
    int soundShort = 0;  // sound frames a track may keep fewer than the remux (see below)
    bool soundClean = false;  // the sound decodes cleanly where the pictures do not
};

const char* const kMts = "video/sony-ilce-7m3.mts";
const char* const kM2ts = "h264_3ac3.m2ts";
const char* const kBbb = "video/bbb-480x270-h264-aac.flv";
const char* const kTestsrc = "video/testsrc-1080p-h264-aac.flv";
const char* const kLego = "video/lego-robot-mpeg1-mp2.mpg";
const char* const kMpeg2 = "video/sample-mpeg2-ps.mpg";
const char* const kAsf = "video/sample-960x540.asf";
const char* const kAvi = "h264_aac.avi";
const char* const kMjpeg = "video/mjpeg-pcm-100-0306.avi";
const char* const kMp3Avi = "h264_mp3.avi";

class RealContainers : public ::testing::TestWithParam<Row> {};

TEST_P(RealContainers, KeepAtLeastWhatARemuxKeepsAndDecodeCleanly) {
    const Row& row = GetParam();
    const QString original = recording(row.fixture);
    ASSERT_FALSE(original.isEmpty());
    const QString tag = QStringLiteral("%1%2").arg(int(row.damage)).arg(row.sample ? "s" : "");
    const QString damaged = damagedCopy(original, row.damage, tag);
    ASSERT_FALSE(damaged.isEmpty());
    const QString sample = row.sample ? testsupport::firstSeconds(original) : QString();
    ASSERT_EQ(row.sample, !sample.isEmpty()) << "no sample cut from " << row.fixture;

    const realfiles::DriverRun r = realfiles::repairThroughDriver(damaged, sample, QDir(scratchDir()).filePath(QStringLiteral("dest")));
    const int remux = remuxFrameCount(damaged);
    const Decoded shown = r.repaired ? decodeStream(r.output, QString()) : Decoded{};
    const int frames = r.repaired ? shown.frames : 0;
    const QString errors = shown.errors;
    const realfiles::SoundTracks sound = r.repaired && row.sound ? realfiles::soundTracks(r.output) : realfiles::SoundTracks{};
    const realfiles::SoundTracks remuxSound =
        row.sound ? realfiles::remuxSoundTracks(damaged, scratchDir()) : realfiles::SoundTracks{};
    QStringList soundText;
    for (int i = 0; i < std::max(sound.frames.size(), remuxSound.frames.size()); ++i)
        soundText << QStringLiteral("%1/%2").arg(sound.frames.value(i)).arg(remuxSound.frames.value(i));
    std::printf("| %-34s | %-27s | %-6s | %-8s | %5d | %5d | %-20s | %3d | %7llu | %4llu |\n", row.fixture,
                damageName(row.damage), row.sample ? "sample" : "-", r.repaired ? "repaired" : "not", frames, remux,
                qPrintable(soundText.join(QLatin1Char(' '))), lineCount(errors + sound.errors), static_cast<unsigned long long>(r.pictureBytesLeftOut + r.soundBytesLeftOut),
                static_cast<unsigned long long>(r.picturesLeftOut + r.soundFramesLeftOut));

    ASSERT_EQ(r.statusReports(), 1);
    EXPECT_EQ(row.repaired, r.repaired);
    if (!r.repaired) {
        EXPECT_FALSE(QFileInfo::exists(r.output)) << "an output that is no repair stays behind";
        EXPECT_EQ(0, r.leftOutReports());
        if (r.notRepaired == NotRepairedWhy::NoBetterThanInput) {
            // The damaged file plays as it stands what the rebuild would keep.
            EXPECT_GE(remux, row.minFrames);
            return;
        }
        // Nothing a player could show: no output stands, and a remux shows nothing either.
        if (row.keepsRemux) {
            EXPECT_EQ(0, remux);
        }
        return;
    }
    // The header tells the truth: durations where the packets end, the recorded rates;
    // each read from the file or shown by its streams, none guessed.
    EXPECT_EQ("", realfiles::headerLies(r.output, original).toStdString());
    EXPECT_EQ(0, r.timingGuessed);
    EXPECT_GE(frames, std::max(1, row.minFrames));
    if (row.keepsRemux) {
        EXPECT_GE(frames, remux) << "a plain remux keeps more pictures";
    } else {
        EXPECT_EQ(frames + 1, remux);
    }
    if (row.clean) {
        // The program-stream original already holds damaged pictures of its own.
        static std::map<QString, int> originalErrors;
        if (!originalErrors.count(original))
            originalErrors[original] = lineCount(decodeErrors(original));
        const int ownErrors = originalErrors[original];
        if (ownErrors == 0) {
            EXPECT_EQ("", errors.left(400).toStdString());
        } else {
            EXPECT_LE(lineCount(errors), ownErrors) << errors.left(400).toStdString();
        }
    }
    if (row.sound) {
        // Every track of the recording, each with what a remux keeps of it, and none that
        // does not decode.
        static std::map<QString, QVector<int>> originalTracks;
        if (!originalTracks.count(original))
            originalTracks[original] = realfiles::soundTracks(original).frames;
        const QVector<int>& originalFrames = originalTracks[original];
        ASSERT_EQ(originalFrames.size(), sound.frames.size()) << "a sound track was lost";
        for (int i = 0; i < sound.frames.size(); ++i) {
            EXPECT_GT(sound.frames[i], 0) << "track " << i;
            EXPECT_GE(sound.frames[i] + row.soundShort, remuxSound.frames.value(i)) << "track " << i;
        }
        if (row.clean || row.soundClean) {
            EXPECT_EQ("", sound.errors.left(400).toStdString());
        }
        // A transport stream's hole: every sound frame the output lacks is counted, those
        // of the units it swallowed whole as well.
        const QString suffix = QFileInfo(original).suffix().toLower();
        if (row.damage == Damage::MiddleZeroed && (suffix == QLatin1String("mts") || suffix == QLatin1String("m2ts"))) {
            int lacking = 0;
            for (int i = 0; i < sound.frames.size(); ++i)
                lacking += originalFrames[i] - sound.frames[i];
            EXPECT_EQ(quint64(lacking), r.soundFramesLeftOut);
        }
    }
    EXPECT_EQ(1, r.leftOutReports());
    // Damage inside a recording takes whole pictures or sound frames with what it left out;
    // a cut end takes only the piece of one the file ends in, unless the surviving header
    // names how many pictures the recording held (an AVI's) or how long it lasts (an FLV's
    // or an ASF's, with a sample or without): then the cut's are counted. A transport stream counts
    // the units the cut went through: the mark says it was cut.
    const quint64 units = r.picturesLeftOut + r.soundFramesLeftOut;
    if (row.damage == Damage::MiddleZeroed && r.pictureBytesLeftOut + r.soundBytesLeftOut > 0) {
        EXPECT_GT(units, 0u);
    }
    if (row.damage == Damage::Cut70) {
        const QString suffix = QFileInfo(original).suffix();
        if (suffix == QLatin1String("avi") || suffix == QLatin1String("flv") ||
            suffix == QLatin1String("asf")) {
            EXPECT_GT(r.picturesLeftOut, 0u) << "the pictures the header names past the cut";
            if (std::string(row.fixture) == kAvi) {
                EXPECT_GT(r.soundFramesLeftOut, 0u) << "the AAC sound frames the header names past the cut";
            }
        } else if (suffix == QLatin1String("mts") || suffix == QLatin1String("m2ts")) {
            EXPECT_GT(units, 0u) << "a cut transport stream goes without a mark";
        } else {
            EXPECT_EQ(units, 0u);
        }
    }
}


// An AVI that lost its header list, whose pictures state no pace and have no sound beside
// them: its chunks come back at the common pace, and the row says the timing was guessed.
TEST(RealContainerCheck, AHeadlessAviWithNothingToPaceItIsMarkedGuessed) {
    const QString original = media(QStringLiteral("h264_untimed_silent.avi"));
    ASSERT_FALSE(original.isEmpty());
    const QString damaged = damagedCopy(original, Damage::HeadZeroed, QStringLiteral("untimed"));
    ASSERT_FALSE(damaged.isEmpty());
    const realfiles::DriverRun r =
        realfiles::repairThroughDriver(damaged, QString(), QDir(scratchDir()).filePath(QStringLiteral("dest")));
    ASSERT_TRUE(r.repaired);
    EXPECT_EQ(1, r.timingGuessed);
    const Decoded shown = decodeStream(r.output, QString());
    EXPECT_EQ("", shown.errors.left(400).toStdString());
    EXPECT_GE(shown.frames, remuxFrameCount(damaged));
    // 25 chunks a second (the recording's empty chunks between pictures keep their places).
    EXPECT_EQ("1/25", streamValue(r.output, QStringLiteral("v"), QStringLiteral("time_base")).toStdString());
}

QStringList toolRuns;
void recordToolRuns(QtMsgType, const QMessageLogContext&, const QString& message) {
    if (message.startsWith(QLatin1String("media tool: /")))
        toolRuns << message;
}

// A container repair's output check is set up while the rebuild runs and answers once the
// output stands: after the rebuild the media tool runs only for the judge's bounded reading
// of the output (its packet listing and its sample of pictures) and to count packets (a
// demux, no decode): the output's for its mark, the damaged file's where the rebuild only
// mended its framing; and the output is still judged by its pictures.
TEST(RealContainerCheck, NoToolDecodesWholeOnceTheRebuildIsDone) {
    // A transport stream's hole in the middle costs pictures, counted by the rebuild itself.
    const std::pair<const char*, Damage> cases[] = {
        {kAvi, Damage::Cut70}, {kTestsrc, Damage::Cut70}, {kAsf, Damage::Cut70}, {kMts, Damage::Cut70}, {kMts, Damage::MiddleZeroed}};
    for (const auto& [name, damage] : cases) {
        SCOPED_TRACE(name);
        const QString original = recording(name);
        ASSERT_FALSE(original.isEmpty());
        const QString damaged = damagedCopy(original, damage, QStringLiteral("check"));
        ASSERT_FALSE(damaged.isEmpty());
        toolRuns.clear();
        const QtMessageHandler previous = qInstallMessageHandler(recordToolRuns);
        const realfiles::DriverRun r =
            realfiles::repairThroughDriver(damaged, QString(), QDir(scratchDir()).filePath(QStringLiteral("dest")));
        qInstallMessageHandler(previous);
        EXPECT_TRUE(r.repaired);
        QStringList unbounded;
        int counts = 0;
        for (const QString& run : toolRuns) {
            if (run.contains(QLatin1String("framecrc")) && run.contains(QLatin1String(" copy")))
                ++counts;
            else if (!run.contains(QLatin1String(" -read_intervals ")) && !run.contains(QLatin1String(" -frames:v ")))
                unbounded << run;
        }
        EXPECT_EQ(unbounded.join(QLatin1Char('\n')).toStdString(), "");
        EXPECT_LE(counts, 2);  // the output's, and the damaged file's where the rebuild mended its framing
        EXPECT_GT(countFrames(r.output), 0);
    }
}

// MTS and FLV take no sample. A program stream cut at its end holds nothing else to mend:
// its rebuild is the file itself, byte for byte, which is no repair (a remux plays what it
// holds, as the file itself does). Rows that are not clean, and why:
// - A program stream cut at its end or zeroed at its head keeps every packet behind the
//   damage, also those that continue a picture or sound frame begun in the lost part: the
//   decoder finds the broken frame (the remux of the same file holds it too). A cut ends
//   in the middle of the last picture the same way.
// - Zeroed in the middle, a program stream loses the picture and the sound frame the
//   damage cut: the remux passes that picture on and shows it as one picture more,
//   broken ("ac-tex damaged"). The MPEG-2 recording keeps its own damaged pictures.
// - The 1080p FLV has one key picture, at its start: the pictures behind the hole refer to
//   pictures lost in it, and the decoder says so (as it does for the remux).
// - An ASF whose head was lost starts with the rest of a picture whose key picture was
//   lost: the decoder notes it once; a remux of that file shows nothing at all.
// - The cut ASF's last packet holds only the middle of a key picture begun in the packet
//   before: the repair keeps what a cut packet holds whole, which here is nothing. The
//   remux passes the piece on and shows it as one picture more, broken ("ac-tex damaged").
// - A transport stream cut at its end ends in the middle of a picture and a sound frame;
//   the remux passes both on (one picture more, broken; the cut frame too, where a sound
//   unit holds one frame, as the camera's do). A hole in the camera file's middle cuts one
//   such frame, which the remux passes on too.
// - Zeroed in the middle, the ffmpeg M2TS loses a picture that B-pictures behind the hole
//   refer to (the decoder says "co located POCs unavailable", as for the remux); every
//   sound unit that ended whole before the hole stays, as the remux keeps it.
// - The ffmpeg M2TS repeats its tables and parameter sets: with its head zeroed it comes
//   back from its next key picture on, with all three sound tracks, where a remux finds no
//   stream at all.
// - Heads zeroed: the camera MTS, the FLVs and an ASF without a sample lose their only
//   stream set-up (parameter sets, the AVC set-up tag, the header objects) and the only
//   key picture: no picture can be shown, so nothing counts as repaired. The camera MTS
//   repeats its program tables every 1076 packets, but its sequence parameter set and
//   its one key picture stand only in the head.
// - An AVI whose head was lost has lost its header list: a remux reads what is left as a
//   bare H.264 stream and shows its pictures, without the sound. The repair reads the
//   picture size from the parameter sets, the sound's kind from its frames (AAC that
//   parses at the rate its pace fits, MP3 by its frame heads) and the picture pace from
//   the sound, and keeps both.
// - The camera MJPEG picture that the cut or the zeroed stretch ran through passes a
//   remux and shows there as one picture more, its lower part missing (the decoder notes
//   an "overread"): the repair leaves it out.
// clang-format off
const Row kRows[] = {
    {kAvi, Damage::Cut70, false, true, 200, true, true, true},
    {kAvi, Damage::HeadZeroed, false, true, 240, true, true, true},
    {kMp3Avi, Damage::HeadZeroed, false, true, 120, true, true, true},
    {kAvi, Damage::MiddleZeroed, false, true, 250, true, true, true},
    {kAvi, Damage::Cut70, true, true, 200, true, true, true},
    {kAvi, Damage::HeadZeroed, true, true, 240, true, true, true},
    {kAvi, Damage::MiddleZeroed, true, true, 250, true, true, true},
    {kMjpeg, Damage::Cut70, false, true, 28, true, false, true},
    {kMjpeg, Damage::HeadZeroed, false, false, 0, true, true, true},
    {kMjpeg, Damage::MiddleZeroed, false, true, 37, true, false, true},
    {kMjpeg, Damage::HeadZeroed, true, true, 38, true, true, true},
    {kMts, Damage::Cut70, false, true, 9, true, true, true, 1},
    {kMts, Damage::HeadZeroed, false, false, 0, true, true, true},
    {kMts, Damage::MiddleZeroed, false, true, 11, true, true, true, 1},
    {kM2ts, Damage::Cut70, false, true, 60, true, false, true},
    {kM2ts, Damage::HeadZeroed, false, true, 50, true, true, true},
    {kM2ts, Damage::MiddleZeroed, false, true, 60, false, false, true, 0, true},
    {kBbb, Damage::Cut70, false, true, 562, true, true, true},
    {kBbb, Damage::HeadZeroed, false, false, 0, true, true, true},
    {kBbb, Damage::MiddleZeroed, false, true, 785, true, true, true},
    {kTestsrc, Damage::Cut70, false, true, 50, true, true, true},
    {kTestsrc, Damage::HeadZeroed, false, false, 0, true, true, true},
    {kTestsrc, Damage::MiddleZeroed, false, true, 13, false, true, true},
    {kLego, Damage::Cut70, false, false, 0, false, false, true},
    // A program stream's zeroed head is stepped over by any player: nothing to mend.
    {kLego, Damage::HeadZeroed, false, false, 142, false, true, true},
    {kLego, Damage::MiddleZeroed, false, true, 141, true, false, true},
    {kLego, Damage::Cut70, true, false, 0, false, false, true},
    {kLego, Damage::HeadZeroed, true, false, 142, false, true, true},
    {kLego, Damage::MiddleZeroed, true, true, 141, true, false, true},
    {kMpeg2, Damage::Cut70, false, false, 0, true, false, true},
    {kMpeg2, Damage::HeadZeroed, false, false, 91, false, true, true},
    {kMpeg2, Damage::MiddleZeroed, false, true, 143, true, false, true},
    {kMpeg2, Damage::Cut70, true, false, 0, true, false, true},
    {kMpeg2, Damage::HeadZeroed, true, false, 91, false, true, true},
    {kMpeg2, Damage::MiddleZeroed, true, true, 143, true, false, true},
    {kAsf, Damage::Cut70, false, true, 228, true, false, false},
    {kAsf, Damage::HeadZeroed, false, false, 0, true, true, false},
    {kAsf, Damage::MiddleZeroed, false, true, 351, true, true, false},
    {kAsf, Damage::Cut70, true, true, 228, true, false, false},
    {kAsf, Damage::HeadZeroed, true, true, 398, false, true, false},
    {kAsf, Damage::MiddleZeroed, true, true, 351, true, true, false},
};
// clang-format on

std::string rowName(const ::testing::TestParamInfo<Row>& info) {
    const char* damage[] = {"Cut70", "ZeroHead", "ZeroMiddle"};
    std::string name = QFileInfo(QString::fromLatin1(info.param.fixture)).completeBaseName().toStdString();
    name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
    return name + "_" + damage[int(info.param.damage)] + (info.param.sample ? "_WithSample" : "");
}

INSTANTIATE_TEST_SUITE_P(Fixtures, RealContainers, ::testing::ValuesIn(kRows), rowName);

}  // namespace

namespace {

// Bytes scribbled inside the data of every eighth picture that is no key picture, where
// ffprobe finds them: the container around them stays whole, so a rebuild of it can mend
// none of them (nor can a remux), and the key pictures a quick look decodes stay clean.
bool scribblePictures(const QString& path) {
    const ToolResult list = runTool(QStringLiteral("ffprobe"),
                                    {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"),
                                     QStringLiteral("v:0"), QStringLiteral("-show_entries"),
                                     QStringLiteral("packet=pos,size,flags"), QStringLiteral("-of"), QStringLiteral("compact=p=0"),
                                     path});
    QFile f(path);
    if (list.exitCode != 0 || !f.open(QIODevice::ReadWrite))
        return false;
    int picture = 0, scribbled = 0;
    for (const QString& line : list.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // "size=…|pos=…|flags=K_", in ffprobe's own order
        QMap<QString, QString> v;
        for (const QString& field : line.split(QLatin1Char('|')))
            v.insert(field.section(QLatin1Char('='), 0, 0), field.section(QLatin1Char('='), 1));
        const qint64 pos = v.value(QStringLiteral("pos")).toLongLong(), size = v.value(QStringLiteral("size")).toLongLong();
        if (pos <= 0 || size < 700 || v.value(QStringLiteral("flags")).contains(QLatin1Char('K')) || ++picture % 8 != 0)
            continue;
        f.seek(pos + 300);
        QByteArray bytes = f.read(16);
        for (char& c : bytes)
            c = char(c ^ 0x5A);
        f.seek(pos + 300);
        f.write(bytes);
        ++scribbled;
    }
    return scribbled >= 3;
}

// What ffmpeg -c copy makes of the damaged file, as a player decodes it.
QString remuxErrors(const QString& damaged) {
    const QString remux = QDir(scratchDir()).filePath(QStringLiteral("remux-") + QFileInfo(damaged).fileName());
    QFile::remove(remux);
    runTool(QStringLiteral("ffmpeg"), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), damaged,
                                       QStringLiteral("-map"), QStringLiteral("0"), QStringLiteral("-c"),
                                       QStringLiteral("copy"), remux});
    return decodeErrors(remux);
}

// Damage inside the pictures' data comes out of a container rebuild as it went in: the
// output plays with the damaged file's own decoder errors and no picture or sound frame more,
// and is no repair. The same damage with a cut end is mended where it can be: the output
// decodes with fewer complaints than the remux of the same file and stays repaired.
TEST(RealContainerJudge, AnOutputWithTheDamagedFilesOwnDecodeErrorsIsNoRepair) {
    struct Case {
        const char* fixture;
        bool cut;
        bool repaired;
        int seconds;  // the recording's first seconds only (a remux of them); 0: all of it
    };
    const Case cases[] = {
        // A Matroska file is left out: its rebuild counts the scribbled blocks as
        // damage it stepped over while it keeps them, so the judge is not asked.
        {kBbb, false, false, 8},  {kAsf, false, false, 0}, {kMpeg2, false, false, 0}, {kAvi, false, false, 0},
        {kBbb, true, true, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fixture) + (c.cut ? " cut" : ""));
        const QString whole = recording(c.fixture);
        ASSERT_FALSE(whole.isEmpty());
        const QString original = c.seconds > 0 ? firstSeconds(whole, c.seconds) : whole;
        ASSERT_FALSE(original.isEmpty());
        const QFileInfo info(original);
        const QString damaged = QDir(scratchDir()).filePath(info.completeBaseName() + (c.cut ? "-scribbled-cut." : "-scribbled.") +
                                                            info.suffix());
        ASSERT_TRUE(copyFile(original, damaged));
        ASSERT_TRUE(scribblePictures(damaged));
        if (c.cut) {
            ASSERT_TRUE(realfiles::applyDamage(damaged, info.size(), Damage::Cut70));
        }
        // The damage shows to a player of the remux too: no container work mends it.
        const int remuxed = lineCount(remuxErrors(damaged));
        EXPECT_GT(remuxed, 0);

        const realfiles::DriverRun r =
            realfiles::repairThroughDriver(damaged, QString(), QDir(scratchDir()).filePath(QStringLiteral("judge")));
        ASSERT_EQ(r.statusReports(), 1);
        EXPECT_EQ(c.repaired, r.repaired);
        EXPECT_EQ(c.repaired, QFileInfo::exists(r.output)) << "an output that is no repair stays behind";
        EXPECT_EQ(r.notRepaired, c.repaired ? NotRepairedWhy::None : NotRepairedWhy::NoBetterThanInput)
            << "the row says why";
        if (c.repaired) {
            EXPECT_LT(lineCount(decodeErrors(r.output)), remuxed);
        }
    }
}

}  // namespace
