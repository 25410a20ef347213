// FLV and Matroska files in the forms other muxers and live recorders write them (trailers
// a few bytes off, no Duration, Segment and Clusters of unknown size), and cut files whose
// own header states their full length, repaired through the real driver: what comes out
// keeps at least what "ffmpeg -c copy" keeps of the same damaged file, and what the driver
// says was left out is what ffprobe counts missing against the original.
#include "tests/support/damage.h"
#include "tests/support/media.h"
#include "tests/support/run_tool.h"
#include "real_file_table.h"
#include "video/engine/video_repair_thread.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>

using namespace testsupport;

namespace {

const char* const kLego = "video/lego-robot-h264-aac.mkv";

QString made(const QString& name) { return QDir(scratchDir()).filePath(QStringLiteral("forms-") + name); }

uint64_t beAt(const QByteArray& b, int64_t pos, int bytes) {
    uint64_t v = 0;
    for (int i = 0; i < bytes; ++i)
        v = v << 8 | uint8_t(b[int(pos + i)]);
    return v;
}

void putBe(QByteArray& b, int64_t pos, uint64_t v, int bytes) {
    for (int i = bytes - 1; i >= 0; --i, v >>= 8)
        b[int(pos + i)] = char(v);
}

// ffmpeg's remux of the lego recording (H.264 + AAC) into the container of the suffix.
QString remuxed(const QString& suffix, const QStringList& extra = {}) {
    const QString out = made(QStringLiteral("lego.") + suffix);
    if (QFileInfo::exists(out))
        return out;
    runTool(QStringLiteral("ffmpeg"), QStringList{QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"),
                                                  QStringLiteral("-y"), QStringLiteral("-i"), fixture(kLego),
                                                  QStringLiteral("-c"), QStringLiteral("copy")} +
                                          extra + QStringList{out});
    return QFileInfo::exists(out) ? out : QString();
}

QString rewritten(const QString& source, const QString& name, const std::function<void(QByteArray&)>& change) {
    if (source.isEmpty())
        return {};
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = in.readAll();
    change(bytes);
    const QString out = made(name);
    QFile f(out);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() ? out : QString();
}

// An FLV whose every previous-tag size is 3 too large, as one streaming program writes them.
QString flvTrailersRaised() {
    return rewritten(remuxed(QStringLiteral("flv")), QStringLiteral("raised.flv"), [](QByteArray& f) {
        for (int64_t p = 13; p + 11 <= f.size();) {
            const int64_t trailer = p + 11 + int64_t(beAt(f, p + 1, 3));
            if (trailer + 4 > f.size())
                break;
            putBe(f, trailer, beAt(f, trailer, 4) + 3, 4);
            p = trailer + 4;
        }
    });
}

// A Matroska file whose Segment Information holds no Duration: a Void of its size instead.
QString mkvWithoutDuration() {
    return rewritten(remuxed(QStringLiteral("mkv")), QStringLiteral("noduration.mkv"), [](QByteArray& f) {
        const int at = f.indexOf(QByteArray("\x44\x89\x88", 3));
        if (at > 0)
            f.replace(at, 11, QByteArray("\xEC\x89", 2) + QByteArray(9, '\0'));
    });
}

// What a browser's recorder writes: a Segment and Clusters of unknown size, no Duration, no
// Cues, and the H.264 pictures in Annex-B form (start codes in place of the 4-byte lengths,
// the parameter sets in the stream and no CodecPrivate).
QString mkvAsRecorded() {
    const QString live = remuxed(QStringLiteral("live.mkv"), {QStringLiteral("-bsf:v"), QStringLiteral("h264_mp4toannexb"),
                                                              QStringLiteral("-live"), QStringLiteral("1")});
    return rewritten(live, QStringLiteral("recorded.mkv"), [](QByteArray& f) {
        const int privateAt = f.indexOf(QByteArray("\x63\xA2", 2));
        if (privateAt > 0 && (uint8_t(f[privateAt + 2]) & 0x80)) {
            const int n = uint8_t(f[privateAt + 2]) & 0x7F;
            f.replace(privateAt, n + 3, QByteArray(1, '\xEC') + char(0x80 | (n + 1)) + QByteArray(n + 1, '\0'));
        }
        const QByteArray cluster("\x1F\x43\xB6\x75", 4);
        for (int at = f.indexOf(cluster); at >= 0; at = f.indexOf(cluster, at + 4)) {
            const int length = 9 - int(8 * sizeof(unsigned) - __builtin_clz(uint8_t(f[at + 4])));
            const int64_t end = at + 4 + length + int64_t(beAt(f, at + 4, length) & ((1ull << (7 * length)) - 1));
            f[at + 4] = char((0x80 >> (length - 1)) | ((0x80 >> (length - 1)) - 1));
            for (int k = 1; k < length; ++k)
                f[at + 4 + k] = '\xFF';
            // Its SimpleBlocks of track 1 (the pictures): each NAL unit's length becomes a start code.
            for (int64_t p = at + 4 + length; p < end && p < f.size();) {
                const uint8_t id = uint8_t(f[int(p)]);
                const int n = 9 - int(8 * sizeof(unsigned) - __builtin_clz(uint8_t(f[int(p + 1)])));
                if (n < 1 || n > 8)
                    break;
                const int64_t data = p + 1 + n, size = int64_t(beAt(f, p + 1, n) & ((1ull << (7 * n)) - 1));
                if (id == 0xA3 && uint8_t(f[int(data)]) == 0x81) {
                    for (int64_t u = data + 4; u + 4 <= data + size;) {
                        const int64_t unit = int64_t(beAt(f, u, 4));
                        putBe(f, u, 1, 4);
                        u += 4 + unit;
                    }
                }
                p = data + size;
            }
        }
    });
}

// One ffprobe read of a file: its pictures and sound frames as packets, and the picture
// rate a player shows.
struct Counts {
    int pictures = -1, sound = -1;
    QString rate;
};
Counts countsOf(const QString& path) {
    const ToolResult r = runTool(QStringLiteral("ffprobe"),
                                 {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-count_packets"),
                                  QStringLiteral("-show_entries"), QStringLiteral("stream=codec_type,nb_read_packets,avg_frame_rate"),
                                  QStringLiteral("-of"), QStringLiteral("csv=p=0"), path});
    Counts c;
    for (const QString& line : r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList f = line.split(QLatin1Char(','));
        if (f.value(0) == QLatin1String("video") && c.pictures < 0) {
            c.rate = f.value(1);
            c.pictures = f.value(2).toInt();
        } else if (f.value(0) == QLatin1String("audio") && c.sound < 0) {
            c.sound = f.value(2).toInt();
        }
    }
    return c;
}

// What "ffmpeg -c copy" keeps of a damaged file.
Counts remuxCounts(const QString& damaged) {
    const QString out = made(QStringLiteral("remux-") + QFileInfo(damaged).fileName());
    runTool(QStringLiteral("ffmpeg"), {QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("quiet"),
                                       QStringLiteral("-y"), QStringLiteral("-i"), damaged, QStringLiteral("-c"),
                                       QStringLiteral("copy"), out});
    const Counts c = QFileInfo::exists(out) ? countsOf(out) : Counts{0, 0, {}};
    return {std::max(c.pictures, 0), std::max(c.sound, 0), c.rate};
}

enum class Form { FlvRaised, MkvNoDuration, MkvRecorded, Fixture };

struct Row {
    Form form;
    const char* fixture;  // Form::Fixture: a shared fixture, as it is
    realfiles::Damage damage;
    bool damaged;         // false: the file as made, undamaged
    int remuxBroken = 0;  // pictures or sound frames the remux keeps that are no whole ones (see the table)
    const char* rate = nullptr;  // the picture rate (avg_frame_rate) the output must show
};

// What ffprobe counts of the recording: the file itself, or for the raised trailers (which
// ffmpeg's own reader refuses) the file before they were raised.
QString counted(const Row& row, const QString& original) {
    return row.form == Form::FlvRaised ? remuxed(QStringLiteral("flv")) : original;
}

QString source(const Row& row) {
    switch (row.form) {
    case Form::FlvRaised: return flvTrailersRaised();
    case Form::MkvNoDuration: return mkvWithoutDuration();
    case Form::MkvRecorded: return mkvAsRecorded();
    case Form::Fixture: return fixture(QString::fromLatin1(row.fixture));
    }
    return {};
}

const char* formName(Form f) {
    switch (f) {
    case Form::FlvRaised: return "FLV, trailers +3";
    case Form::MkvNoDuration: return "MKV, no Duration";
    case Form::MkvRecorded: return "MKV as recorded";
    case Form::Fixture: return "";
    }
    return "";
}

class MuxerForms : public ::testing::TestWithParam<Row> {};

// Every row comes back repaired, with at least the pictures and sound frames a remux of
// the same file keeps. Its left-out counts are what ffprobe counts missing against the
// original, give or take the one frame a cut may split; an undamaged file lacks nothing.
TEST_P(MuxerForms, KeepWhatARemuxKeepsAndCountWhatIsMissing) {
    const Row& row = GetParam();
    const QString original = source(row);
    ASSERT_FALSE(original.isEmpty()) << "fixture not made: " << formName(row.form) << row.fixture;
    const QFileInfo info(original);
    const QString damaged = made(QStringLiteral("d%1%2-").arg(int(row.damage)).arg(row.damaged) + info.fileName());
    QFile::remove(damaged);
    ASSERT_TRUE(copyFile(original, damaged));
    if (row.damaged) {
        ASSERT_TRUE(realfiles::applyDamage(damaged, info.size(), row.damage));
    }
    const realfiles::DriverRun r =
        realfiles::repairThroughDriver(damaged, QString(), QDir(scratchDir()).filePath(QStringLiteral("forms-dest")));
    static std::map<QString, Counts> originals;
    const QString reference = counted(row, original);
    if (!originals.count(reference))
        originals[reference] = countsOf(reference);
    const Counts& o = originals[reference];
    const Counts out = r.repaired ? countsOf(r.output) : Counts{};
    const Counts remux = remuxCounts(damaged);
    std::printf("| %-16s %-38s | %-28s | %-8s | pictures %4d/%4d/%4d | sound %4d/%4d/%4d | left out %llu + %llu |\n",
                formName(row.form), row.fixture ? row.fixture : "",
                row.damaged ? realfiles::damageName(row.damage) : "undamaged", r.repaired ? "repaired" : "not",
                out.pictures, remux.pictures, o.pictures, out.sound, remux.sound, o.sound,
                static_cast<unsigned long long>(r.picturesLeftOut), static_cast<unsigned long long>(r.soundFramesLeftOut));

    ASSERT_TRUE(r.repaired);
    ASSERT_EQ(1, r.leftOutReports());
    EXPECT_GE(out.pictures + row.remuxBroken, remux.pictures);
    EXPECT_GE(std::max(out.sound, 0) + row.remuxBroken, remux.sound);
    // The picture rate a player shows is the recording's pace (a WebM once said 1000 fps).
    if (row.rate) {
        EXPECT_EQ(row.rate, out.rate.toStdString());
    }
    const int lackingPictures = o.pictures - out.pictures;
    const int lackingSound = std::max(o.sound, 0) - out.sound;
    if (!row.damaged) {
        EXPECT_EQ(0, lackingPictures);
        EXPECT_EQ(0u, r.picturesLeftOut);
        EXPECT_EQ(0u, r.soundFramesLeftOut);
        return;
    }
    // Give or take a frame a cut splits, or the reordered pictures' times at a cut.
    const auto near = [](quint64 said, int lacking, int of) { return std::abs(int(said) - lacking) <= std::max(1, of / 25); };
    EXPECT_PRED3(near, r.picturesLeftOut, lackingPictures, o.pictures);
    EXPECT_PRED3(near, r.soundFramesLeftOut, lackingSound, std::max(o.sound, 0));
}

using realfiles::Damage;
// A remux of the lego recording zeroed in the middle, and of the cut ASF, keeps one
// picture more, broken: the one the damage ran through (see RealContainers, MkvRealFiles);
// of the cut 1080p FLV, the piece of a sound frame the file ends in.
// The WebM's muxer states 1 ms as every picture's duration (DefaultDuration): ffprobe shows
// 1000 fps for the original; the output states none, and shows the pictures' own 24.
// clang-format off
const Row kRows[] = {
    {Form::FlvRaised, nullptr, Damage::Cut70, false},
    {Form::FlvRaised, nullptr, Damage::Cut70, true},
    {Form::FlvRaised, nullptr, Damage::MiddleZeroed, true},
    {Form::MkvNoDuration, nullptr, Damage::Cut70, false},
    {Form::MkvNoDuration, nullptr, Damage::MiddleZeroed, true, 1},
    {Form::MkvRecorded, nullptr, Damage::Cut70, false},
    {Form::MkvRecorded, nullptr, Damage::MiddleZeroed, true, 1},
    // Cut files whose header states their full length.
    {Form::Fixture, "video/testsrc-1080p-h264-aac.flv", Damage::Cut70, true, 1},
    {Form::Fixture, kLego, Damage::Cut70, true},
    {Form::Fixture, "video/vp8-vorbis-google-muxer.webm", Damage::Cut70, true, 0, "24/1"},
    {Form::Fixture, "video/sample-960x540.asf", Damage::Cut70, true, 1},
};
// clang-format on

std::string rowName(const ::testing::TestParamInfo<Row>& info) {
    const Row& r = info.param;
    const char* forms[] = {"FlvRaised", "MkvNoDuration", "MkvRecorded", ""};
    std::string name = forms[int(r.form)];
    if (r.fixture) {
        name = QFileInfo(QString::fromLatin1(r.fixture)).completeBaseName().toStdString();
        name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
    }
    const char* damage[] = {"Cut70", "ZeroHead", "ZeroMiddle"};
    return name + "_" + (r.damaged ? damage[int(r.damage)] : "Whole");
}

INSTANTIATE_TEST_SUITE_P(Files, MuxerForms, ::testing::ValuesIn(kRows), rowName);

}  // namespace

namespace {

// An ASF whose single-payload data packets all claim several payloads: read as such, their
// payload data gives presentation times of weeks. The output's play duration comes from
// the times the packets' own send times allow, within what the file states.
TEST(MuxerFormsAsf, PayloadFlagsThatLieGiveNoLengthBeyondTheFile) {
    const QString original = fixture(QStringLiteral("video/sample-960x540.asf"));
    const QString lying = rewritten(original, QStringLiteral("lying.asf"), [](QByteArray& f) {
        const int data = f.indexOf(QByteArray::fromHex("3626b2758e66cf11a6d900aa0062ce6c"));
        const int properties = f.indexOf(QByteArray::fromHex("a1dcab8c47a9cf118ee400c00c205365"));
        if (data < 0 || properties < 0)
            return;
        const int packet = int(uint8_t(f[properties + 96]) | uint8_t(f[properties + 97]) << 8);
        for (int p = data + 50; packet > 0 && p + packet <= f.size(); p += packet)
            if (f.mid(p, 3) == QByteArray("\x82\0\0", 3) && f.at(p + 3) == '\0')
                f[p + 3] = 1;
    });
    ASSERT_FALSE(lying.isEmpty());
    const realfiles::DriverRun r =
        realfiles::repairThroughDriver(lying, QString(), QDir(scratchDir()).filePath(QStringLiteral("forms-dest")));
    if (!r.repaired)
        return;  // nothing kept is no false length
    const double length = duration(r.output);
    std::printf("lying ASF: repaired, %.3f s (the file states 16.446 s with its preroll)\n", length);
    EXPECT_GT(length, 0.0);
    EXPECT_LE(length, 16.5);
}

}  // namespace
