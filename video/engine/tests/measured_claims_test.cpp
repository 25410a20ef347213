// Every claim a repaired row makes is borne out by the output as ffmpeg reads it, and a file
// that ends without an output says why.
#include "tests/support/damage.h"
#include "tests/support/media.h"
#include "tests/support/run_tool.h"
#include "real_file_table.h"
#include "video/engine/video_repair_thread.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <string>

using namespace testsupport;

namespace {

struct Claim {
    const char* recipe;
    const char* sample;  // a recipe, or null: no sample
    realfiles::Damage damage;
    int64_t span;
    int mustShow;  // flags the row must show (0: none required)
};

int packets(const QString& path, const char* kind) {
    return std::max(0, countPackets(path, QString::fromLatin1(kind)));
}

class MeasuredClaims : public ::testing::TestWithParam<Claim> {};

TEST_P(MeasuredClaims, EachClaimHoldsInTheOutput) {
    const Claim& c = GetParam();
    const QString original = media(QString::fromLatin1(c.recipe));
    ASSERT_FALSE(original.isEmpty()) << c.recipe;
    const QString damaged = QDir(scratchDir()).filePath(QStringLiteral("claims-%1-%2")
                                                            .arg(int(c.damage))
                                                            .arg(QFileInfo(original).fileName()));
    ASSERT_TRUE(copyFile(original, damaged));
    ASSERT_TRUE(realfiles::applyDamage(damaged, QFileInfo(original).size(), c.damage, c.span));
    const QString sample = c.sample ? media(QString::fromLatin1(c.sample)) : QString();
    const realfiles::DriverRun r =
        realfiles::repairThroughDriver(damaged, sample, QDir(scratchDir()).filePath(QStringLiteral("claims-dest")));
    if (!r.repaired) {
        EXPECT_NE(r.notRepaired, NotRepairedWhy::None) << "a row without a file says why";
        EXPECT_EQ(c.mustShow, 0) << "not repaired";
        return;
    }
    using namespace outputchange;
    EXPECT_EQ(r.changes & c.mustShow, c.mustShow) << "changes " << r.changes;
    if (r.changes & DamageOut) {
        QString errors;
        EXPECT_TRUE(decodesCleanly(r.output, &errors)) << "damage told as taken out: " << errors.toStdString();
    }
    if (r.changes & MorePlays) {
        EXPECT_GT(packets(r.output, "v"), packets(damaged, "v"));
    }
    if (r.changes & MoreSound) {
        EXPECT_GT(packets(r.output, "a"), packets(damaged, "a"));
    }
    if (packets(original, "a") > 0 && packets(r.output, "a") == 0) {
        EXPECT_TRUE(r.soundLost) << "the recording had sound, the output has none";
    }
}

using realfiles::Damage;
constexpr const char* kNoSample = nullptr;
constexpr int64_t kZeroed = 16384;

const Claim kClaims[] = {
    // Zeroed inside pictures: where the output still complains, no damage is told as out.
    {"flv1_pcm.flv", kNoSample, Damage::MiddleZeroed, kZeroed, 0},
    {"h264_aac.flv", kNoSample, Damage::MiddleZeroed, kZeroed, 0},
    {"divx_pcm.avi", kNoSample, Damage::MiddleZeroed, kZeroed, 0},
    {"h264_aac.avi", kNoSample, Damage::MiddleZeroed, kZeroed, 0},
    {"h264_aac_ffmpeg.mkv", kNoSample, Damage::MiddleZeroed, kZeroed, 0},
    {"sp_h264_aac_a.mp4", "sp_h264_aac_b.mp4", Damage::MiddleZeroed, kZeroed, 0},
    // The damaged payloads are taken out and the output decodes clean: told.
    {"wmv2_wmav2_long.wmv", kNoSample, Damage::MiddleZeroed, 65536, outputchange::DamageOut},
    // Rebuilt from its sample: more plays than the file without its index.
    {"sp_h264_aac_a.mp4", "sp_h264_aac_b.mp4", Damage::Cut70, 0, outputchange::MorePlays},
    // Cut, their index lost: each gets one back, whatever the code its pictures are tagged with.
    {"dx50_mp3.avi", kNoSample, Damage::Cut70, 0, outputchange::IndexRebuilt},
    {"xvid_mp3.avi", kNoSample, Damage::Cut70, 0, outputchange::IndexRebuilt},
    {"divx_pcm.avi", kNoSample, Damage::Cut70, 0, outputchange::IndexRebuilt},
    // Its index before the media: the damaged file plays as it is.
    {"sp_h264_faststart_a.mp4", kNoSample, Damage::Cut70, 0, 0},
    {"sp_h264_faststart_a.mp4", kNoSample, Damage::MiddleZeroed, kZeroed, 0},
    // Sorenson H.263 and MP3 (every picture carries its own header) cut; 64 KiB zeroed in
    // its middle, whose tags are taken out whole, so the output decodes clean; zeroed at its
    // head, which the damaged file does not play past: more plays.
    {"flv1_mp3.flv", kNoSample, Damage::Cut70, 0, 0},
    {"flv1_mp3.flv", kNoSample, Damage::MiddleZeroed, realfiles::kSpan, outputchange::DamageOut},
    {"flv1_mp3_no_duration.flv", kNoSample, Damage::HeadZeroed, realfiles::kSpan, outputchange::MorePlays},
};

std::string claimName(const ::testing::TestParamInfo<Claim>& info) {
    QString name = QString::fromLatin1(info.param.recipe) + QLatin1Char('_') +
                   (info.param.damage == Damage::Cut70        ? QStringLiteral("cut")
                    : info.param.damage == Damage::HeadZeroed ? QStringLiteral("head")
                                                               : QStringLiteral("middle")) +
                   (info.param.sample ? QStringLiteral("_sample") : QString());
    name.replace(QLatin1Char('.'), QLatin1Char('_'));
    return name.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Rebuilds, MeasuredClaims, ::testing::ValuesIn(kClaims), claimName);

}  // namespace

namespace {

// An EBML variable-size number at p: its value and its length (0: none there).
std::pair<uint64_t, int> ebmlNumber(const QByteArray& b, int p) {
    if (p >= b.size() || b[p] == 0)
        return {0, 0};
    const uint8_t first = uint8_t(b[p]);
    int n = 1;
    while (!(first & (0x80 >> (n - 1))))
        ++n;
    uint64_t v = first & ((0x80 >> (n - 1)) - 1);
    for (int k = 1; k < n && p + k < b.size(); ++k)
        v = v << 8 | uint8_t(b[p + k]);
    return {v, n};
}

// The recording with its first TrackEntry copied `copies` times, its Segment of unknown size:
// more streams than ffmpeg's demuxer opens. Empty where the layout is not ffmpeg's.
QByteArray manyTrackEntries(const QByteArray& mkv, int copies) {
    const QByteArray tracksId("\x16\x54\xAE\x6B", 4), seekId("\x53\xAB\x84", 3);
    int t = -1;
    do
        t = mkv.indexOf(tracksId, t + 1);
    while (t >= 3 && mkv.mid(t - 3, 3) == seekId);
    const int segment = mkv.indexOf(QByteArray("\x18\x53\x80\x67", 4));
    if (t < 0 || segment < 0 || uint8_t(mkv[segment + 4]) != 0x01)
        return {};
    const auto [size, n] = ebmlNumber(mkv, t + 4);
    const int end = t + 4 + n + int(size);
    int p = t + 4 + n;
    while (p < end && uint8_t(mkv[p]) != 0xAE) {  // one-byte heads before it (CRC-32)
        const auto [l, ln] = ebmlNumber(mkv, p + 1);
        if (ln == 0)
            return {};
        p += 1 + ln + int(l);
    }
    const auto [entrySize, en] = ebmlNumber(mkv, p + 1);
    if (p >= end || en == 0)
        return {};
    const QByteArray entry = mkv.mid(p, 1 + en + int(entrySize));
    const QByteArray body = entry.repeated(copies) + mkv.mid(p + entry.size(), end - p - entry.size());
    QByteArray head = tracksId + char(0x01);
    for (int k = 6; k >= 0; --k)
        head += char(uint8_t(uint64_t(body.size()) >> (8 * k)));
    QByteArray out = mkv.left(t) + head + body + mkv.mid(end);
    out.replace(segment + 4, 8, QByteArray("\x01\xFF\xFF\xFF\xFF\xFF\xFF\xFF", 8));
    return out;
}

// A Matroska file of 1,202 track entries, cut: ffmpeg refuses so many streams, and the
// rebuild keeps the one picture and one sound track it plays.
TEST(MeasuredClaims, TooManyTrackEntriesAreThinnedToWhatPlays) {
    const QString original = media(QStringLiteral("h264_aac_ffmpeg.mkv"));
    ASSERT_FALSE(original.isEmpty());
    const QByteArray many = manyTrackEntries(readAll(original), 1202);
    ASSERT_FALSE(many.isEmpty());
    const QString damaged = QDir(scratchDir()).filePath(QStringLiteral("claims-many-tracks.mkv"));
    ASSERT_TRUE(writeAll(damaged, many.left(many.size() * 7 / 10)));
    ASSERT_EQ(mediaListing(damaged).streams.size(), size_t(0)) << "ffmpeg opens it as it stands";
    const realfiles::DriverRun r =
        realfiles::repairThroughDriver(damaged, QString(), QDir(scratchDir()).filePath(QStringLiteral("claims-many")));
    ASSERT_TRUE(r.repaired) << "why " << int(r.notRepaired);
    EXPECT_EQ(mediaListing(r.output).streams.size(), size_t(2));
    EXPECT_GT(countFrames(r.output, QStringLiteral("v")), 0);
}

}  // namespace
