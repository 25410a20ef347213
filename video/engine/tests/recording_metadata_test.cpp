// A phone video's date, place and camera survive its repair: the damaged file's own
// movie metadata goes into the output on every path that writes one, and a sample's,
// another recording's, never does. Its timed-metadata tracks come too, less the samples
// the damage reached, each kept one as it was recorded.
#include "tests/support/damage.h"
#include "tests/support/media.h"
#include "tests/support/run_tool.h"
#include "real_file_table.h"
#include "repair_job.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QMap>
#include <QPair>
#include <QVector>
#include <gtest/gtest.h>
#include <algorithm>

using namespace testsupport;

namespace {

// Damages a copy of one phone recording per table case, repairs it through the driver and holds
// the output against the healthy original, both read with ffprobe. The byte ranges a case zeroes
// are used twice: first to write the damage, then to work out which recorded metadata packets the
// output must lack. Movie tags are compared by key, data packets by stream order, time and bytes.
// The damage must be written before the driver runs, and the box it is placed by must be found
// before that.
const char* kPhone = "video/apple-iphone-6-with-gps.mov";

// The keys a user's library shows of a recording: the movie's tags as a player reads them.
const QStringList kRecordingKeys = {
    QStringLiteral("com.apple.quicktime.make"), QStringLiteral("com.apple.quicktime.model"),
    QStringLiteral("com.apple.quicktime.location.ISO6709"), QStringLiteral("com.apple.quicktime.creationdate"),
    QStringLiteral("creation_time")};

// ffprobe prints one TAG:key=value line per tag. The split is at the first equals sign, so a value
// may hold more of them: in "TAG:creation_time=..." the sign is at 17, and mid(4, 13) gives the
// key.
QMap<QString, QString> movieTags(const QString& path) {
    const ToolResult r = runTool(QStringLiteral("ffprobe"),
                                 {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                                  QStringLiteral("format_tags"), QStringLiteral("-of"),
                                  QStringLiteral("default=noprint_wrappers=1"), path});
    QMap<QString, QString> tags;
    for (const QString& line : r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const int eq = line.indexOf(QLatin1Char('='));
        if (line.startsWith(QLatin1String("TAG:")) && eq > 4)
            tags.insert(line.mid(4, eq - 4), line.mid(eq + 1));
    }
    return tags;
}

// One data stream's packets as a player reads them: where each lies, how long, and when.
struct Packet {
    int64_t pos = -1, size = 0;
    // Kept as the text ffprobe printed, so times compare exactly, with no floating-point rounding.
    QString dts;
};
// The map is ordered by stream index, so its values() list the data streams in file order. The
// test pairs streams by that order, not by index, which lets the output number its streams
// differently.
QMap<int, QVector<Packet>> dataPackets(const QString& path) {
    const ToolResult r = runTool(QStringLiteral("ffprobe"),
                                 {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"),
                                  QStringLiteral("d"), QStringLiteral("-show_entries"),
                                  QStringLiteral("packet=stream_index,pos,size,dts_time"), QStringLiteral("-of"),
                                  QStringLiteral("compact"), path});
    QMap<int, QVector<Packet>> streams;
    for (const QString& line : r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // Fields are matched by name, so their order does not matter and compact's leading
        // "packet" word falls through. A line without a stream index leaves this at -1 and is
        // dropped.
        int stream = -1;
        Packet p;
        for (const QString& field : line.split(QLatin1Char('|'))) {
            const QString value = field.section(QLatin1Char('='), 1);
            if (field.startsWith(QLatin1String("stream_index=")))
                stream = value.toInt();
            else if (field.startsWith(QLatin1String("pos=")))
                p.pos = value.toLongLong();
            else if (field.startsWith(QLatin1String("size=")))
                p.size = value.toLongLong();
            else if (field.startsWith(QLatin1String("dts_time=")))
                p.dts = value;
        }
        if (stream >= 0)
            streams[stream].push_back(p);
    }
    return streams;
}

// Apart from Cut70, these zero bytes in place: the file keeps its size, so packet positions read
// from the original also hold for the damaged copy.
enum class Harm { ZeroedMiddle, ZeroedHead, DamagedMediaData, ZeroedMiddleAndMediaData, Cut70 };

struct Case {
    const char* name;
    Harm harm;
    bool withSample;
    bool keeps;  // the damaged file still holds its movie box: its metadata must come through
};

const Case kCases[] = {
    {"zeroed_middle", Harm::ZeroedMiddle, false, true},
    {"zeroed_middle_sample", Harm::ZeroedMiddle, true, true},
    {"zeroed_head_sample", Harm::ZeroedHead, true, true},
    {"damaged_mdat_sample", Harm::DamagedMediaData, true, true},
    {"zeroed_middle_damaged_mdat_sample", Harm::ZeroedMiddleAndMediaData, true, true},
    {"cut_sample", Harm::Cut70, true, false},
};

class RecordingMetadata : public ::testing::TestWithParam<Case> {};

TEST_P(RecordingMetadata, KeptFromTheDamagedFileOnly) {
    const Case& c = GetParam();
    const QString original = fixture(kPhone);
    const QString damaged = RepairJob::damagedCopy(original, QStringLiteral("meta_%1.mov").arg(c.name));
    ASSERT_FALSE(damaged.isEmpty());
    const int64_t size = QFileInfo(damaged).size();
    // Looked up while the copy is still whole, because two of the harms take their range from its
    // offset.
    const BoxSpan mdat = findTopLevelBox(damaged, "mdat");
    ASSERT_GT(mdat.size, 0);
    // Stays empty for Cut70, which shortens the file instead.
    QVector<QPair<int64_t, int64_t>> zeroed;  // [from, to)
    switch (c.harm) {
    case Harm::ZeroedMiddle: zeroed = {{size / 2, size / 2 + 64 * 1024}}; break;
    case Harm::ZeroedHead: zeroed = {{0, 64 * 1024}}; break;
    // The media data's first picture and the bytes ahead of it: no index remux plays it.
    case Harm::DamagedMediaData: zeroed = {{mdat.offset, mdat.offset + 48 * 1024}}; break;
    case Harm::ZeroedMiddleAndMediaData:
        zeroed = {{mdat.offset, mdat.offset + 48 * 1024}, {size / 2, size / 2 + 64 * 1024}};
        break;
    case Harm::Cut70: ASSERT_TRUE(truncateFile(damaged, size * 7 / 10)); break;
    }
    for (const auto& z : zeroed)
        ASSERT_TRUE(zeroRange(damaged, z.first, z.second - z.first));
    // The sample is the healthy original itself, so in the cut case a recording tag or data stream
    // in the output shows that the sample's metadata leaked in.
    const realfiles::DriverRun run =
        realfiles::repairThroughDriver(damaged, c.withSample ? original : QString(), scratchDir() + QStringLiteral("/meta_") + QLatin1String(c.name));
    ASSERT_TRUE(run.repaired) << c.name;
    EXPECT_TRUE(decodesCleanly(run.output)) << c.name;
    EXPECT_GT(countFrames(run.output), 0) << c.name;

    const QMap<QString, QString> want = movieTags(original), got = movieTags(run.output);
    for (const QString& key : kRecordingKeys) {
        // Without this, a key missing from both files would compare as two empty strings and pass.
        ASSERT_TRUE(want.contains(key)) << qPrintable(key);
        if (c.keeps)
            EXPECT_EQ(got.value(key).toStdString(), want.value(key).toStdString()) << c.name << " " << qPrintable(key);
        else
            EXPECT_FALSE(got.contains(key)) << c.name << ": the sample's " << qPrintable(key) << " was written";
    }

    // The timed metadata: every sample the damage did not reach, its bytes and time as recorded.
    const QMap<int, QVector<Packet>> recorded = dataPackets(original), carried = dataPackets(run.output);
    ASSERT_EQ(recorded.size(), 2);
    if (!c.keeps) {
        EXPECT_TRUE(carried.isEmpty()) << c.name << ": the sample's timed metadata was written";
        // With no carried streams there is nothing to pair below.
        return;
    }
    ASSERT_EQ(carried.size(), 2) << c.name;
    const QByteArray recordedBytes = readAll(original), carriedBytes = readAll(run.output);
    const QList<QVector<Packet>> recordedStreams = recorded.values(), carriedStreams = carried.values();
    int reached = 0;
    for (int k = 0; k < 2; ++k) {
        QVector<Packet> want;
        for (const Packet& p : recordedStreams.at(k)) {
            // Both ranges are half-open, so touching is not overlapping. For zeroes in [100, 200),
            // a packet at 90 of 10 bytes is kept, one of 11 bytes is hit, and one starting at 200
            // is kept. A packet touching two ranges still counts once.
            const bool hit = std::any_of(zeroed.begin(), zeroed.end(), [&p](const QPair<int64_t, int64_t>& z) {
                return p.pos < z.second && p.pos + p.size > z.first;
            });
            if (hit)
                ++reached;
            else
                want.push_back(p);
        }
        const QVector<Packet>& got = carriedStreams.at(k);
        // Equal counts show that damaged samples were dropped rather than carried as zeroes, and
        // keep the indexing below in bounds.
        ASSERT_EQ(got.size(), want.size()) << c.name << " stream " << k;
        for (int i = 0; i < got.size(); ++i) {
            // A dropped sample must not pull later ones forward: each survivor keeps its recorded
            // time.
            EXPECT_EQ(got[i].dts.toStdString(), want[i].dts.toStdString()) << c.name << " stream " << k << " sample " << i;
            // Each side is cut out at its own file's position, since the repaired file may lay its
            // data out differently.
            EXPECT_EQ(carriedBytes.mid(int(got[i].pos), int(got[i].size)),
                      recordedBytes.mid(int(want[i].pos), int(want[i].size)))
                << c.name << " stream " << k << " sample " << i;
        }
    }
    // Guards the test itself: if the middle range missed the timed samples, the comparison above
    // would pass without one ever being left out.
    if (c.harm == Harm::ZeroedMiddle || c.harm == Harm::ZeroedMiddleAndMediaData) {
        EXPECT_GT(reached, 0) << c.name << ": the damage was meant to reach timed samples";
    }
}

INSTANTIATE_TEST_SUITE_P(Phone, RecordingMetadata, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

}  // namespace
