// Fragmented MP4 of three writer layouts (fragments with absolute base offsets, fragments
// based on their own 'moof', the DASH single file with its segment index), damaged as cards
// and transfers damage them, through the real driver: the output keeps at least the
// pictures and sound frames "ffmpeg -c copy" keeps of the same damaged file (less only the
// ones the damage zeroed, which it passes on broken), plays as long as its packets span, and
// its "left out" mark counts what it lacks of the recording.
#include "tests/support/damage.h"
#include "tests/support/media.h"
#include "tests/support/run_tool.h"
#include "real_file_table.h"
#include "video/engine/video_repair_thread.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

using namespace testsupport;

namespace {

using realfiles::Damage;

enum class Writer { Frag, MoofBase, Dash };
enum class Sample { None, Sibling, Original };

const char* writerName(Writer w) {
    static const char* const names[] = {"frag", "frag_moofbase", "dash"};
    return names[int(w)];
}

struct Counts {
    int pictures = 0, sound = 0;
};
Counts countsOf(const QString& path) {
    const ToolResult r = runTool(QStringLiteral("ffprobe"),
                                 {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-count_packets"),
                                  QStringLiteral("-show_entries"), QStringLiteral("stream=codec_type,nb_read_packets"),
                                  QStringLiteral("-of"), QStringLiteral("csv=p=0"), path});
    Counts c{-1, -1};
    for (const QString& line : r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList f = line.split(QLatin1Char(','));
        if (f.value(0) == QLatin1String("video") && c.pictures < 0)
            c.pictures = f.value(1).toInt();
        else if (f.value(0) == QLatin1String("audio") && c.sound < 0)
            c.sound = f.value(1).toInt();
    }
    return {std::max(c.pictures, 0), std::max(c.sound, 0)};
}

// How long a decode of the whole file plays, as "ffmpeg -f null" reports its last time.
double decodedSeconds(const QString& path) {
    const ToolResult r = runTool(QStringLiteral("ffmpeg"), {QStringLiteral("-nostdin"), QStringLiteral("-i"), path,
                                                           QStringLiteral("-map"), QStringLiteral("0:v:0"),
                                                           QStringLiteral("-f"), QStringLiteral("null"),
                                                           QStringLiteral("-")});
    const QRegularExpression time(QStringLiteral("time=(\\d+):(\\d+):(\\d+\\.\\d+)"));
    double seconds = -1;
    for (auto it = time.globalMatch(r.err); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        seconds = m.captured(1).toDouble() * 3600 + m.captured(2).toDouble() * 60 + m.captured(3).toDouble();
    }
    return seconds;
}

struct Row {
    Writer writer;
    Damage damage;
    Sample sample;
    int zeroedPictures;  // pictures the remux passes on that the damage broke, at most
    int zeroedSound;     // sound frames likewise
};

void PrintTo(const Row& row, std::ostream* os) {
    *os << writerName(row.writer) << " " << realfiles::damageName(row.damage) << " sample " << int(row.sample);
}

class FragmentedMp4 : public ::testing::TestWithParam<Row> {};

TEST_P(FragmentedMp4, KeepsEverySurvivingFragmentAndCountsTheRest) {
    const Row& row = GetParam();
    const QString writer = QString::fromLatin1(writerName(row.writer));
    const QString source = media(QStringLiteral("h264_aac_%1.mp4").arg(writer));
    ASSERT_FALSE(source.isEmpty());
    QString sample;
    if (row.sample == Sample::Sibling)
        sample = media(QStringLiteral("h264_aac_%1_sibling.mp4").arg(writer));
    else if (row.sample == Sample::Original)
        sample = source;
    ASSERT_EQ(row.sample == Sample::None, sample.isEmpty());

    const QString dir = QDir(scratchDir()).filePath(QStringLiteral("fragmented-%1-%2-%3")
                                                        .arg(writer)
                                                        .arg(int(row.damage))
                                                        .arg(int(row.sample)));
    QDir(dir).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(dir));
    const QString damaged = dir + QStringLiteral("/clip.mp4");
    ASSERT_TRUE(copyFile(source, damaged));
    ASSERT_TRUE(realfiles::applyDamage(damaged, QFileInfo(source).size(), row.damage));
    const QByteArray damagedBytes = readAll(damaged);

    const realfiles::DriverRun r = realfiles::repairThroughDriver(damaged, sample, dir + QStringLiteral("/dest"));
    const QString remux = dir + QStringLiteral("/remux.mp4");
    runTool(QStringLiteral("ffmpeg"), {QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("quiet"),
                                       QStringLiteral("-y"), QStringLiteral("-i"), damaged, QStringLiteral("-map"),
                                       QStringLiteral("0"), QStringLiteral("-c"), QStringLiteral("copy"), remux});
    const Counts recorded = countsOf(source);
    const Counts kept = QFileInfo::exists(remux) ? countsOf(remux) : Counts{};
    const Counts out = r.repaired ? countsOf(r.output) : Counts{};
    std::printf("| %-14s | %-27s | sample %d | pictures %3d/%3d of %3d, marked %3llu | sound %3d/%3d of %3d, "
                "marked %3llu |\n",
                qPrintable(writer), realfiles::damageName(row.damage), int(row.sample), out.pictures, kept.pictures,
                recorded.pictures, r.picturesLeftOut, out.sound, kept.sound, recorded.sound, r.soundFramesLeftOut);

    EXPECT_EQ(damagedBytes, readAll(damaged)) << "the damaged file was written to";
    ASSERT_EQ(1, r.statusReports());
    ASSERT_TRUE(r.repaired);
    EXPECT_GE(out.pictures + row.zeroedPictures, kept.pictures);
    EXPECT_GE(out.sound + row.zeroedSound, kept.sound);
    EXPECT_GT(out.pictures, recorded.pictures / 3);
    EXPECT_GT(out.sound, recorded.sound / 3);
    EXPECT_TRUE(decodeErrors(r.output).isEmpty()) << decodeErrors(r.output).left(400).toStdString();

    // It plays as long as its pictures' packets span.
    const realfiles::Timing timing = realfiles::timingOf(r.output);
    ASSERT_GT(timing.frame, 0);
    ASSERT_TRUE(timing.lastEnd.count(0));
    const double span = timing.lastEnd.at(0) - timing.streamStart.at(0);
    EXPECT_NEAR(span, decodedSeconds(r.output), timing.frame * 1.01);

    // The mark: what the output lacks of the recording, where the damage tells it; a cut
    // file's lost end is told by nothing, and the mark is the least it lost.
    const auto expectMark = [&](uint64_t marked, int truth, const char* what) {
        const int allowed = std::max(2, truth / 20);
        if (row.damage == Damage::Cut70)
            EXPECT_LE(int(marked), truth + allowed) << what << ": at least " << marked << ", lacks " << truth;
        else
            EXPECT_LE(std::abs(int(marked) - truth), allowed) << what << ": marked " << marked << ", lacks " << truth;
    };
    expectMark(r.picturesLeftOut, recorded.pictures - out.pictures, "pictures");
    expectMark(r.soundFramesLeftOut, recorded.sound - out.sound, "sound frames");
    if (row.damage == Damage::Cut70) {
        EXPECT_EQ(1, r.cutAmountUnknown);
    }
}

// With the file's own undamaged original, or a sibling recording of the same writer, as the
// Advance Repair sample, the fragments still say what the file holds.
// clang-format off
const Row kRows[] = {
    {Writer::Frag, Damage::Cut70, Sample::None, 1, 1},
    {Writer::Frag, Damage::HeadZeroed, Sample::Sibling, 0, 0},
    {Writer::Frag, Damage::MiddleZeroed, Sample::None, 12, 24},
    {Writer::Frag, Damage::Cut70, Sample::Original, 1, 1},
    {Writer::Frag, Damage::MiddleZeroed, Sample::Sibling, 12, 24},
    {Writer::MoofBase, Damage::Cut70, Sample::None, 1, 1},
    {Writer::MoofBase, Damage::HeadZeroed, Sample::Sibling, 0, 0},
    {Writer::MoofBase, Damage::MiddleZeroed, Sample::None, 12, 24},
    {Writer::Dash, Damage::Cut70, Sample::None, 1, 1},
    {Writer::Dash, Damage::HeadZeroed, Sample::Sibling, 0, 0},
    {Writer::Dash, Damage::MiddleZeroed, Sample::None, 12, 24},
    {Writer::Dash, Damage::MiddleZeroed, Sample::Original, 12, 24},
};
// clang-format on

std::string rowName(const ::testing::TestParamInfo<Row>& info) {
    const char* damage[] = {"Cut70", "ZeroHead", "ZeroMiddle"};
    const char* sample[] = {"", "_Sibling", "_Original"};
    std::string w = writerName(info.param.writer);
    w.erase(std::remove(w.begin(), w.end(), '_'), w.end());
    return w + "_" + damage[int(info.param.damage)] + sample[int(info.param.sample)];
}

INSTANTIATE_TEST_SUITE_P(Writers, FragmentedMp4, ::testing::ValuesIn(kRows), rowName);

// The recording's own title and date, as a player lists them.
QString tagsOf(const QString& path) {
    const ToolResult r = runTool(QStringLiteral("ffprobe"),
                                 {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                                  QStringLiteral("format_tags=title,creation_time"), QStringLiteral("-of"),
                                  QStringLiteral("compact=p=0"), path});
    return r.out.trimmed();
}

// A fragmented recording keeps its own date and title through the repair; with its head gone,
// the sample's (another recording's) are never written in their place.
TEST(FragmentedMp4Tags, TheRecordingsOwnAreKeptAndNeverTheSamples) {
    const QString source = media(QStringLiteral("h264_aac_frag_tagged.mp4"));
    const QString sibling = media(QStringLiteral("h264_aac_frag_tagged_sibling.mp4"));
    ASSERT_FALSE(source.isEmpty());
    ASSERT_FALSE(sibling.isEmpty());
    const QString own = tagsOf(source);
    const QString others = tagsOf(sibling);
    ASSERT_TRUE(own.contains(QStringLiteral("Harbour walk"))) << own.toStdString();
    ASSERT_TRUE(others.contains(QStringLiteral("Another day"))) << others.toStdString();
    for (const Damage damage : {Damage::MiddleZeroed, Damage::HeadZeroed}) {
        const bool head = damage == Damage::HeadZeroed;
        const QString dir = QDir(scratchDir()).filePath(QStringLiteral("fragmented-tags-%1").arg(int(damage)));
        QDir(dir).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(dir));
        const QString damaged = dir + QStringLiteral("/clip.mp4");
        ASSERT_TRUE(copyFile(source, damaged));
        ASSERT_TRUE(realfiles::applyDamage(damaged, QFileInfo(source).size(), damage));
        const realfiles::DriverRun r =
            realfiles::repairThroughDriver(damaged, head ? sibling : QString(), dir + QStringLiteral("/dest"));
        ASSERT_TRUE(r.repaired) << realfiles::damageName(damage);
        const QString got = tagsOf(r.output);
        if (head)
            EXPECT_FALSE(got.contains(QStringLiteral("Another day"))) << got.toStdString();
        else
            EXPECT_EQ(got, own);
    }
}

}  // namespace
