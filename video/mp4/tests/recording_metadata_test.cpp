// The movie metadata a recording states goes into another file's movie box and reads back
// as it was, whether that box lies behind the media data or ahead of it (whose chunk
// offsets then move), and a metadata box the damage broke stays out. A phone's timed-metadata
// tracks come along with their samples.
#include "tests/support/media.h"
#include "tests/support/run_tool.h"
#include "common/byte_reader.h"
#include "video/mp4/recording_metadata.h"

#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <gtest/gtest.h>
#include <cstdint>

using namespace testsupport;

namespace {

QMap<QString, QString> tags(const QString& path, const QString& entries) {
    const ToolResult r = runTool(QStringLiteral("ffprobe"), {QStringLiteral("-v"), QStringLiteral("error"),
                                                             QStringLiteral("-show_entries"), entries, QStringLiteral("-of"),
                                                             QStringLiteral("default=noprint_wrappers=1"), path});
    QMap<QString, QString> out;
    for (const QString& line : r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const int eq = line.indexOf(QLatin1Char('='));
        if (line.startsWith(QLatin1String("TAG:")) && eq > 4)
            out.insert(line.mid(4, eq - 4), line.mid(eq + 1));
    }
    return out;
}

// Each data stream's sample entry and the samples a player reads of it, a line each.
QString dataStreams(const QString& path) {
    const ToolResult r = runTool(QStringLiteral("ffprobe"),
                                 {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"),
                                  QStringLiteral("d"), QStringLiteral("-count_packets"), QStringLiteral("-show_entries"),
                                  QStringLiteral("stream=codec_tag_string,nb_read_packets"), QStringLiteral("-of"),
                                  QStringLiteral("csv=p=0:s=\\ "), path});
    return r.out;
}

// A short MOV of pictures and sound; extra: the muxer's options (metadata, layout).
QString encode(const QString& name, const QStringList& extra) {
    const QString path = scratchDir() + QLatin1Char('/') + name;
    QStringList args = {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"), QStringLiteral("-f"),
                        QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("testsrc2=size=160x120:rate=25:duration=2"),
                        QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                        QStringLiteral("sine=frequency=440:duration=2"), QStringLiteral("-c:v"), QStringLiteral("libx264"),
                        QStringLiteral("-c:a"), QStringLiteral("aac")};
    args << extra << path;
    return runTool(QStringLiteral("ffmpeg"), args).exitCode == 0 ? path : QString();
}

const QStringList kRecorded = {QStringLiteral("-metadata"), QStringLiteral("date=2019-07-24T11:25:40+0300"),
                               QStringLiteral("-metadata"), QStringLiteral("title=On the pier"),
                               QStringLiteral("-metadata:s:v"), QStringLiteral("title=camera one"),
                               QStringLiteral("-movflags"), QStringLiteral("use_metadata_tags"),
                               QStringLiteral("-metadata"), QStringLiteral("com.apple.quicktime.make=Apple"),
                               QStringLiteral("-metadata"), QStringLiteral("creation_time=2019-07-24T08:25:57Z")};

recordingmeta::Metadata readOf(const QString& path) {
    ByteReader in(path);
    const QByteArray bytes = readAll(path);
    const int moov = bytes.lastIndexOf("moov");
    return moov < 4 ? recordingmeta::Metadata{} : recordingmeta::read(in, moov);
}

TEST(RecordingMetadata, CarriedIntoEitherLayout) {
    const QString recorded = encode(QStringLiteral("recorded.mov"), kRecorded);
    ASSERT_FALSE(recorded.isEmpty());
    recordingmeta::Metadata m = readOf(recorded);
    ASSERT_FALSE(m.movieUserData.isEmpty());  // this muxer keeps its metadata box in there
    ASSERT_FALSE(m.videoUserData.isEmpty());
    const QMap<QString, QString> want = tags(recorded, QStringLiteral("format_tags"));
    ASSERT_TRUE(want.contains(QStringLiteral("com.apple.quicktime.make")));
    const QString phone = fixture(QStringLiteral("video/apple-iphone-6-with-gps.mov"));
    const QString phoneStreams = dataStreams(phone);
    ASSERT_EQ(phoneStreams.toStdString(), "mebx 101\nmebx 1\n");
    m.timedTracks = recordingmeta::readOwn(phone).timedTracks;
    ASSERT_EQ(m.timedTracks.size(), 2u);

    struct Layout {
        const char* name;
        QStringList options;
    };
    const Layout layouts[] = {{"index_last.mov", {}},
                              {"index_first.mov", {QStringLiteral("-movflags"), QStringLiteral("faststart")}}};
    for (const Layout& l : layouts) {
        const QString out = encode(QLatin1String(l.name), l.options);
        ASSERT_FALSE(out.isEmpty());
        const int picturesBefore = countFrames(out);
        ASSERT_TRUE(recordingmeta::carryInto(out, m)) << l.name;
        EXPECT_TRUE(decodesCleanly(out)) << l.name;  // chunk offsets still name the media
        EXPECT_EQ(countFrames(out), picturesBefore) << l.name;
        EXPECT_EQ(dataStreams(out).toStdString(), phoneStreams.toStdString()) << l.name;
        const QMap<QString, QString> got = tags(out, QStringLiteral("format_tags"));
        for (const QString& key : {QStringLiteral("com.apple.quicktime.make"), QStringLiteral("date"),
                                   QStringLiteral("title"), QStringLiteral("creation_time")})
            EXPECT_EQ(got.value(key).toStdString(), want.value(key).toStdString()) << l.name << " " << qPrintable(key);
    }
}

TEST(RecordingMetadata, BrokenMetadataLeftOut) {
    const QString recorded = encode(QStringLiteral("broken.mov"), kRecorded);
    ASSERT_FALSE(recorded.isEmpty());
    QByteArray bytes = readAll(recorded);
    const int keys = bytes.lastIndexOf("keys");
    ASSERT_GT(keys, 4);
    // Zeros over the key list's size, as a damaged sector leaves it.
    bytes.replace(keys - 4, 4, QByteArray(4, '\0'));
    ASSERT_TRUE(writeAll(recorded, bytes));
    const recordingmeta::Metadata m = readOf(recorded);
    EXPECT_TRUE(m.movieUserData.isEmpty());
    EXPECT_TRUE(m.timesKnown);  // what did read whole still comes
}

// The reader and the writer take a movie box the damage scrambled: no crash, no hang, and a
// file the writer cannot rewrite is left as it was.
TEST(RecordingMetadata, ScrambledMovieBoxes) {
    const QByteArray phone = readAll(fixture(QStringLiteral("video/apple-iphone-6-with-gps.mov")));
    ASSERT_FALSE(phone.isEmpty());
    const int moov = phone.lastIndexOf("moov") - 4;
    ASSERT_GT(moov, 0);
    const QString path = scratchDir() + QStringLiteral("/scrambled.mov");
    recordingmeta::Metadata whole;
    {
        const QString clean = scratchDir() + QStringLiteral("/clean.mov");
        ASSERT_TRUE(writeAll(clean, phone));
        whole = recordingmeta::readOwn(clean);
        ASSERT_FALSE(whole.movieMeta.isEmpty());
        ASSERT_EQ(whole.timedTracks.size(), 2u);
    }
    const QString target = scratchDir() + QStringLiteral("/target.mov");
    const QByteArray plain = readAll(encode(QStringLiteral("plain.mov"), {}));
    ASSERT_FALSE(plain.isEmpty());
    uint32_t seed = 1;
    const auto next = [&seed] { return seed = seed * 1103515245u + 12345u; };
    for (int round = 0; round < 200; ++round) {
        QByteArray bytes = phone;
        for (int k = 0; k < 1 + round % 8; ++k)
            bytes[moov + int(next() % uint32_t(bytes.size() - moov))] = char(next() >> 16);
        ASSERT_TRUE(writeAll(path, bytes));
        const recordingmeta::Metadata scrambled = recordingmeta::readOwn(path);
        if (!recordingmeta::carryInto(path, whole)) {
            EXPECT_EQ(readAll(path), bytes) << "round " << round;
        }
        // What the scrambled tables still give goes into a file with no timed tracks of its own.
        ASSERT_TRUE(writeAll(target, plain));
        if (recordingmeta::carryInto(target, scrambled)) {
            EXPECT_LE(QFileInfo(target).size(), plain.size() + phone.size()) << "round " << round;
        }
    }
}

// The decode times of a file's first data stream, a line each.
QString dataTimes(const QString& path) {
    return runTool(QStringLiteral("ffprobe"), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"),
                                               QStringLiteral("d:0"), QStringLiteral("-show_entries"),
                                               QStringLiteral("packet=dts_time"), QStringLiteral("-of"),
                                               QStringLiteral("csv=p=0"), path})
        .out;
}

// A lost sector over the first samples: the ones after it keep their times, the lost ones'
// time stays empty ahead of them.
TEST(RecordingMetadata, TimedSamplesLostAtTheStartKeepTheRestInTime) {
    const QString phone = fixture(QStringLiteral("video/apple-iphone-6-with-gps.mov"));
    QStringList times = dataTimes(phone).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(times.size(), 101);
    QByteArray bytes = readAll(phone);
    const int first = 73158;  // the first chunk of the first timed track: its two samples
    ASSERT_EQ(bytes.mid(first, 12), QByteArray::fromHex("000000080000000000000064"));
    bytes.replace(first, 4096, QByteArray(4096, '\0'));
    const QString damaged = scratchDir() + QStringLiteral("/lost_start.mov");
    ASSERT_TRUE(writeAll(damaged, bytes));
    const recordingmeta::Metadata m = recordingmeta::readOwn(damaged);
    ASSERT_EQ(m.timedTracks.size(), 2u);
    EXPECT_EQ(m.timedTracks[0].sizes.size(), 99u);

    const QString out = encode(QStringLiteral("lost_start_out.mov"), {});
    ASSERT_FALSE(out.isEmpty());
    ASSERT_TRUE(recordingmeta::carryInto(out, m));
    EXPECT_TRUE(decodesCleanly(out));
    times.erase(times.begin(), times.begin() + 2);
    EXPECT_EQ(dataTimes(out).toStdString(), times.join(QLatin1Char('\n')).toStdString() + "\n");
}

TEST(RecordingMetadata, NothingWhereTheFileHasNoMovie) {
    const QString path = scratchDir() + QStringLiteral("/no_movie.mov");
    ASSERT_TRUE(writeAll(path, QByteArray(4096, '\0')));
    EXPECT_TRUE(recordingmeta::readOwn(path).empty());
    recordingmeta::Metadata m;
    m.movieUserData = QByteArray::fromHex("0000000c7564746100000000");
    EXPECT_FALSE(recordingmeta::carryInto(path, m));
    EXPECT_EQ(readAll(path), QByteArray(4096, '\0'));
}

}  // namespace
