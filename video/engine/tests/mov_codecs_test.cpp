// QuickTime clips of editing and screen-capture codecs (ProRes with AAC, QuickTime
// Animation, Motion JPEG with PCM), damaged as users' files are and repaired through the
// real driver: each keeps at least the pictures and sound a plain remux of the damaged file
// keeps, its sound lasts as long as what it decodes to (each frame timed by the sound's
// own clock, never a picture's or a guess), and it decodes without a word from ffmpeg. A
// codec the program cannot cut without the file's own index is refused by name.
#include "tests/support/damage.h"
#include "tests/support/media.h"
#include "tests/support/run_tool.h"
#include "real_file_table.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <cmath>
#include <cstdio>
#include <ostream>

using namespace testsupport;

namespace {

struct CodecCase {
    const char* clip;
    realfiles::Damage damage;
    const char* sample;  // a sibling of the same settings; null: none
    // The program cannot rebuild this codec without the file's own index: refused, naming it.
    const char* refusedCodec = nullptr;
};
std::ostream& operator<<(std::ostream& os, const CodecCase& c) {
    return os << c.clip << ", " << realfiles::damageName(c.damage) << (c.sample ? ", with a sample" : "");
}

using realfiles::Damage;
const CodecCase kCases[] = {
    {"prores_aac.mov", Damage::HeadZeroed, "prores_aac_sample.mov"},
    {"prores_aac.mov", Damage::MiddleZeroed, nullptr},
    {"prores_aac.mov", Damage::Cut70, "prores_aac_sample.mov"},
    {"prores_aac.mov", Damage::Cut70, "prores_aac.mov"},  // its own original as the sample
    {"qtrle.mov", Damage::HeadZeroed, "qtrle_sample.mov", "rle"},
    {"qtrle.mov", Damage::MiddleZeroed, nullptr},
    {"qtrle_front.mov", Damage::HeadZeroed, "qtrle_front_sample.mov", "rle"},
    {"cinepak_front.mov", Damage::HeadZeroed, "cinepak_front_sample.mov", "cvid"},
    {"mjpeg_pcm.mov", Damage::HeadZeroed, "mjpeg_pcm_sample.mov"},
    {"mjpeg_pcm.mov", Damage::MiddleZeroed, nullptr},
    {"mjpeg_pcm.mov", Damage::Cut70, "mjpeg_pcm_sample.mov"},
};

// Seconds of sound the file's first sound stream decodes to; 0 when it has none.
double decodedSoundSeconds(const QString& path) {
    const double rate = streamValue(path, QStringLiteral("a"), QStringLiteral("sample_rate")).toDouble();
    if (rate <= 0)
        return 0;
    const QString pcm = scratchDir() + QStringLiteral("/") + QFileInfo(path).completeBaseName() + QStringLiteral(".pcm");
    QFile::remove(pcm);
    runTool(QStringLiteral("ffmpeg"), {QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("quiet"),
                                       QStringLiteral("-y"), QStringLiteral("-i"), path, QStringLiteral("-map"),
                                       QStringLiteral("0:a:0"), QStringLiteral("-ac"), QStringLiteral("1"),
                                       QStringLiteral("-f"), QStringLiteral("s16le"), pcm});
    const double seconds = double(QFileInfo(pcm).size()) / 2 / rate;
    QFile::remove(pcm);
    return seconds;
}

// The checksums of the pictures the file's first video stream decodes to, in order.
QStringList pictureSums(const QString& path) {
    const ToolResult r = runTool(QStringLiteral("ffmpeg"),
                                 {QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("quiet"),
                                  QStringLiteral("-i"), path, QStringLiteral("-map"), QStringLiteral("0:v:0"),
                                  QStringLiteral("-f"), QStringLiteral("framemd5"), QStringLiteral("-")});
    QStringList sums;
    for (const QString& line : r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        if (!line.startsWith(QLatin1Char('#')))
            sums << line.section(QLatin1Char(','), -1).trimmed();
    return sums;
}

// Pictures of the file that decode to one of the recording's own: a picture the damage
// broke, or one resting on it, shows something else.
int recordedPictures(const QString& path, const QStringList& recorded) {
    int n = 0;
    for (const QString& sum : pictureSums(path))
        n += recorded.contains(sum);
    return n;
}

// What a plain "ffmpeg -c copy" of the damaged file keeps: its recorded pictures and its
// sound, decoded.
struct Remuxed {
    int pictures = 0;
    double sound = 0;
};
Remuxed remuxOf(const QString& damaged, const QStringList& recorded) {
    const QString out = scratchDir() + QStringLiteral("/remux-") + QFileInfo(damaged).fileName();
    QFile::remove(out);
    runTool(QStringLiteral("ffmpeg"), {QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("quiet"),
                                       QStringLiteral("-y"), QStringLiteral("-i"), damaged, QStringLiteral("-map"),
                                       QStringLiteral("0"), QStringLiteral("-c"), QStringLiteral("copy"), out});
    Remuxed r;
    if (QFileInfo::exists(out)) {
        r.pictures = recordedPictures(out, recorded);
        r.sound = decodedSoundSeconds(out);
    }
    QFile::remove(out);
    return r;
}

// Seconds of the recording's sound frames whose bytes the damage took part of: zeros, not
// sound, whatever a remux makes of them.
double soundSecondsHit(const QString& healthy, const realfiles::Lost& lost) {
    const MediaListing m = mediaListing(healthy);
    const int index = m.firstOfKind(QStringLiteral("a"));
    double seconds = 0;
    for (const MediaPacket& p : m.packets)
        if (p.stream == index && p.pos < lost.to && p.pos + p.size > lost.from)
            seconds += p.durationTime.toDouble();
    return seconds;
}

// How long the file says its first sound stream lasts: the stream's stated duration and
// the sum of its packets' durations.
struct StatedSound {
    double stream = -1, packets = 0;
};
StatedSound statedSound(const QString& path) {
    StatedSound s;
    const MediaListing m = mediaListing(path);
    const int index = m.firstOfKind(QStringLiteral("a"));
    if (index < 0)
        return s;
    for (const MediaPacket& p : m.packets)
        if (p.stream == index)
            s.packets += p.durationTime.toDouble();
    bool ok = false;
    for (const auto& st : m.streams)
        if (st.value(QStringLiteral("index")).toInt() == index) {
            const double d = st.value(QStringLiteral("duration")).toDouble(&ok);
            if (ok)
                s.stream = d;
        }
    return s;
}

class MovCodecs : public ::testing::TestWithParam<CodecCase> {};

TEST_P(MovCodecs, KeepWhatTheRemuxKeepsWithSoundTimedByItsOwnFrames) {
    const CodecCase& c = GetParam();
    const QString healthy = media(QString::fromLatin1(c.clip));
    const QString sample = c.sample ? media(QString::fromLatin1(c.sample)) : QString();
    ASSERT_FALSE(healthy.isEmpty()) << c.clip;
    ASSERT_TRUE(!c.sample || !sample.isEmpty()) << c.sample;
    const QString damaged = scratchDir() + QStringLiteral("/") + QFileInfo(healthy).fileName();
    ASSERT_TRUE(copyFile(healthy, damaged));
    ASSERT_TRUE(realfiles::applyDamage(damaged, QFileInfo(healthy).size(), c.damage));

    const QStringList recorded = pictureSums(healthy);
    const Remuxed remux = remuxOf(damaged, recorded);
    const double hit = soundSecondsHit(healthy, realfiles::lostBytes(QFileInfo(healthy).size(), c.damage));
    const realfiles::DriverRun o = realfiles::repairThroughDriver(damaged, sample, scratchDir() + QStringLiteral("/out"));
    ASSERT_EQ(o.statusReports(), 1);
    if (c.refusedCodec) {
        EXPECT_FALSE(o.repaired);
        EXPECT_EQ(o.notRepaired, NotRepairedWhy::CodecNotTaken);
        EXPECT_EQ(o.notRepairedCodec.toStdString(), c.refusedCodec);
        EXPECT_EQ(remux.pictures, 0) << "refused where a remux keeps pictures";
        return;
    }
    ASSERT_TRUE(o.repaired);
    const int pictures = recordedPictures(o.output, recorded);
    const double sound = decodedSoundSeconds(o.output);
    const StatedSound stated = statedSound(o.output);
    std::printf("| %-52s | %2d of %2d pictures, the remux %2d | %.3f s of sound (stated %.3f, packets %.3f), the "
                "remux %.3f, %.3f s hit |\n",
                (std::string(c.clip) + ", " + realfiles::damageName(c.damage) + (c.sample ? ", sample" : "")).c_str(),
                pictures, int(recorded.size()), remux.pictures, sound, stated.stream, stated.packets, remux.sound, hit);
    EXPECT_EQ(decodeErrors(o.output).toStdString(), "");
    EXPECT_GE(pictures, remux.pictures) << "at least the remux's pictures";
    EXPECT_GE(sound, remux.sound - hit - 0.03) << "at least the remux's sound";
    if (remux.sound > 0 || sound > 0) {
        // An AAC frame at 48 kHz lasts 21 ms; PCM is cut into packets of about as much.
        constexpr double kFrame = 0.025;
        EXPECT_NEAR(stated.packets, sound, kFrame) << "the sound's packets span what they decode to";
        EXPECT_NEAR(stated.stream, sound, kFrame) << "the sound track lasts what it decodes to";
    }
}

INSTANTIATE_TEST_SUITE_P(Writers, MovCodecs, ::testing::ValuesIn(kCases));

}  // namespace
