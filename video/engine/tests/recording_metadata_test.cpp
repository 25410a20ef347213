// A phone video's date, place and camera survive its repair: the damaged file's own
// movie metadata goes into the output on every path that writes one, and a sample's,
// another recording's, never does.
#include "tests/support/damage.h"
#include "tests/support/media.h"
#include "tests/support/run_tool.h"
#include "real_file_table.h"
#include "repair_job.h"

#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <gtest/gtest.h>

using namespace testsupport;

namespace {

const char* kPhone = "video/apple-iphone-6-with-gps.mov";

// The keys a user's library shows of a recording: the movie's tags as a player reads them.
const QStringList kRecordingKeys = {
    QStringLiteral("com.apple.quicktime.make"), QStringLiteral("com.apple.quicktime.model"),
    QStringLiteral("com.apple.quicktime.location.ISO6709"), QStringLiteral("com.apple.quicktime.creationdate"),
    QStringLiteral("creation_time")};

QMap<QString, QString> movieTags(const QString& path) {
    const ToolResult r = runTool(QStringLiteral("ffprobe"),
                                 {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                                  QStringLiteral("format_tags"), QStringLiteral("-of"),
                                  QStringLiteral("default=noprint_wrappers=1"), path});
    QMap<QString, QString> tags;
    for (const QString& line : r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const int eq = line.indexOf(QLatin1Char('='));
        if (line.startsWith(QLatin1String("TAG:")) && eq > 4)
            tags.insert(line.mid(4, eq - 4), line.mid(eq + 1));
    }
    return tags;
}

enum class Harm { ZeroedMiddle, ZeroedHead, DamagedMediaData, Cut70 };

struct Case {
    const char* name;
    Harm harm;
    bool withSample;
    bool keeps;  // the damaged file still holds its movie box: its metadata must come through
};

const Case kCases[] = {
    {"zeroed_middle", Harm::ZeroedMiddle, false, true},
    {"zeroed_middle_sample", Harm::ZeroedMiddle, true, true},
    {"zeroed_head_sample", Harm::ZeroedHead, true, true},
    {"damaged_mdat_sample", Harm::DamagedMediaData, true, true},
    {"cut_sample", Harm::Cut70, true, false},
};

class RecordingMetadata : public ::testing::TestWithParam<Case> {};

TEST_P(RecordingMetadata, KeptFromTheDamagedFileOnly) {
    const Case& c = GetParam();
    const QString original = fixture(kPhone);
    const QString damaged = RepairJob::damagedCopy(original, QStringLiteral("meta_%1.mov").arg(c.name));
    ASSERT_FALSE(damaged.isEmpty());
    const int64_t size = QFileInfo(damaged).size();
    const BoxSpan mdat = findTopLevelBox(damaged, "mdat");
    ASSERT_GT(mdat.size, 0);
    switch (c.harm) {
    case Harm::ZeroedMiddle: ASSERT_TRUE(zeroRange(damaged, size / 2, 64 * 1024)); break;
    case Harm::ZeroedHead: ASSERT_TRUE(zeroRange(damaged, 0, 64 * 1024)); break;
    case Harm::DamagedMediaData:
        // The media data's first picture and the bytes ahead of it: no index remux plays it.
        ASSERT_TRUE(zeroRange(damaged, mdat.offset, 48 * 1024));
        break;
    case Harm::Cut70: ASSERT_TRUE(truncateFile(damaged, size * 7 / 10)); break;
    }
    const realfiles::DriverRun run =
        realfiles::repairThroughDriver(damaged, c.withSample ? original : QString(), scratchDir() + QStringLiteral("/meta_") + QLatin1String(c.name));
    ASSERT_TRUE(run.repaired) << c.name;
    EXPECT_TRUE(decodesCleanly(run.output)) << c.name;
    EXPECT_GT(countFrames(run.output), 0) << c.name;

    const QMap<QString, QString> want = movieTags(original), got = movieTags(run.output);
    for (const QString& key : kRecordingKeys) {
        ASSERT_TRUE(want.contains(key)) << qPrintable(key);
        if (c.keeps)
            EXPECT_EQ(got.value(key).toStdString(), want.value(key).toStdString()) << c.name << " " << qPrintable(key);
        else
            EXPECT_FALSE(got.contains(key)) << c.name << ": the sample's " << qPrintable(key) << " was written";
    }
}

INSTANTIATE_TEST_SUITE_P(Phone, RecordingMetadata, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

}  // namespace
