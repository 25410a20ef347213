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
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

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
            } else {
                // The head's frames are marked left out: what the output lacks of the
                // recording, within two or a twentieth (the kept clusters' times tell it).
                for (const char* kind : {"v", "a"}) {
                    const int lacks = countPackets(source, kind) - countPackets(o.output, kind);
                    const quint64 marked = *kind == 'v' ? o.picturesLeftOut : o.soundFramesLeftOut;
                    EXPECT_LE(std::abs(int(marked) - lacks), std::max(2, lacks / 20))
                        << kind << ": marked " << marked << ", lacks " << lacks;
                }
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
            std::printf("%-40s %-28s %-7s repair %3d frames, remux %3d, original %3d, marked %llu pictures %llu sound\n",
                        fx.path, damageName(damage), withSample ? "sample" : "-", frames, remuxFrames,
                        fx.originalFrames, static_cast<unsigned long long>(o.picturesLeftOut),
                        static_cast<unsigned long long>(o.soundFramesLeftOut));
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

// The clusters of a Matroska file, each with where its Timecode's value lies and how wide it is.
struct ClusterTime {
    int at = 0, width = 0;
};
QVector<ClusterTime> clusterTimes(const QByteArray& f) {
    QVector<ClusterTime> times;
    const QByteArray id("\x1F\x43\xB6\x75", 4);
    for (int p = f.indexOf(id); p >= 0; p = f.indexOf(id, p + 4)) {
        int q = p + 4;
        for (int n = 1; n <= 8; ++n)
            if (uint8_t(f[q]) & (0x80 >> (n - 1))) {
                q += n;
                break;
            }
        if (uint8_t(f[q]) == 0xBF)  // a CRC-32 ahead of the Timecode
            q += 6;
        if (uint8_t(f[q]) == 0xE7 && (uint8_t(f[q + 1]) & 0x80))
            times.append({q + 2, uint8_t(f[q + 1]) & 0x7F});
    }
    return times;
}

enum class Hurt { Cut70, HugeDurationCut70, TimecodesZero, TimecodesBack, ScaleOne };

// Damages the Matroska file at path: cut (with a Duration of 10^12 units first), every
// cluster's timecode 0, or from the second on running back from 4 s, or a TimecodeScale of 1.
bool hurtMkv(const QString& path, Hurt hurt) {
    QByteArray f = readAll(path);
    if (hurt == Hurt::HugeDurationCut70) {
        const int at = f.indexOf(QByteArray("\x44\x89\x88", 3));
        if (at < 0)
            return false;
        const double huge = 1e12;
        uint64_t bits = 0;
        std::memcpy(&bits, &huge, 8);
        for (int k = 0; k < 8; ++k)
            f[at + 3 + k] = char(bits >> (56 - 8 * k));
        if (!writeAll(path, f))
            return false;
    }
    if (hurt == Hurt::Cut70 || hurt == Hurt::HugeDurationCut70)
        return realfiles::applyDamage(path, f.size(), Damage::Cut70);
    if (hurt == Hurt::ScaleOne) {
        const int at = f.indexOf(QByteArray("\x2A\xD7\xB1", 3));
        const int width = at < 0 ? 0 : uint8_t(f[at + 3]) & 0x7F;
        if (width < 1)
            return false;
        for (int k = 0; k < width; ++k)
            f[at + 4 + k] = char(k == width - 1 ? 1 : 0);
        return writeAll(path, f);
    }
    const QVector<ClusterTime> times = clusterTimes(f);
    if (times.size() < 3)
        return false;
    for (int i = 1; i < times.size(); ++i) {
        const uint32_t time = hurt == Hurt::TimecodesZero ? 0 : uint32_t(4000 - 200 * i);
        for (int k = 0; k < times[i].width; ++k)
            f[times[i].at + k] = char(k >= times[i].width - 4 ? time >> (8 * (times[i].width - 1 - k)) : 0);
    }
    return writeAll(path, f);
}

// Timing a file states against what its blocks can hold, and cuts counted alike with and
// without a sample, through the driver: timecodes 0, running back or under a scale of 1 come
// back increasing and as long as the pictures (no decoder complaint where a remux of the same
// file has hundreds), and a cut file's mark counts what the cut took, within a frame of the
// truth, whether a sample gave the header or not, and never more than the recording had
// where the stated length is none a file of its bytes could hold.
TEST(MkvTiming, TimecodesRunOnAndCutsCountAlikeWithOrWithoutASample) {
    const struct {
        const char* recording;
        Hurt hurt;
        bool sample;
    } rows[] = {
        {"h264_aac_ffmpeg.mkv", Hurt::TimecodesZero, false}, {"h264_aac_ffmpeg.mkv", Hurt::TimecodesBack, false},
        {"h264_aac_ffmpeg.mkv", Hurt::ScaleOne, false},      {"h264_aac_ffmpeg.mkv", Hurt::Cut70, false},
        {"h264_aac_ffmpeg.mkv", Hurt::Cut70, true},          {"vp8_vorbis.webm", Hurt::Cut70, false},
        {"vp8_vorbis.webm", Hurt::Cut70, true},             {"h264_aac_ffmpeg.mkv", Hurt::HugeDurationCut70, false},
    };
    for (const auto& row : rows) {
        const QString original = media(row.recording);
        ASSERT_FALSE(original.isEmpty());
        const QString tag = QStringLiteral("%1-%2").arg(int(row.hurt)).arg(row.sample ? "s" : "");
        SCOPED_TRACE(std::string(row.recording) + " " + tag.toStdString());
        const QString damaged = damagedCopy(original, tag + QLatin1Char('-') + QFileInfo(original).fileName());
        ASSERT_TRUE(hurtMkv(damaged, row.hurt));
        const QString sample = row.sample ? testsupport::firstSeconds(original) : QString();
        const realfiles::DriverRun r = repairThroughDriver(damaged, sample);
        ASSERT_TRUE(r.repaired);
        const int pictures = countFrames(r.output, "v"), sound = countFrames(r.output, "a");
        const int originalPictures = countFrames(original, "v"), originalSound = countFrames(original, "a");
        const realfiles::Timing t = realfiles::timingOf(r.output);
        const double frame = t.frame;
        ASSERT_GT(frame, 0);
        double end = 0;
        for (const auto& [index, e] : t.lastEnd)
            end = std::max(end, e - t.start);
        const QString errors = decodeErrors(r.output);
        EXPECT_NEAR(end, pictures * frame, 3 * frame);
        EXPECT_NEAR(t.format, end, 3 * frame);
        if (row.hurt == Hurt::Cut70) {
            EXPECT_EQ("", errors.left(300).toStdString());
            EXPECT_NEAR(double(r.picturesLeftOut), originalPictures - pictures, 1);
            EXPECT_NEAR(double(r.soundFramesLeftOut), originalSound - sound, 2);
        } else if (row.hurt == Hurt::HugeDurationCut70) {
            // A length no file of these bytes holds counts no more than the recording had.
            EXPECT_EQ("", errors.left(300).toStdString());
            EXPECT_GE(r.picturesLeftOut, quint64(originalPictures - pictures));
            EXPECT_LE(r.picturesLeftOut, quint64(originalPictures));
            EXPECT_LE(r.soundFramesLeftOut, quint64(originalSound));
        } else {
            // Only the times were wrong: every frame comes back, cleanly.
            EXPECT_EQ("", errors.left(300).toStdString());
            EXPECT_EQ(originalPictures, pictures);
            EXPECT_EQ(originalSound, sound);
        }
        std::printf("%-22s %-6s pictures %d/%d sound %d/%d marked %llu/%llu, %.3f s, errors %d\n", row.recording,
                    qPrintable(tag), pictures, originalPictures, sound, originalSound,
                    static_cast<unsigned long long>(r.picturesLeftOut),
                    static_cast<unsigned long long>(r.soundFramesLeftOut), t.format, realfiles::lineCount(errors));
    }
}

// An HEVC and Opus Matroska file whose first 64 KiB are zeroed, repaired with a shorter take
// of the same settings: the blocks found ahead of the first whole cluster end a frame's step
// before it, so no sound frame plays over the next and the output decodes without a complaint.
TEST(MkvHeadLost, BlocksBeforeTheFirstWholeClusterEndAStepBeforeIt) {
    const QString original = media("hevc_opus.mkv"), sample = media("hevc_opus_sibling.mkv");
    ASSERT_FALSE(original.isEmpty());
    ASSERT_FALSE(sample.isEmpty());
    const QString damaged = damagedCopy(original, QStringLiteral("head-hevc-opus.mkv"));
    ASSERT_TRUE(realfiles::applyDamage(damaged, QFileInfo(damaged).size(), Damage::HeadZeroed));
    const realfiles::DriverRun r = repairThroughDriver(damaged, sample);
    ASSERT_TRUE(r.repaired);
    QString errors;
    EXPECT_TRUE(decodesCleanly(r.output, &errors)) << errors.left(300).toStdString();
}

}  // namespace
