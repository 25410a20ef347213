// One rule for every container: a rebuilt video is kept only where a player sees a change
// against the damaged file as it stands, and the driver says which change it is.
#include "tests/support/damage.h"
#include "tests/support/media.h"
#include "tests/support/run_tool.h"
#include "real_file_table.h"
#include "video/engine/seek_index.h"
#include "video/engine/video_repair_thread.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <string>

using namespace testsupport;

namespace {

enum class Harm { None, Cut70, MiddleZeroed };

struct Row {
    const char* recipe;
    const char* suffix;  // the suffix the damaged copy goes by
    const char* sample;  // a recipe, or null: no sample
    Harm harm;
    // What a kept output must show changed (outputchange flags, each of them); 0: not kept,
    // as no better than the damaged file; kStillComplains: kept, its damage not told as out.
    int changes;
    int64_t span = 4096;  // the bytes zeroed in the middle
};

const char* harmName(Harm h) {
    switch (h) {
    case Harm::None: return "undamaged";
    case Harm::Cut70: return "cut70";
    case Harm::MiddleZeroed: return "middle";
    }
    return "";
}

QString damagedCopy(const Row& row) {
    const QString original = media(QString::fromLatin1(row.recipe));
    if (original.isEmpty())
        return {};
    const QString name = QStringLiteral("changed-%1-%2.%3")
                             .arg(QFileInfo(original).completeBaseName(), harmName(row.harm),
                                  QString::fromLatin1(row.suffix));
    const QString path = QDir(scratchDir()).filePath(name);
    if (!copyFile(original, path))
        return {};
    const int64_t size = QFileInfo(original).size();
    switch (row.harm) {
    case Harm::None: return path;
    case Harm::Cut70: return realfiles::applyDamage(path, size, realfiles::Damage::Cut70) ? path : QString();
    case Harm::MiddleZeroed:
        return realfiles::applyDamage(path, size, realfiles::Damage::MiddleZeroed, row.span) ? path : QString();
    }
    return {};
}

// Kept as it decodes better than the damaged file, yet the decoder still complains over the
// damaged places: no damage is told as taken out.
constexpr int kStillComplains = 1 << 20;

class WhatChanged : public ::testing::TestWithParam<Row> {};

TEST_P(WhatChanged, KeptOnlyWhereAPlayerSeesAChange) {
    const Row& row = GetParam();
    const QString damaged = damagedCopy(row);
    ASSERT_FALSE(damaged.isEmpty()) << row.recipe;
    const QString sample = row.sample ? media(QString::fromLatin1(row.sample)) : QString();
    const realfiles::DriverRun r =
        realfiles::repairThroughDriver(damaged, sample, QDir(scratchDir()).filePath(QStringLiteral("changed-dest")));
    if (row.changes == 0) {
        EXPECT_FALSE(r.repaired) << "changes " << r.changes;
        EXPECT_EQ(r.notRepaired, NotRepairedWhy::NoBetterThanInput);
        EXPECT_FALSE(QFileInfo::exists(r.output));
        EXPECT_EQ(r.changes, 0);
        return;
    }
    ASSERT_TRUE(r.repaired) << "not repaired, why " << int(r.notRepaired);
    if (row.changes == kStillComplains) {
        EXPECT_FALSE(r.changes & outputchange::DamageOut) << "changes " << r.changes;
        EXPECT_FALSE(decodeErrors(r.output).isEmpty());
        return;
    }
    EXPECT_EQ(r.changes & row.changes, row.changes) << "changes " << r.changes;
}

using namespace outputchange;
constexpr const char* kNoSample = nullptr;

const Row kRows[] = {
    {"h264_aac.avi", "avi", kNoSample, Harm::None, 0},
    {"h264_aac.avi", "avi", kNoSample, Harm::Cut70, IndexRebuilt | LengthSet},
    {"h264_aac.avi", "avi", kNoSample, Harm::MiddleZeroed, kStillComplains},
    {"h264_aac.flv", "flv", kNoSample, Harm::None, 0},
    {"h264_aac.flv", "flv", kNoSample, Harm::Cut70, LengthSet},
    {"h264_aac.flv", "flv", kNoSample, Harm::MiddleZeroed, kStillComplains},
    {"h264_aac_ffmpeg.mkv", "mkv", kNoSample, Harm::None, 0},
    {"h264_aac_ffmpeg.mkv", "mkv", kNoSample, Harm::Cut70, LengthSet},
    {"h264_aac_ffmpeg.mkv", "mkv", kNoSample, Harm::MiddleZeroed, DamageOut},
    {"wmv2_wmav2_long.wmv", "wmv", kNoSample, Harm::None, 0},
    {"wmv2_wmav2_long.wmv", "wmv", kNoSample, Harm::Cut70, LengthSet},
    {"wmv2_wmav2_long.wmv", "wmv", kNoSample, Harm::MiddleZeroed, DamageOut, 65536},
    {"h264_ac3.m2ts", "mts", kNoSample, Harm::None, 0},
    {"h264_ac3.m2ts", "mts", kNoSample, Harm::Cut70, DamageOut},
    {"h264_ac3.m2ts", "mts", kNoSample, Harm::MiddleZeroed, DamageOut},
    {"mpeg2_ps.mpg", "mpg", kNoSample, Harm::None, 0},
    // The program-stream rebuild copies a cut stream byte for byte: nothing to keep.
    {"mpeg2_ps.mpg", "mpg", kNoSample, Harm::Cut70, 0},
    {"mpeg2_ps.mpg", "mpg", kNoSample, Harm::MiddleZeroed, DamageOut},
    {"sp_h264_aac_a.mp4", "mp4", "sp_h264_aac_b.mp4", Harm::None, 0},
    {"sp_h264_aac_a.mp4", "mp4", "sp_h264_aac_b.mp4", Harm::Cut70, MorePlays | IndexRebuilt},
    {"sp_h264_aac_a.mp4", "mp4", "sp_h264_aac_b.mp4", Harm::MiddleZeroed, kStillComplains},
};

std::string rowName(const ::testing::TestParamInfo<Row>& info) {
    const QString recipe = QString::fromLatin1(info.param.recipe).section(QLatin1Char('.'), 0, 0);
    return QStringLiteral("%1_%2_%3")
        .arg(recipe, QString::fromLatin1(info.param.suffix), harmName(info.param.harm))
        .toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryContainer, WhatChanged, ::testing::ValuesIn(kRows), rowName);

}  // namespace

namespace {

// Where a player seeks by the file's own index: each container's is found whole and missing
// once a cut takes the file's end (where its muxer writes it); an FLV of ffmpeg's lists no
// keyframes; a program or transport stream seeks by bytes, a zeroed head hiding neither
// its packets nor whether its tables come before its first picture.
TEST(SeekIndex, EachContainersOwnIndexIsFoundWholeAndLostToACut) {
    struct Case {
        const char* recipe;
        bool found;  // whole; cut at 70 %, none is
        bool byBytes;
    };
    const Case cases[] = {
        {"h264_aac.avi", true, false},        {"h264_aac_ffmpeg.mkv", true, false},
        {"wmv2_wmav2_long.wmv", true, false}, {"h264_aac.flv", false, false},
        {"sp_h264_aac_a.mp4", true, false},   {"h264_ac3.m2ts", false, true},
        {"h264_ac3.ts", false, true},         {"mpeg2_ps.mpg", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.recipe);
        const QString whole = media(QString::fromLatin1(c.recipe));
        ASSERT_FALSE(whole.isEmpty());
        const SeekIndex w = seekIndexOf(whole);
        EXPECT_EQ(w.found, c.found);
        EXPECT_EQ(w.byBytes, c.byBytes);
        const QString cut = QDir(scratchDir()).filePath(QStringLiteral("seek-") + QFileInfo(whole).fileName());
        ASSERT_TRUE(copyFile(whole, cut));
        ASSERT_TRUE(truncateFile(cut, QFileInfo(whole).size() * 7 / 10));
        const SeekIndex k = seekIndexOf(cut);
        EXPECT_FALSE(k.found);
        EXPECT_EQ(k.byBytes, c.byBytes);
        if (c.byBytes && c.recipe != std::string("mpeg2_ps.mpg")) {
            EXPECT_TRUE(w.tablesFirst);
        }
    }
    // A camera's stream carries its tables once, ahead of its first picture: zeroed, the
    // pictures come first.
    const QString camera = fixture(QStringLiteral("video/sony-ilce-7m3.mts"));
    ASSERT_TRUE(QFileInfo::exists(camera)) << "missing fixture " << camera.toStdString();
    EXPECT_TRUE(seekIndexOf(camera).tablesFirst);
    const QString zeroed = QDir(scratchDir()).filePath(QStringLiteral("seek-camera.mts"));
    ASSERT_TRUE(copyFile(camera, zeroed));
    ASSERT_TRUE(zeroRange(zeroed, 0, 4 * 192));
    const SeekIndex z = seekIndexOf(zeroed);
    EXPECT_TRUE(z.byBytes) << "its packets are found past the zeroed head";
    EXPECT_FALSE(z.tablesFirst);
}

}  // namespace
