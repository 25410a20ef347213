// How an output is judged as a player meets it: its timing from one listing of every packet,
// a decode of its places bounded by the pixels decoded, and, through the driver, damaged
// files whose timing or pictures are broken coming back with a sane length or not at all.
#include "video/engine/media_reader.h"
#include "video/engine/output_verdict.h"

#include "real_file_table.h"
#include "tests/support/damage.h"
#include "tests/support/media.h"
#include "tests/support/run_tool.h"
#include "video/engine/video_limits.h"
#include "video/engine/video_repair_thread.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>

using namespace testsupport;

namespace {

// --- Damage as a file's own timing fields carry it

// The length of an EBML number from its first byte (0 where none is marked).
int ebmlLength(uint8_t first) {
    for (int k = 0; k < 8; ++k)
        if (first & (0x80 >> k))
            return k + 1;
    return 0;
}

void putBigEndian(QByteArray& d, int at, int n, uint64_t v) {
    for (int k = n - 1; k >= 0; --k, v >>= 8)
        d[at + k] = char(v & 0xff);
}

uint64_t bigEndian(const QByteArray& d, int at, int n) {
    uint64_t v = 0;
    for (int k = 0; k < n; ++k)
        v = v << 8 | uint8_t(d[at + k]);
    return v;
}

// Every Matroska cluster whose timecode leads it gets the time `to` makes of the old one.
QByteArray clusterTimes(QByteArray d, const std::function<uint64_t(uint64_t)>& to) {
    for (int at = d.indexOf("\x1f\x43\xb6\x75"); at >= 0; at = d.indexOf("\x1f\x43\xb6\x75", at + 4)) {
        const int id = at + 4 + ebmlLength(uint8_t(d[at + 4]));
        if (id + 2 >= d.size() || uint8_t(d[id]) != 0xe7)
            continue;
        const int n = uint8_t(d[id + 1]) & 0x7f;
        putBigEndian(d, id + 2, n, to(bigEndian(d, id + 2, n)));
    }
    return d;
}

QByteArray timecodeScale(QByteArray d, uint64_t scale) {
    const int at = d.indexOf("\x2a\xd7\xb1");
    putBigEndian(d, at + 4, uint8_t(d[at + 3]) & 0x7f, scale);
    return d;
}

// Every FLV tag gets the time `to` makes of its own.
QByteArray tagTimes(QByteArray d, const std::function<uint32_t(uint32_t)>& to) {
    for (int at = 9 + 4; at + 11 <= d.size();) {
        const uint32_t time = uint32_t(bigEndian(d, at + 4, 3)) | uint32_t(uint8_t(d[at + 7])) << 24;
        const uint32_t now = to(time);
        putBigEndian(d, at + 4, 3, now & 0xffffff);
        d[at + 7] = char(now >> 24);
        at += 11 + int(bigEndian(d, at + 1, 3)) + 4;
    }
    return d;
}

const char* const kMkv = "video/lego-robot-h264-aac.mkv";
const char* const kFlv = "video/testsrc-1080p-h264-aac.flv";

struct Crafted {
    const char* what;
    const char* fixture;
    std::function<QByteArray(const QByteArray&)> craft;
    bool broken;
};

const Crafted kCrafted[] = {
    {"Matroska as recorded", kMkv, {}, false},
    {"VP8 whose hidden frames share a time", "video/vp8-vorbis-google-muxer.webm", {}, false},
    {"FLV as recorded", kFlv, {}, false},
    {"cluster timecodes all 0", kMkv, [](const QByteArray& d) { return clusterTimes(d, [](uint64_t) { return 0; }); },
     true},
    {"cluster timecodes running backwards", kMkv,
     [](const QByteArray& d) { return clusterTimes(d, [](uint64_t t) { return t < 6000 ? 6000 - t : 0; }); }, true},
    {"timecode scale 1", kMkv, [](const QByteArray& d) { return timecodeScale(d, 1); }, true},
    {"FLV times running backwards", kFlv,
     [](const QByteArray& d) { return tagTimes(d, [](uint32_t t) { return t < 5000 ? 5000 - t : 0; }); }, true},
};

QString craftedCopy(const Crafted& c, const QString& folder) {
    const QString original = fixture(QString::fromLatin1(c.fixture));
    const QString path = folder + QLatin1Char('/') + QFileInfo(original).fileName();
    const QByteArray bytes = readAll(original);
    EXPECT_FALSE(bytes.isEmpty()) << c.fixture;
    EXPECT_TRUE(writeAll(path, c.craft ? c.craft(bytes) : bytes));
    return path;
}

TEST(OutputJudge, ReadsBrokenTimingAsAPlayerDoes) {
    for (const Crafted& c : kCrafted) {
        SCOPED_TRACE(c.what);
        const QString path = craftedCopy(c, scratchDir());
        const MediaReading reading = readMedia(path);
        ASSERT_EQ(reading.read, MediaReading::Read::Done);
        EXPECT_GT(reading.counts.pictures, 0);
        const QString broken = brokenTiming(reading);
        EXPECT_EQ(!broken.isEmpty(), c.broken) << broken.toStdString();
    }
}

// A damaged file whose own timing is broken is repaired to one a player meets whole (its
// times rising, its length the recording's) or reported not repaired.
TEST(OutputJudge, BrokenTimingNeverComesBackRepaired) {
    for (const Crafted& c : kCrafted) {
        if (!c.broken)
            continue;
        SCOPED_TRACE(c.what);
        const QString folder = scratchDir() + QStringLiteral("/") + QString::fromLatin1(c.what).replace(' ', '_');
        QDir().mkpath(folder);
        const QString damaged = craftedCopy(c, folder);
        const realfiles::DriverRun r = realfiles::repairThroughDriver(damaged, QString(), folder + "/out");
        EXPECT_EQ(r.statusReports(), 1);
        EXPECT_EQ(r.repaired, QFileInfo::exists(r.output));
        if (!r.repaired)
            continue;
        EXPECT_EQ(brokenTiming(readMedia(r.output)), QString());
        EXPECT_NEAR(duration(r.output), duration(fixture(QString::fromLatin1(c.fixture))), 1.0);
    }
}

// Nothing but H.263 picture starts, repaired with a healthy sample of the same phone: the
// scan may take them for pictures, a player meets none.
TEST(OutputJudge, AFloodOfPictureStartsIsNoRepair) {
    const QString folder = scratchDir() + QStringLiteral("/flood");
    QDir().mkpath(folder);
    const QString damaged = folder + QStringLiteral("/flood.3gp");
    ASSERT_TRUE(writeAll(damaged, QByteArray::fromHex("00008002").repeated(64 * 1024)));
    const realfiles::DriverRun r = realfiles::repairThroughDriver(damaged, media("h263_sample.3gp"), folder + "/out");
    EXPECT_EQ(r.statusReports(), 1);
    EXPECT_FALSE(r.repaired);
    EXPECT_FALSE(QFileInfo::exists(r.output));
}

// --- Damage past the opening, where a check of the opening alone is blind

// Bits flipped in six places past 85 % of the file.
QByteArray flipBitsLate(QByteArray d) {
    for (int k = 0; k < 6; ++k)
        for (int at = int(double(d.size()) * (0.86 + 0.02 * k)), b = 0; b < 16 && at + b < d.size(); ++b)
            d[at + b] = char(d[at + b] ^ 0x55);
    return d;
}

// Each FLV video tag, by its number among them and their count, as `change` leaves its
// first data bytes (at: where the tag starts).
QByteArray videoTags(QByteArray d, const std::function<void(QByteArray&, int at, int k, int n)>& change) {
    std::vector<int> tags;
    for (int at = 9 + 4; at + 16 <= d.size(); at += 11 + int(bigEndian(d, at + 1, 3)) + 4)
        if (d.at(at) == 9)
            tags.push_back(at);
    for (size_t k = 0; k < tags.size(); ++k)
        change(d, tags[k], int(k), int(tags.size()));
    return d;
}

// The slice data of the first key picture of the second half zeroed, past its headers.
QByteArray damageKeyMidFile(const QByteArray& d) {
    bool done = false;
    return videoTags(d, [&done](QByteArray& b, int at, int k, int n) {
        const int size = int(bigEndian(b, at + 1, 3));
        if (done || k < n / 2 || (uint8_t(b[at + 11]) >> 4) != 1 || b.at(at + 12) != 1 || size < 200)
            return;
        done = true;
        for (int x = at + 11 + 5 + 60; x < at + 11 + size - 20; ++x)
            b[x] = 0;
    });
}

struct Crafting {
    const char* what;
    const char* recipe;
    std::function<QByteArray(const QByteArray&)> craft;
    bool repairs;  // there must be a repair
};

const Crafting kPastTheOpening[] = {
    {"Matroska, flipped bits late", "verdict_clip.mkv", flipBitsLate, false},
    {"FLV, flipped bits late", "verdict_clip.flv", flipBitsLate, false},
    {"Matroska, times running back late", "verdict_clip.mkv",
     [](const QByteArray& d) { return clusterTimes(d, [](uint64_t t) { return t > 9000 ? 18000 - t : t; }); }, false},
    {"FLV, the codec switches late", "verdict_clip.flv",
     [](const QByteArray& d) {
         return videoTags(d, [](QByteArray& b, int at, int k, int n) {
             if (k * 100 >= n * 85)
                 b[at + 11] = char((uint8_t(b[at + 11]) & 0xf0) | 2);  // H.263
         });
     },
     false},
    {"FLV, one key picture damaged mid-file", "verdict_clip.flv", damageKeyMidFile, false},
    {"Matroska, black all through, cut at 80 %", "verdict_flat.mkv",
     [](const QByteArray& d) { return d.left(d.size() * 8 / 10); }, true},
};

// Clips damaged only past their opening come back not repaired, with a reason, or clean:
// decoding without a complaint, with times that run on, whole or saying what it lacks.
TEST(OutputJudge, DamagePastTheOpeningIsSeen) {
    for (const Crafting& c : kPastTheOpening) {
        SCOPED_TRACE(c.what);
        const QString original = media(QString::fromLatin1(c.recipe));
        const QString folder = scratchDir() + QStringLiteral("/") + QString::fromLatin1(c.what).replace(' ', '_');
        QDir().mkpath(folder);
        const QString damaged = folder + QLatin1Char('/') + QFileInfo(original).fileName();
        ASSERT_TRUE(writeAll(damaged, c.craft(readAll(original))));
        ASSERT_TRUE(!decodeErrors(damaged).isEmpty() || countPackets(damaged) != countPackets(original) ||
                    !brokenTiming(readMedia(damaged)).isEmpty())
            << "the damage shows to a player";
        const realfiles::DriverRun r = realfiles::repairThroughDriver(damaged, QString(), folder + "/out");
        EXPECT_EQ(r.statusReports(), 1);
        EXPECT_EQ(r.notChecked, 0);
        EXPECT_EQ(r.repaired, QFileInfo::exists(r.output));
        EXPECT_TRUE(r.repaired || !c.repairs);
        if (!r.repaired) {
            EXPECT_NE(r.notRepaired, NotRepairedWhy::None) << "the row says why";
            continue;
        }
        EXPECT_EQ(decodeErrors(r.output), QString());
        EXPECT_EQ(brokenTiming(readMedia(r.output)), QString());
        // Whole, or saying what it lacks.
        EXPECT_TRUE(countFrames(r.output) >= countFrames(original) || r.picturesLeftOut > 0)
            << countFrames(r.output) << " pictures, marked " << r.picturesLeftOut;
    }
}

// The decode costs the pixels it decodes, whatever size the stream states: a long clip of
// tiny pictures, a 4K clip, and one whose first pictures are tiny and the rest 4K are read
// whole, within the budget, and pass as the clean files they are.
TEST(OutputJudge, TheDecodeIsBoundedByThePixelsItDecodes) {
    constexpr int64_t k4k = 3840 * 2160;
    for (const char* recipe : {"judge_tiny_long.mkv", "judge_4k_skip.mkv", "judge_tiny_then_4k.mkv"}) {
        SCOPED_TRACE(recipe);
        const QString path = media(QString::fromLatin1(recipe));
        const MediaReading r = readMedia(path);
        ASSERT_EQ(r.read, MediaReading::Read::Done) << r.why.toStdString();
        EXPECT_EQ(r.counts.pictures, countPackets(path));
        EXPECT_GT(r.picturesDecoded, 0);
        EXPECT_EQ(r.errorLines, 0);
        // What frames in flight give out once the budget is met, and no more.
        EXPECT_LE(r.pixels, VideoLimits::kReadPixels + 16 * k4k);
        VideoHandlers::OutputChecks checks;
        checks.Read = [](const QString& file, const ReadPlaces& places) { return readMedia(file, places); };
        VerdictJob job;
        job.output = job.damaged = path;
        const OutputVerdict v = judgeOutput(job, checks);
        EXPECT_TRUE(v.repair) << v.reason.toStdString();
        EXPECT_TRUE(v.checked);
    }
}

// A clip longer than the budget decodes whole: its opening, every key picture alone and its
// end, each once, whether a stretch was decoded while the listing still ran or after it.
TEST(OutputJudge, EachPlaceIsDecodedOnce) {
    const QString path = media(QStringLiteral("verdict_clip.mkv"));
    const ToolResult probe = runTool(QStringLiteral("ffprobe"),
                                     {"-v", "error", "-select_streams", "v", "-show_entries", "packet=flags",
                                      "-of", "csv=p=0", path});
    ASSERT_EQ(probe.exitCode, 0);
    std::vector<int64_t> keys;
    int64_t n = 0;
    for (const QString& flags : probe.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (flags.startsWith(QLatin1Char('K')))
            keys.push_back(n);
        ++n;
    }
    ASSERT_GE(keys.size(), 4u);
    ASSERT_EQ(keys.front(), 0);
    ASSERT_GT(keys[1], VideoLimits::kReadOpeningPictures);
    // The opening, the key pictures between it and the last one alone, the last one on.
    const int64_t places = int64_t(keys.size());
    const int64_t pictures = VideoLimits::kReadOpeningPictures + places - 2 + (n - keys.back());
    for (const int threads : {1, 4}) {
        SCOPED_TRACE(threads);
        // Room for every place, not for the whole clip.
        const ReadBudget budget{(pictures + n) / 2 * 160 * 120, 60 * 1000, threads};
        const MediaReading r = readMedia(path, {}, budget);
        ASSERT_EQ(r.read, MediaReading::Read::Done) << r.why.toStdString();
        EXPECT_EQ(r.picturesRead, pictures);
        EXPECT_EQ(r.picturesDecoded, pictures);
        EXPECT_EQ(r.cleanPlaces, places);
        EXPECT_EQ(r.errorLines, 0);
        EXPECT_GT(r.soundsRead, 0);
        EXPECT_EQ(r.soundsDecoded, r.soundsRead);
    }
}

}  // namespace

namespace {

// Whatever bytes a file holds, the reading ends, within its budget, in one of its states:
// clips cut anywhere, with runs of bytes overwritten, and noise.
TEST(OutputJudge, ReadingDamagedBytesEndsWithinItsBounds) {
    const QByteArray clip = readAll(media(QStringLiteral("verdict_clip.mkv")));
    const QByteArray flv = readAll(media(QStringLiteral("verdict_clip.flv")));
    ASSERT_FALSE(clip.isEmpty());
    ASSERT_FALSE(flv.isEmpty());
    const QString path = scratchDir() + QStringLiteral("/mutated.bin");
    uint32_t seed = 7;
    const auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    for (int round = 0; round < 24; ++round) {
        QByteArray bytes = round % 2 ? flv : clip;
        if (round % 3 == 0)
            bytes.truncate(int(next() % uint32_t(bytes.size())));
        for (int k = 0; k < 1 + round % 5; ++k) {
            const int at = int(next() % uint32_t(bytes.size() + 1));
            for (int b = 0; b < 64 && at + b < bytes.size(); ++b)
                bytes[at + b] = char(next());
        }
        if (round == 23)
            bytes = garbage(256 * 1024, 23);
        ASSERT_TRUE(writeAll(path, bytes));
        SCOPED_TRACE(round);
        // The default budget, and one too small for the whole clip, whose stretches are
        // decoded while the listing runs.
        for (const int64_t pixels : {VideoLimits::kReadPixels, int64_t(100) * 160 * 120}) {
            ReadBudget budget = defaultReadBudget();
            budget.pixels = pixels;
            const MediaReading r = readMedia(path, {}, budget);
            EXPECT_NE(r.read, MediaReading::Read::NotRead);
            EXPECT_LE(r.pixels, pixels + 16 * 160 * 120);
            EXPECT_LE(r.picturesDecoded, r.counts.pictures < 0 ? 0 : r.counts.pictures + 16);
        }
    }
}

}  // namespace

namespace {

// A stretch of bytes in the middle of each container overwritten: its rebuild names the
// place where it skipped and joined again, and the reading of the output decodes there,
// well inside the file, beside its opening and its end.
TEST(OutputJudge, EachContainerRebuildNamesWhereItJoined) {
    struct Clip {
        const char* name;
        bool made;  // by a recipe, else a shared fixture
    };
    const Clip clips[] = {
        {"video/lego-robot-h264-aac.mkv", false}, {"video/bbb-480x270-h264-aac.flv", false},
        {"video/sample-960x540.asf", false},      {"verdict_clip.mts", true},
        {"video/sample-mpeg2-ps.mpg", false},
    };
    for (const Clip& c : clips) {
        SCOPED_TRACE(c.name);
        const QString original = c.made ? media(QString::fromLatin1(c.name)) : fixture(QString::fromLatin1(c.name));
        ASSERT_FALSE(original.isEmpty());
        const QString folder = scratchDir() + QStringLiteral("/joined_") + QFileInfo(original).suffix();
        QDir().mkpath(folder);
        const QString damaged = folder + QLatin1Char('/') + QFileInfo(original).fileName();
        QByteArray bytes = readAll(original);
        for (int at = bytes.size() / 2, b = 0; b < 24 * 1024 && at + b < bytes.size(); ++b)
            bytes[at + b] = char(0x55 ^ (b * 7));
        ASSERT_TRUE(writeAll(damaged, bytes));

        const QString dest = folder + QStringLiteral("/out");
        QDir().mkpath(dest);
        const QString output = dest + QStringLiteral("/Repaired/") + QFileInfo(damaged).fileName();
        QVideoRepairThread::SetDestinationPath(dest);
        ReadPlaces named;
        MediaReading there;
        {
            QVideoRepairThread t;
            t.handlers.checks.Read = [&](const QString& file, const ReadPlaces& places) {
                // Whether a player sees a change is not asked here: where the repair joined is.
                if (places.listOnly)
                    return MediaReading{};
                if (!file.endsWith(QStringLiteral("/Repaired/") + QFileInfo(damaged).fileName()) ||
                    places.onlyNamed || places.keyPicturesOnly)
                    return readMedia(file, places);
                named = places;
                ReadPlaces only = places;
                only.onlyNamed = true;
                there = readMedia(file, only);
                return readMedia(file, places);
            };
            t.RepairFiles({damaged}, QString());
        }
        stopFlag = false;
        QVideoRepairThread::SetDestinationPath(QString());
        ASSERT_TRUE(QFileInfo::exists(output));
        EXPECT_FALSE(named.bytes.empty() && named.pictures.empty()) << "the rebuild names no place";
        ASSERT_EQ(there.read, MediaReading::Read::Done) << there.why.toStdString();
        EXPECT_GT(there.picturesDecoded, 0);
        // A place inside the file: neither its opening nor its end.
        bool inside = false;
        for (const auto& [from, to] : there.spans)
            inside = inside || (from > there.start + 0.1 * (there.end - there.start) &&
                                to < there.end - 0.1 * (there.end - there.start));
        EXPECT_TRUE(inside) << there.spans.size() << " stretches read";
    }
}

}  // namespace

namespace {

// --- A header that declares far more than the file holds

// One EBML element at `at`: where its payload starts and ends (0 when it runs past d).
struct Element {
    uint32_t id = 0;
    int payload = 0, end = 0;
};

Element elementAt(const QByteArray& d, int at) {
    Element e;
    const int idLength = ebmlLength(uint8_t(d[at]));
    if (idLength == 0 || idLength > 4 || at + idLength >= d.size())
        return e;
    e.id = uint32_t(bigEndian(d, at, idLength));
    const int sizeLength = ebmlLength(uint8_t(d[at + idLength]));
    if (sizeLength == 0 || at + idLength + sizeLength > d.size())
        return e;
    const uint64_t size = bigEndian(d, at + idLength, sizeLength) & ((uint64_t(1) << (7 * sizeLength)) - 1);
    e.payload = at + idLength + sizeLength;
    e.end = size > uint64_t(d.size() - e.payload) ? d.size() : e.payload + int(size);
    return e;
}

QByteArray element(uint32_t id, const QByteArray& payload) {
    QByteArray e;
    for (int shift = 24; shift >= 0; shift -= 8)
        if ((id >> shift) != 0)
            e.append(char(id >> shift));
    e.append(char(0x01));  // an 8-byte size
    for (int shift = 48; shift >= 0; shift -= 8)
        e.append(char(uint64_t(payload.size()) >> shift));
    return e + payload;
}

// A Matroska file whose Tracks element holds `extra` more entries, copies of its first one
// under numbers of their own: tracks that hold no packet. Its seek head becomes void (what
// it points to moved) and its segment's size unknown.
QByteArray withEmptyTracks(QByteArray d, int extra) {
    const Element segment = elementAt(d, elementAt(d, 0).end);
    if (segment.id != 0x18538067)
        return {};
    for (int at = segment.payload; at < d.size();) {
        const Element e = elementAt(d, at);
        if (e.end <= at)
            return {};
        if (e.id == 0x114D9B74 && e.end - at >= 9) {  // the seek head, as void of its own size
            d[at] = char(0xEC);
            d[at + 1] = char(0x01);
            putBigEndian(d, at + 2, 7, uint64_t(e.end - at - 9));
        } else if (e.id == 0x1654AE6B) {
            QByteArray tracks, first;
            for (int t = e.payload; t < e.end;) {
                const Element entry = elementAt(d, t);
                if (entry.end <= t)
                    return {};
                if (entry.id != 0xBF)  // its CRC would no longer hold
                    tracks += d.mid(t, entry.end - t);
                if (entry.id == 0xAE && first.isEmpty())
                    first = d.mid(entry.payload, entry.end - entry.payload);
                t = entry.end;
            }
            if (first.isEmpty())
                return {};
            for (int k = 0; k < extra; ++k) {
                QByteArray entry;
                for (int c = 0; c < first.size();) {
                    const Element field = elementAt(first, c);
                    if (field.end <= c)
                        return {};
                    if (field.id == 0xD7 || field.id == 0x73C5) {  // track number, track UID
                        QByteArray number(4, '\0');
                        putBigEndian(number, 0, 4, uint64_t(1000 + k));
                        entry += element(field.id, number);
                    } else {
                        entry += first.mid(c, field.end - c);
                    }
                    c = field.end;
                }
                tracks += element(0xAE, entry);
            }
            d = d.left(segment.payload - 8) + QByteArray("\x01\xff\xff\xff\xff\xff\xff\xff", 8) +
                d.mid(segment.payload, at - segment.payload) + element(0x1654AE6B, tracks) + d.mid(e.end);
            return d;
        }
        at = e.end;
    }
    return {};
}

// The most this process held at once since the last reset, and a reset, in bytes (-1:
// the system does not tell).
int64_t peakResident(bool reset) {
    QFile status(QStringLiteral("/proc/self/status"));
    int64_t kb = -1;
    if (status.open(QIODevice::ReadOnly))
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("VmHWM:"))
                kb = line.mid(6).trimmed().split(' ').value(0).toLongLong();
    if (reset) {
        QFile clear(QStringLiteral("/proc/self/clear_refs"));
        if (!clear.open(QIODevice::WriteOnly) || clear.write("5") != 1)
            return -1;
    }
    return kb < 0 ? -1 : kb * 1024;
}

// A Matroska of a few hundred kilobytes whose header declares a thousand tracks, all but
// two empty: reading it, as an output and as the damaged file beside it, costs memory as
// the file holds, and counts its one picture stream as a player does.
TEST(OutputJudge, ReadingCostsWhatTheFileHoldsNotWhatItsHeaderDeclares) {
    const QString clip = media(QStringLiteral("verdict_clip.mkv"));
    const QByteArray crafted = withEmptyTracks(readAll(clip), 990);
    ASSERT_FALSE(crafted.isEmpty()) << "no Tracks element to add to";
    const QString path = scratchDir() + QStringLiteral("/thousand-tracks.mkv");
    ASSERT_TRUE(writeAll(path, crafted));
    peakResident(true);
    const int64_t before = peakResident(true);
    if (before < 0)
        GTEST_SKIP() << "the system tells no peak of the memory held";
    const MediaReading r = readMedia(path);
    ReadPlaces list;
    list.listOnly = true;
    const MediaReading listed = readMedia(path, list);
    ReadPlaces keys;
    keys.keyPicturesOnly = true;
    const MediaReading k = readMedia(path, keys);
    const int64_t grown = peakResident(false) - before;
    constexpr int64_t kMostGrowth = int64_t(256) << 20;
    EXPECT_LT(grown, kMostGrowth) << grown / (1 << 20) << " MB held at once";
    ASSERT_EQ(r.read, MediaReading::Read::Done) << r.why.toStdString();
    EXPECT_EQ(r.counts.pictures, countPackets(clip));
    EXPECT_GT(r.picturesDecoded, 0);
    EXPECT_EQ(listed.counts.pictures, r.counts.pictures);
    EXPECT_TRUE(k.done());
    EXPECT_GT(k.picturesDecoded, 0);
}

}  // namespace

namespace {

// The Matroska length the Info element states, `more` seconds longer (at the default
// millisecond scale); empty where it states none.
QByteArray statedLonger(QByteArray d, double more) {
    const int at = d.indexOf("\x44\x89");
    if (at < 0 || at + 3 > d.size())
        return {};
    const int n = uint8_t(d[at + 2]) & 0x7f;
    if (n == 8) {
        double v;
        uint64_t bits = bigEndian(d, at + 3, 8);
        std::memcpy(&v, &bits, 8);
        v += more * 1000;
        std::memcpy(&bits, &v, 8);
        putBigEndian(d, at + 3, 8, bits);
    } else if (n == 4) {
        float v;
        uint32_t bits = uint32_t(bigEndian(d, at + 3, 4));
        std::memcpy(&v, &bits, 4);
        v += float(more * 1000);
        std::memcpy(&bits, &v, 4);
        putBigEndian(d, at + 3, 4, bits);
    } else {
        return {};
    }
    return d;
}

// An output whose one change is its stated length, put right, as many pictures and sound
// frames as the damaged file plays: kept where its reading ends, and kept unchecked where
// its reading runs out of time, which tells nothing of what changed.
TEST(OutputJudge, AnOutputWhoseReadingCouldNotEndIsNeverTakenForNoChange) {
    const QString output = media(QStringLiteral("verdict_clip.mkv"));
    const QString damaged = scratchDir() + QStringLiteral("/stated-longer.mkv");
    const QByteArray bytes = statedLonger(readAll(output), 1.5);
    ASSERT_FALSE(bytes.isEmpty()) << "no stated length";
    ASSERT_TRUE(writeAll(damaged, bytes));
    ReadPlaces list;
    list.listOnly = true;
    const MediaReading listed = readMedia(damaged, list);
    ASSERT_TRUE(listed.done()) << listed.why.toStdString();
    ASSERT_TRUE(brokenTiming(listed).isEmpty()) << "the stated length is off, not broken";
    for (const int wallMs : {60 * 1000, 0}) {
        SCOPED_TRACE(wallMs);
        VideoHandlers::OutputChecks checks;
        checks.Read = [wallMs](const QString& file, const ReadPlaces& places) {
            ReadBudget budget = defaultReadBudget();
            budget.wallMs = wallMs;
            return readMedia(file, places, budget);
        };
        VerdictJob job;
        job.output = output;
        job.damaged = damaged;
        job.rebuilt.counted = true;
        job.written = listed.counts;
        job.inputListing = [&listed] { return listed; };
        const OutputVerdict v = judgeOutput(job, checks);
        EXPECT_TRUE(v.repair) << v.reason.toStdString();
        EXPECT_EQ(v.checked, wallMs > 0) << v.reason.toStdString();
        if (wallMs > 0) {
            EXPECT_EQ(v.changes, outputchange::LengthSet);
        }
    }
}

}  // namespace

namespace {

// A Matroska whose first picture has bytes a third of the way in inverted: its demuxer
// reads it as ever, its decoder complains.
QByteArray firstPictureDamaged(QByteArray d) {
    const Element segment = elementAt(d, elementAt(d, 0).end);
    for (int at = segment.payload; segment.id == 0x18538067 && at < d.size();) {
        const Element e = elementAt(d, at);
        if (e.end <= at)
            break;
        if (e.id != 0x1F43B675) {
            at = e.end;
            continue;
        }
        for (int b = e.payload; b < e.end;) {
            const Element block = elementAt(d, b);
            if (block.end <= b)
                break;
            // A SimpleBlock of track 1: its number, a time of two bytes, its flags, the picture.
            if (block.id == 0xA3 && uint8_t(d[block.payload]) == 0x81) {
                const int from = block.payload + 4 + (block.end - block.payload - 4) / 3;
                for (int k = from; k < from + 64 && k < block.end; ++k)
                    d[k] = char(~uint8_t(d[k]));
                return d;
            }
            b = block.end;
        }
        break;
    }
    return {};
}

// The complaints of the library's own probe of the streams, which decodes their first
// pictures, count as every other: a listing, which decodes nothing of its own, hears them.
TEST(OutputJudge, TheProbesComplaintsCount) {
    const QString clip = media(QStringLiteral("verdict_clip.mkv"));
    const QByteArray bytes = firstPictureDamaged(readAll(clip));
    ASSERT_FALSE(bytes.isEmpty()) << "no picture in a cluster";
    const QString damaged = scratchDir() + QStringLiteral("/first-picture-damaged.mkv");
    ASSERT_TRUE(writeAll(damaged, bytes));
    ReadPlaces list;
    list.listOnly = true;
    const MediaReading clean = readMedia(clip, list), heard = readMedia(damaged, list);
    ASSERT_TRUE(clean.done());
    ASSERT_TRUE(heard.done()) << heard.why.toStdString();
    EXPECT_EQ(clean.errorLines, 0);
    EXPECT_GT(heard.errorLines, 0);
    EXPECT_EQ(heard.counts.pictures, clean.counts.pictures);
}

}  // namespace

// An output whose pictures name a codec nothing knows (a rebuild that wrote the wrong tag)
// opens, but no player shows a picture of it: the reading refuses it, and so does the verdict.
TEST(OutputJudge, PicturesOfNoKnownCodecAreNoRepair) {
    const QString source = media(QStringLiteral("divx_pcm.avi"));
    ASSERT_FALSE(source.isEmpty());
    QByteArray bytes = readAll(source);
    const int strf = bytes.indexOf("strf");
    const int strh = bytes.indexOf("strh");
    ASSERT_GT(strh, 0);
    ASSERT_GT(strf, strh);
    bytes.replace(strh + 12, 4, "ZZZZ");  // the stream header's handler
    bytes.replace(strf + 8 + 16, 4, "ZZZZ");  // the bitmap header's compression
    const QString output = scratchDir() + QStringLiteral("/unknown.avi");
    ASSERT_TRUE(writeAll(output, bytes));
    const MediaReading r = readMedia(output);
    EXPECT_EQ(r.read, MediaReading::Read::Unreadable) << r.why.toStdString();
    VideoHandlers::OutputChecks checks;
    checks.Read = [](const QString& file, const ReadPlaces& places) { return readMedia(file, places); };
    VerdictJob job;
    job.output = output;
    job.damaged = source;
    const OutputVerdict v = judgeOutput(job, checks);
    EXPECT_FALSE(v.repair);
    EXPECT_EQ(v.why, NotRepairedWhy::NoPictures);
    EXPECT_TRUE(v.reason.contains(QStringLiteral("codec"))) << v.reason.toStdString();
}
