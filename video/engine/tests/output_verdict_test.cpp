// The verdict on real recordings repaired through the real driver: the mark counts what the
// output as written lacks against the undamaged original (pictures, sound frames and the
// time they play, each within one frame), with or without a sample; a sound track the
// output lost is said; and an output without a picture is no repair.
#include "tests/support/damage.h"
#include "tests/support/media.h"
#include "tests/support/run_tool.h"
#include "real_file_table.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <algorithm>
#include <cctype>
#include <cmath>

using namespace testsupport;

namespace {

using realfiles::Damage;

// The packets of a file's first video and first sound stream, as ffprobe demuxes them, how
// long one of each plays, and how many of each the file's stated length runs past the
// track's last packet: a mark read from that length can be no closer.
struct Packets {
    int64_t pictures = 0, soundFrames = 0;
    double pictureSeconds = 0, soundFrameSeconds = 0;
    double pictureSlack = 0, soundSlack = 0;
};

// Where the last packet of the file's first stream of a kind ("v", "a") ends.
double lastEnd(const QString& path, const char* kind) {
    const ToolResult r = runTool(QStringLiteral("ffprobe"),
                                 {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"),
                                  QStringLiteral("%1:0").arg(QLatin1String(kind)), QStringLiteral("-show_entries"),
                                  QStringLiteral("packet=pts_time,duration_time"), QStringLiteral("-of"),
                                  QStringLiteral("csv=p=0"), path});
    double end = 0;
    for (const QString& line : r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        end = std::max(end, line.section(QLatin1Char(','), 0, 0).toDouble() + line.section(QLatin1Char(','), 1, 1).toDouble());
    return end;
}

Packets packetsOf(const QString& path) {
    const ToolResult r = runTool(QStringLiteral("ffprobe"),
                                 {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-count_packets"),
                                  QStringLiteral("-show_entries"),
                                  QStringLiteral("stream=codec_type,nb_read_packets,duration:format=duration"),
                                  QStringLiteral("-of"), QStringLiteral("csv=p=0"), path});
    Packets p;
    bool video = false, sound = false;
    double format = 0;
    double videoDuration = 0, soundDuration = 0;
    for (const QString& line : r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList f = line.trimmed().split(QLatin1Char(','));
        if (f.value(0) == QLatin1String("video") && !video) {
            video = true;
            videoDuration = f.value(1).toDouble();
            p.pictures = f.value(2).toLongLong();
        } else if (f.value(0) == QLatin1String("audio") && !sound) {
            sound = true;
            soundDuration = f.value(1).toDouble();
            p.soundFrames = f.value(2).toLongLong();
        } else if (f.size() == 1) {
            format = f.value(0).toDouble();
        }
    }
    const auto each = [format](double duration, int64_t n) {
        return n > 0 ? (duration > 0 ? duration : format) / double(n) : 0;
    };
    p.pictureSeconds = each(videoDuration, p.pictures);
    p.soundFrameSeconds = each(soundDuration, p.soundFrames);
    const auto slack = [&](const char* kind, double one) {
        return one > 0 ? std::max(0.0, format - lastEnd(path, kind)) / one : 0;
    };
    p.pictureSlack = slack("v", p.pictureSeconds);
    p.soundSlack = slack("a", p.soundFrameSeconds);
    return p;
}

QString damagedCopy(const QString& original, Damage damage, const QString& tag) {
    const QFileInfo info(original);
    const QString path =
        QDir(scratchDir()).filePath(info.completeBaseName() + QLatin1Char('-') + tag + QLatin1Char('.') + info.suffix());
    return copyFile(original, path) && realfiles::applyDamage(path, info.size(), damage) ? path : QString();
}

// Each row a container and damage whose mark is easy to get wrong: too few pictures, no mark
// with a sample, sound lost unsaid.
struct MarkRow {
    const char* fixture;
    Damage damage;
    bool sample;
    // Where only a stated size tells the cut (its header's times lie too), its bytes tell
    // the least time they held: the mark says so, and is no more than the loss and this
    // share of it.
    double estimate = 0;
};

class MarkCountsWhatTheOutputLacks : public ::testing::TestWithParam<MarkRow> {};

TEST_P(MarkCountsWhatTheOutputLacks, AgainstTheOriginalWithinOneFrame) {
    const MarkRow row = GetParam();
    // "recipe:" names a clip made with ffmpeg, else a shared fixture.
    const QString name = QString::fromLatin1(row.fixture);
    const QString original = name.startsWith(QLatin1String("recipe:")) ? media(name.mid(7)) : fixture(name);
    ASSERT_FALSE(original.isEmpty());
    const QString damaged = damagedCopy(original, row.damage, QStringLiteral("mark%1%2").arg(int(row.damage)).arg(row.sample));
    ASSERT_FALSE(damaged.isEmpty());
    const QString sample = row.sample ? firstSeconds(original) : QString();
    ASSERT_EQ(row.sample, !sample.isEmpty());
    const realfiles::DriverRun r =
        realfiles::repairThroughDriver(damaged, sample, QDir(scratchDir()).filePath(QStringLiteral("mark-dest")));
    ASSERT_TRUE(r.repaired);
    ASSERT_TRUE(r.leftOutFirst()) << "a mark just before the result";
    const Packets whole = packetsOf(original), kept = packetsOf(r.output);
    // Its length is what its pictures and sound span, from its first packet or, where its
    // times keep a lost head's place, from the recording's start.
    const realfiles::Timing timing = realfiles::timingOf(r.output);
    double end = 0;
    for (const auto& [stream, last] : timing.lastEnd)
        end = std::max(end, last);
    EXPECT_LE(std::min(std::abs(timing.format - end), std::abs(timing.format - (end - timing.start))),
              std::max(2 * timing.frame, 0.1))
        << "its stated length " << timing.format << " s, its packets end at " << end << " s";
    const int64_t pictures = whole.pictures - kept.pictures, frames = whole.soundFrames - kept.soundFrames;
    std::printf("  %s %s%s: pictures %lld marked %llu (%llu ms), sound frames %lld marked %llu (%llu ms)%s\n",
                row.fixture, realfiles::damageName(row.damage), row.sample ? " with sample" : "",
                static_cast<long long>(pictures), static_cast<unsigned long long>(r.picturesLeftOut),
                static_cast<unsigned long long>(r.pictureMsLeftOut), static_cast<long long>(frames),
                static_cast<unsigned long long>(r.soundFramesLeftOut), static_cast<unsigned long long>(r.soundMsLeftOut),
                r.soundLost ? ", sound lost" : "");
    // One frame, beyond what the original's own stated length runs past its tracks.
    const double pictureSlack = 1 + whole.pictureSlack, soundSlack = 1 + whole.soundSlack;
    if (row.estimate > 0) {
        EXPECT_EQ(1, r.cutAmountUnknown);
        EXPECT_GT(r.picturesLeftOut + r.soundFramesLeftOut, 0u);
        EXPECT_LE(double(r.picturesLeftOut), double(pictures) + std::max(1.0, row.estimate * double(pictures)));
        EXPECT_LE(double(r.soundFramesLeftOut), double(frames) + std::max(1.0, row.estimate * double(frames)));
        return;
    }
    EXPECT_LE(std::abs(double(r.picturesLeftOut) - double(pictures)), pictureSlack);
    EXPECT_LE(std::abs(double(r.soundFramesLeftOut) - double(frames)), soundSlack);
    const double pictureMs = double(pictures) * whole.pictureSeconds * 1000, frameMs = whole.pictureSeconds * 1000;
    EXPECT_LE(std::abs(double(r.pictureMsLeftOut) - pictureMs), frameMs * pictureSlack + 1);
    const double soundMs = double(frames) * whole.soundFrameSeconds * 1000, soundFrameMs = whole.soundFrameSeconds * 1000;
    EXPECT_LE(std::abs(double(r.soundMsLeftOut) - soundMs), soundFrameMs * soundSlack + 1);
    EXPECT_EQ(r.soundLost, whole.soundFrames > 0 && kept.soundFrames == 0);
}

// clang-format off
const MarkRow kMarkRows[] = {
    {"video/lego-robot-h264-aac.mkv", Damage::Cut70, false},
    {"video/lego-robot-h264-aac.mkv", Damage::Cut70, true},
    {"video/vp8-vorbis-google-muxer.webm", Damage::Cut70, false},
    {"video/sample-960x540.asf", Damage::Cut70, false},
    {"video/sample-960x540.asf", Damage::Cut70, true},
    {"recipe:wmv2_wmav2_long.wmv", Damage::HeadZeroed, true},
    {"video/mjpeg-pcm-100-0306.avi", Damage::Cut70, false},
    // A header that states less than the file holds: what its RIFF size says is cut counts.
    {"recipe:divx_pcm_short_header.avi", Damage::Cut70, false, 0.2},
    {"recipe:wmv2_wmav2_short_header.wmv", Damage::Cut70, false, 0.2},
    // Empty chunks hold the places of dropped pictures: they are no pictures, kept or lost.
    {"recipe:xvid_pcm_dropped_frames.avi", Damage::Cut70, false},
    {"recipe:xvid_pcm_dropped_frames.avi", Damage::MiddleZeroed, false},
};
// clang-format on

std::string markRowName(const ::testing::TestParamInfo<MarkRow>& info) {
    const char* damage[] = {"Cut70", "ZeroHead", "ZeroMiddle"};
    std::string name = QFileInfo(QString::fromLatin1(info.param.fixture)).completeBaseName().toStdString();
    name.erase(std::remove_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }),
               name.end());
    return name + "_" + damage[int(info.param.damage)] + (info.param.sample ? "_WithSample" : "");
}

INSTANTIATE_TEST_SUITE_P(Fixtures, MarkCountsWhatTheOutputLacks, ::testing::ValuesIn(kMarkRows), markRowName);

}  // namespace
