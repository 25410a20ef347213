// A writer whose pictures come at an irregular pace (a thermal camera's 7.4 pictures a
// second, each as long as it waited): its files' picture lengths vary, and the sound's
// frames per picture with them. Its own original, or a sibling of the same writer, is a
// sample of the same streams; one whose pictures come twice as often is not.
#include "tests/support/media.h"
#include "tests/support/damage.h"
#include "tests/support/run_tool.h"
#include "real_file_table.h"
#include "repair_job.h"

#include <QFileInfo>
#include <gtest/gtest.h>

using namespace testsupport;

namespace {

// A writer that keeps a picture of a 30-a-second source, then waits `wait` of its pictures
// before the next, one time in 12 (at random; the seed picks which) twice as long; each
// picture lasts until the next. Most pictures are of one length, the track lasts 8 % longer.
QString variableRate(const QString& name, int seconds, int seed, int wait) {
    const QString path = scratchDir() + QLatin1Char('/') + name;
    if (QFileInfo::exists(path))
        return path;
    const QString pictures = QStringLiteral("if(eq(n\\,0)\\,st(0\\,%1))*0+"
                                            "if(gte(n\\,ld(1))\\,st(1\\,n+%2*(1+lt(random(0)\\,0.08))))")
                                 .arg(seed)
                                 .arg(wait);
    const ToolResult r = runTool(
        QStringLiteral("ffmpeg"),
        {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"), QStringLiteral("-f"), QStringLiteral("lavfi"),
         QStringLiteral("-i"), QStringLiteral("testsrc2=size=320x240:rate=30:duration=%1").arg(seconds),
         QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
         QStringLiteral("sine=frequency=300:duration=%1:sample_rate=48000").arg(seconds), QStringLiteral("-vf"),
         QStringLiteral("select='%1'").arg(pictures), QStringLiteral("-fps_mode"), QStringLiteral("vfr"),
         QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-g"), QStringLiteral("8"),
         QStringLiteral("-c:a"), QStringLiteral("aac"), path});
    return r.exitCode == 0 ? path : QString();
}

struct Case {
    const char* name;
    const char* sample;  // "own": the damaged file's original
    bool repaired;
};

const Case kCases[] = {
    {"own_original", "own", true},
    {"sibling", "sibling", true},
    {"other_pace", "other", false},
};

class VariablePace : public ::testing::TestWithParam<Case> {};

TEST_P(VariablePace, SampleOfTheSameWriterTaken) {
    const Case& c = GetParam();
    // 6.9 pictures a second, as a thermal camera's 7.4, for a minute.
    const QString original = variableRate(QStringLiteral("vfr_original.mp4"), 60, 0, 4);
    ASSERT_FALSE(original.isEmpty());
    QString sample = original;
    if (QLatin1String(c.sample) == QLatin1String("sibling"))
        sample = variableRate(QStringLiteral("vfr_sibling.mp4"), 60, 777, 4);
    else if (QLatin1String(c.sample) == QLatin1String("other"))
        sample = variableRate(QStringLiteral("vfr_other.mp4"), 60, 777, 2);  // 14 a second
    ASSERT_FALSE(sample.isEmpty());
    const QString damaged = RepairJob::damagedCopy(original, QStringLiteral("vfr_%1.mp4").arg(QLatin1String(c.name)));
    ASSERT_TRUE(truncateFile(damaged, QFileInfo(damaged).size() * 7 / 10));

    const realfiles::DriverRun run =
        realfiles::repairThroughDriver(damaged, sample, scratchDir() + QStringLiteral("/pace_") + QLatin1String(c.name));
    ASSERT_EQ(run.repaired, c.repaired) << c.name;
    if (!c.repaired)
        return;
    EXPECT_TRUE(decodesCleanly(run.output)) << c.name;
    // What a plain copy of the same damaged file keeps, it keeps too.
    EXPECT_GE(countFrames(run.output) + 2, remuxFrameCount(damaged)) << c.name;
    EXPECT_GT(countPackets(run.output, QStringLiteral("a")), 0) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cut, VariablePace, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

}  // namespace
