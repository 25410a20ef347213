// An H.264 clip with PCM sound in a MOV, a second of sound per chunk ahead of that second's
// pictures, cut and rebuilt from a sample of the same camera: the bytes a cut took may hold a
// whole second of sound or none, so the mark is the least each track lost, never more than
// the output lacks of the recording, and never a plain figure that reads as the loss.
#include "tests/support/damage.h"
#include "tests/support/media.h"
#include "tests/support/run_tool.h"
#include "real_file_table.h"

#include <QByteArray>
#include <QString>
#include <gtest/gtest.h>
#include <string>

using namespace testsupport;

namespace {

TEST(PcmMovieCut, MarksTheLeastEachTrackLost) {
    struct Take {
        const char* clip;
        const char* sample;
    };
    for (const Take take : {Take{"sowt_clip.mov", "sowt_sample.mov"}, Take{"twos_clip.mov", "twos_sample.mov"}}) {
        const QString source = media(QString::fromLatin1(take.clip));
        const QString sample = media(QString::fromLatin1(take.sample));
        ASSERT_FALSE(source.isEmpty()) << take.clip;
        ASSERT_FALSE(sample.isEmpty()) << take.sample;
        const QByteArray bytes = readAll(source);
        for (const int tenths : {5, 7, 9}) {
            SCOPED_TRACE(std::string(take.clip) + " cut at " + std::to_string(tenths * 10) + " %");
            const QString dir = scratchDir();
            const QString damaged = dir + QStringLiteral("/clip.mov");
            ASSERT_TRUE(writeAll(damaged, bytes));
            ASSERT_TRUE(truncateFile(damaged, bytes.size() * tenths / 10));
            const realfiles::DriverRun r = realfiles::repairThroughDriver(damaged, sample, dir + QStringLiteral("/dest"));
            ASSERT_TRUE(r.repaired);
            const int pictures = countPackets(source, QStringLiteral("v")) - countPackets(r.output, QStringLiteral("v"));
            const double soundMs = (duration(source, QStringLiteral("a")) - duration(r.output, QStringLiteral("a"))) * 1000;
            EXPECT_GT(r.cutAmountUnknown, 0);
            EXPECT_FALSE(r.soundLost);
            EXPECT_LE(int(r.picturesLeftOut), pictures + 2);
            EXPECT_LE(double(r.soundMsLeftOut), soundMs + 50) << "marked " << r.soundFramesLeftOut << " sound frames";
        }
    }
}

}  // namespace
