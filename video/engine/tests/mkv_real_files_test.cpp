// Matroska and WebM files of other muxers, damaged the ways files get damaged and repaired
// through the driver as a user runs it: the result is judged by decoding it, against what a
// plain "ffmpeg -i damaged -c copy" keeps of the same damaged file.
#include "tests/support/damage.h"
#include "tests/support/media.h"
#include "tests/support/run_tool.h"
#include "real_file_table.h"
#include "video/engine/tests/rebuild_test_support.h"
#include "video/engine/video_repair_thread.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <QRegularExpression>
#include <cstdio>

using namespace testsupport;

namespace {

using realfiles::Damage;
using realfiles::damageName;

realfiles::DriverRun repairThroughDriver(const QString& damaged, const QString& sample) {
    const QString dest = scratchDir() + "/dest-" + QFileInfo(damaged).completeBaseName() + (sample.isEmpty() ? "" : "-s");
    QDir(dest).removeRecursively();
    return realfiles::repairThroughDriver(damaged, sample, dest);
}

struct Fixture {
    const char* path;
    // Whether the zeroed head, repaired with a sample, still holds a picture that decodes.
    bool headRepairable;
    // Pictures a remux keeps of the zeroed middle that are no whole pictures: the repair
    // leaves them out (see the table).
    int remuxDamagedFrames;
    // The decoder's complaint about the zeroed middle that a remux shows as well (the
    // whole clusters behind the damage are kept as they stand), or none.
    const char* middleError;
    int originalFrames;  // pictures of the healthy file
};

class MkvRealFiles : public ::testing::TestWithParam<Fixture> {};

TEST_P(MkvRealFiles, KeepsAtLeastWhatARemuxKeeps) {
    const Fixture& fx = GetParam();
    const QString source = fixture(fx.path);
    ASSERT_TRUE(QFileInfo::exists(source)) << "missing fixture " << fx.path;
    const QFileInfo info(source);
    const int64_t size = info.size();

    // A sample of the same recorder: the healthy file's first seconds, as a user would cut it.
    const QString sample = testsupport::firstSeconds(source);
    ASSERT_FALSE(sample.isEmpty()) << "no sample made of " << fx.path;

    for (const Damage damage : {Damage::Cut70, Damage::HeadZeroed, Damage::MiddleZeroed}) {
        const QString name = QStringLiteral("d%1-").arg(int(damage)) + info.fileName();
        const QString damaged = damagedCopy(source, name);
        ASSERT_FALSE(damaged.isEmpty());
        ASSERT_TRUE(realfiles::applyDamage(damaged, size, damage));
        const int remuxFrames = remuxFrameCount(damaged);
        const int remuxSound = remuxFrameCount(damaged, "a");
        for (const bool withSample : {false, true}) {
            SCOPED_TRACE(std::string(fx.path) + ", " + damageName(damage) + (withSample ? ", with sample" : ""));
            // Without a sample a zeroed head took the track descriptions along: nothing can
            // be played, and a plain remux cannot even open the file. The single-cluster
            // files recorded one keyframe only, at the start: with it gone, every picture
            // left depends on lost ones, so no picture decodes and the honest result is
            // "not repaired".
            const bool expectRepaired = damage != Damage::HeadZeroed || (withSample && fx.headRepairable);
            const realfiles::DriverRun o = repairThroughDriver(damaged, withSample ? sample : QString());
            EXPECT_EQ(1, o.statusReports());
            ASSERT_EQ(expectRepaired, o.repaired);
            if (!o.repaired) {
                EXPECT_FALSE(QFileInfo::exists(o.output));
                EXPECT_EQ(0, o.leftOutReports());
                EXPECT_EQ(0, remuxFrames);
                continue;
            }
            EXPECT_TRUE(o.leftOutFirst());
            if (damage != Damage::HeadZeroed) {
                EXPECT_GT((o.pictureBytesLeftOut + o.soundBytesLeftOut), 0u);  // the cut block or the zeroed stretch
            }
            const Decoded shown = decodeStream(o.output, QString());
            const int frames = shown.frames;
            EXPECT_GE(frames, remuxFrames - (damage == Damage::MiddleZeroed ? fx.remuxDamagedFrames : 0));
            EXPECT_LE(frames, fx.originalFrames);
            EXPECT_GT(frames, 0);
            const QString& errors = shown.errors;
            if (damage == Damage::MiddleZeroed && fx.middleError) {
                for (const QString& line : errors.split('\n'))
                    EXPECT_TRUE(line.contains(fx.middleError)) << line.toStdString();
            } else {
                EXPECT_EQ("", errors.toStdString());
            }
            // Every fixture interleaves its sound throughout: what is left still has some
            // (and it decodes: the error check above covers every stream), at least what a
            // remux keeps.
            EXPECT_GT(countPackets(o.output, "a"), 0);
            EXPECT_GE(countFrames(o.output, "a"), remuxSound);
            // The header tells the truth: the duration where the packets end, the rates.
            EXPECT_EQ("", realfiles::headerLies(o.output, source).toStdString());
            std::printf("%-40s %-28s %-7s repair %3d frames, remux %3d, original %3d\n", fx.path, damageName(damage),
                        withSample ? "sample" : "-", frames, remuxFrames, fx.originalFrames);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, MkvRealFiles,
                         // Of the zeroed middle, the remux keeps the one picture whose
                         // tail lies in it (H.264 reports "error while decoding MB", VP8
                         // shows it broken without a word). In the flash mob the span takes
                         // the keyframe at 6.44 s: the whole clusters behind it are kept as a
                         // remux keeps them, and their pictures, which depend on the lost
                         // ones, bring the decoder's complaint the remux brings too.
                         ::testing::Values(Fixture{"video/lego-robot-h264-aac.mkv", true, 1, nullptr, 166},
                                           Fixture{"video/flashmob-h264-vorbis-attachments.mkv", true, 0,
                                                   "co located POCs unavailable", 446},
                                           Fixture{"video/testsrc2-h264-ac3-5.1.mkv", false, 0, nullptr, 30},
                                           Fixture{"video/vp8-vorbis-google-muxer.webm", true, 1, nullptr, 250},
                                           Fixture{"video/testsrc2-vp9-opus.webm", false, 0, nullptr, 100}),
                         [](const ::testing::TestParamInfo<Fixture>& p) {
                             QString n = QFileInfo(p.param.path).completeBaseName();
                             n.replace(QRegularExpression("[^A-Za-z0-9]"), "_");
                             return n.toStdString();
                         });

}  // namespace
