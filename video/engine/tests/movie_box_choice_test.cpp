// A file whose head is zeroed, found only by its movie box's name, may hold more than one
// box of that name: an editor's or a camera's header-only one (a movie header and no
// tracks) ahead of the real index. The repair goes by the one that names samples.
#include "tests/support/damage.h"
#include "tests/support/media.h"
#include "tests/support/run_tool.h"
#include "real_file_table.h"
#include "repair_job.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace testsupport;

namespace {

QString encoded() {
    const QString path = scratchDir() + QStringLiteral("/two_movies_source.mp4");
    if (QFileInfo::exists(path))
        return path;
    const ToolResult r = runTool(
        QStringLiteral("ffmpeg"),
        {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"), QStringLiteral("-f"), QStringLiteral("lavfi"),
         QStringLiteral("-i"), QStringLiteral("testsrc2=size=320x240:rate=25:duration=6"), QStringLiteral("-f"),
         QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("sine=frequency=440:duration=6"),
         QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-g"), QStringLiteral("25"),
         QStringLiteral("-c:a"), QStringLiteral("aac"), path});
    return r.exitCode == 0 ? path : QString();
}

struct Case {
    const char* name;
    bool headerOnlyMovie;  // a second movie box, of its movie header alone, ahead of the real one
    bool withSample;
};

const Case kCases[] = {
    {"one_movie", false, false},
    {"header_only_first", true, false},
    {"header_only_first_sample", true, true},
};

class MovieBoxChoice : public ::testing::TestWithParam<Case> {};

TEST_P(MovieBoxChoice, RepairedByTheIndexThatNamesSamples) {
    const Case& c = GetParam();
    const QString source = encoded();
    ASSERT_FALSE(source.isEmpty());
    const QString damaged = RepairJob::damagedCopy(source, QStringLiteral("%1.mp4").arg(QLatin1String(c.name)));
    const BoxSpan moov = findTopLevelBox(damaged, "moov");
    ASSERT_GT(moov.size, 0);
    if (c.headerOnlyMovie) {
        const QByteArray bytes = readAll(damaged);
        const int mvhd = bytes.indexOf("mvhd", int(moov.offset)) - 4;
        ASSERT_GT(mvhd, 0);
        const uint32_t mvhdSize = uint8_t(bytes[mvhd]) << 24 | uint8_t(bytes[mvhd + 1]) << 16 |
                                  uint8_t(bytes[mvhd + 2]) << 8 | uint8_t(bytes[mvhd + 3]);
        QByteArray headerOnly = QByteArray::fromHex("00000000") + "moov" + bytes.mid(mvhd, int(mvhdSize));
        const uint32_t size = uint32_t(headerOnly.size());
        for (int k = 0; k < 4; ++k)
            headerOnly[k] = char(size >> (24 - 8 * k));
        ASSERT_TRUE(insertBytes(damaged, moov.offset, headerOnly));
    }
    ASSERT_TRUE(zeroRange(damaged, 0, 64 * 1024));

    const realfiles::DriverRun run = realfiles::repairThroughDriver(
        damaged, c.withSample ? source : QString(), scratchDir() + QStringLiteral("/choice_") + QLatin1String(c.name));
    ASSERT_TRUE(run.repaired) << c.name;
    EXPECT_TRUE(decodesCleanly(run.output)) << c.name;
    // What lies behind the zeroed head: 6 s of 25 pictures a second, a little of it lost.
    EXPECT_GE(countFrames(run.output), 100) << c.name;
    EXPECT_GT(countPackets(run.output, QStringLiteral("a")), 0) << c.name;
}

INSTANTIATE_TEST_SUITE_P(ZeroedHead, MovieBoxChoice, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

}  // namespace
