#include "video/engine/flv_rebuild.h"

#include "common/byte_reader.h"

#include "container_test_support.h"
#include "real_file_table.h"
#include "tests/support/builders.h"
#include "tests/support/damage.h"
#include "tests/support/run_tool.h"

#include <QFile>
#include <QFileInfo>
#include <cstring>
#include <gtest/gtest.h>

using namespace testsupport;
using containertest::damagedCopy;
using containertest::outputOf;
using containertest::preparedThread;

namespace {

struct Tag {
    int64_t pos;
    int type;
    int64_t dataSize;
    uint8_t first;
};

uint64_t be(const QByteArray& b, int64_t pos, int bytes) {
    uint64_t v = 0;
    for (int i = 0; i < bytes; ++i)
        v = v << 8 | uint8_t(b[int(pos + i)]);
    return v;
}

// The tag chain of a healthy FLV, script tag included.
QList<Tag> tagsOf(const QByteArray& f) {
    QList<Tag> tags;
    for (int64_t p = 13; p + 15 <= f.size();) {
        const Tag t{p, uint8_t(f[int(p)]), int64_t(be(f, p + 1, 3)), uint8_t(f[int(p + 11)])};
        if (p + 15 + t.dataSize > f.size())
            break;
        tags.append(t);
        p += 15 + t.dataSize;
    }
    return tags;
}

// The 8-byte value that follows a name in a script tag.
QByteArray scriptValue(const QByteArray& f, const char* name) {
    const int at = f.indexOf(name);
    return at < 0 ? QByteArray() : f.mid(at + int(std::strlen(name)) + 1, 8);
}

double scriptDuration(const QByteArray& f) {
    const uint64_t bits = be(f, f.indexOf("duration") + 9, 8);
    double d = 0;
    std::memcpy(&d, &bits, 8);
    return d;
}

bool keyFrameStart(uint8_t b) { return (b >= 16 && b <= 31) || (b >= 64 && b <= 127); }

struct Result {
    bool written = false;
    QString output;
    QStringList logLines;
};

Result rebuild(const QString& damaged) {
    auto t = preparedThread(damaged);
    Result r;
    r.written = RebuildFlv(*t, t->fileName);
    r.output = outputOf(*t);
    r.logLines = readScanLogLines(t->logFilePath);
    return r;
}

enum class Damage { HeaderAndScriptZeroed, GarbageBetweenTags };

class FlvRealFiles : public ::testing::TestWithParam<const char*> {};

TEST_P(FlvRealFiles, RebuiltFileDecodesWithEveryFrame) {
    const QString src = media(GetParam());
    ASSERT_FALSE(src.isEmpty());
    const QByteArray original = readAll(src);
    const QList<Tag> tags = tagsOf(original);
    ASSERT_GT(tags.size(), 20);
    ASSERT_EQ(tags[0].type, 18);
    const int frames = countFrames(src, "v");
    const int audioPackets = countPackets(src, "a");

    for (Damage damage : {Damage::HeaderAndScriptZeroed, Damage::GarbageBetweenTags}) {
        SCOPED_TRACE(int(damage));
        const QString damaged = damagedCopy(src, QStringLiteral("clip.flv"));
        if (damage == Damage::HeaderAndScriptZeroed) {
            ASSERT_TRUE(zeroRange(damaged, 0, tags[1].pos));
        } else {
            // Later insert first, so the earlier position still holds.
            ASSERT_TRUE(insertBytes(damaged, tags[tags.size() / 2].pos, garbage(3000, 5)));
            ASSERT_TRUE(insertBytes(damaged, tags[tags.size() / 4].pos, garbage(500, 6)));
        }
        const QByteArray damagedHash = fileHash(damaged);
        const Result r = rebuild(damaged);
        ASSERT_TRUE(r.written);
        EXPECT_EQ(fileHash(damaged), damagedHash);
        EXPECT_TRUE(repairedVideoPaths.contains(r.output));
        EXPECT_EQ(r.logLines.size(), tags.size() - 1);

        const QByteArray out = readAll(r.output);
        const QList<Tag> outTags = tagsOf(out);
        ASSERT_GE(outTags.size(), 2);
        // The new script tag carries the surviving description, or none.
        const bool described = damage == Damage::GarbageBetweenTags;
        EXPECT_EQ(outTags[0].dataSize, described ? 207 : 60);
        EXPECT_EQ(be(out, outTags[1].pos - 4, 4), described ? 218u : 71u);
        if (described) {
            EXPECT_EQ(scriptValue(out, "width"), scriptValue(original, "width"));
            EXPECT_EQ(scriptValue(out, "height"), scriptValue(original, "height"));
            EXPECT_EQ(scriptValue(out, "framerate"), scriptValue(original, "framerate"));
        } else {
            EXPECT_EQ(out.indexOf("width"), -1);
        }
        EXPECT_EQ(outTags[1].type, 9);
        EXPECT_TRUE(keyFrameStart(outTags[1].first));
        QString errors;
        EXPECT_TRUE(decodesCleanly(r.output, &errors)) << errors.toStdString();
        EXPECT_EQ(countFrames(r.output, "v"), frames);
        EXPECT_EQ(countPackets(r.output, "a"), audioPackets);
    }
}

INSTANTIATE_TEST_SUITE_P(Recordings, FlvRealFiles, ::testing::Values("flv1_pcm.flv", "h264_aac.flv"),
                         [](const auto& info) { return QString(info.param).section('.', 0, 0).toStdString(); });

TEST(FlvRebuild, StartsAtTheFirstSurvivingKeyFrame) {
    // Without its first key frame the clip's audio and inter frames up to the next key
    // frame (one second, 25 frames) cannot play and are left out.
    const QString src = media("flv1_pcm.flv");
    const QList<Tag> tags = tagsOf(readAll(src));
    ASSERT_EQ(tags[1].type, 9);
    const QString damaged = damagedCopy(src, QStringLiteral("clip.flv"));
    ASSERT_TRUE(removeRange(damaged, tags[1].pos, tags[1].dataSize + 15));
    const Result r = rebuild(damaged);
    ASSERT_TRUE(r.written);
    const QList<Tag> outTags = tagsOf(readAll(r.output));
    ASSERT_GE(outTags.size(), 2);
    EXPECT_EQ(outTags[1].type, 9);
    EXPECT_TRUE(keyFrameStart(outTags[1].first));
    QString errors;
    EXPECT_TRUE(decodesCleanly(r.output, &errors)) << errors.toStdString();
    EXPECT_EQ(countFrames(r.output, "v"), countFrames(src, "v") - 25);
}

TEST(FlvRebuild, FilesOfAtMost15000BytesAreNotRebuilt) {
    const QString src = media("flv1_pcm.flv");
    for (const int64_t size : {int64_t(15000), int64_t(15001)}) {
        SCOPED_TRACE(size);
        const QString damaged = damagedCopy(src, QStringLiteral("clip.flv"));
        ASSERT_TRUE(truncateFile(damaged, size));
        repairedVideoPaths.clear();
        const Result r = rebuild(damaged);
        const bool rebuilt = size > 15000;
        EXPECT_EQ(r.written, rebuilt);
        EXPECT_EQ(QFile::exists(r.output), rebuilt);
        EXPECT_EQ(repairedVideoPaths.contains(r.output), rebuilt);
        if (rebuilt) {
            QString errors;
            EXPECT_TRUE(decodesCleanly(r.output, &errors)) << errors.toStdString();
            EXPECT_EQ(countFrames(r.output, "v"), 2);
        }
    }
}

// A synthetic FLV of video tags with the given first data bytes and timestamps; one tag
// alone is large enough for the file to pass the size limit.
QByteArray syntheticFlv(const QList<QPair<uint8_t, uint32_t>>& tags) {
    QByteArray f("FLV\x01\x01\x00\x00\x00\x09", 9);
    put_u32_be(f, 0);
    for (const auto& [first, time] : tags) {
        const int dataSize = 16000;
        put_u8(f, 9);
        put_u8(f, uint8_t(dataSize >> 16));
        put_u16_be(f, uint16_t(dataSize));
        put_u8(f, uint8_t(time >> 16));
        put_u16_be(f, uint16_t(time));
        put_u8(f, uint8_t(time >> 24));
        f.append(3, '\0');
        put_u8(f, first);
        f.append(dataSize - 1, '\x55');
        put_u32_be(f, uint32_t(dataSize + 11));
    }
    return f;
}

TEST(FlvRebuild, ResyncsOnlyOnAHeaderTheChainConfirms) {
    // Damage between the first and second tag holds things that look like a video tag to
    // the size check (its previous-tag size agrees): one with a stream id other than 0, one
    // with no tag behind it. Neither is copied; the real tags behind the damage are.
    const auto fakeTag = [](uint8_t streamId) {
        QByteArray t;
        put_u8(t, 9);
        put_u8(t, 0);
        put_u16_be(t, 20);
        t.append(4, '\0');
        put_u8(t, 0);
        put_u16_be(t, streamId);
        t.append(20, '\x17');
        put_u32_be(t, 31);
        return t;
    };
    for (const uint8_t streamId : {uint8_t(1), uint8_t(0)}) {
        SCOPED_TRACE(int(streamId));
        QByteArray f = syntheticFlv({{0x12, 0}, {0x22, 40}, {0x22, 80}});
        const int second = 13 + 16015;
        // Stream id 1 is followed by the real second tag; stream id 0 by more damage.
        QByteArray damage = QByteArray(7, '\x55') + fakeTag(streamId);
        if (streamId == 0)
            damage += QByteArray(5, '\x55');
        f.insert(second, damage);
        const QString path = scratchDir() + "/resync.flv";
        ASSERT_TRUE(writeAll(path, f));
        const Result r = rebuild(path);
        ASSERT_TRUE(r.written);
        EXPECT_EQ(3, r.logLines.size()) << r.logLines.join(' ').toStdString();
        const QList<Tag> out = tagsOf(readAll(r.output));
        ASSERT_EQ(4, out.size());
        for (int i = 1; i < 4; ++i)
            EXPECT_EQ(16000, out[i].dataSize);
    }
}

TEST(FlvRebuild, DurationSpansTheLoggedTags) {
    struct Case {
        const char* name;
        QList<QPair<uint8_t, uint32_t>> tags;
        double duration;  // < 0: nothing to rebuild
    };
    const Case cases[] = {
        {"0 and 12,345 ms", {{0x12, 0}, {0x22, 5000}, {0x22, 12345}}, 12.345},
        {"one tag", {{0x12, 700}}, 0.0},
        // Nothing states the pace: the pictures run on at the common 25 a second.
        {"timestamps going back", {{0x12, 9000}, {0x22, 4000}, {0x22, 1000}}, 0.08},
        {"inter frames before the key frame", {{0x22, 0}, {0x22, 40}, {0x12, 2000}, {0x22, 5100}}, 3.1},
        {"past the 24-bit timestamp", {{0x12, 0x00FFFF00}, {0x22, 0x01000F00}}, 4.096},
        {"no key frame", {{0x22, 0}, {0x22, 40}, {0x22, 80}}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString damaged = testsupport::scratchDir() + QStringLiteral("/clip.flv");
        ASSERT_TRUE(writeAll(damaged, syntheticFlv(c.tags)));
        const Result r = rebuild(damaged);
        EXPECT_EQ(r.written, c.duration >= 0);
        EXPECT_EQ(QFile::exists(r.output), c.duration >= 0);
        if (c.duration < 0)
            continue;
        const QByteArray out = readAll(r.output);
        EXPECT_EQ(scriptDuration(out), c.duration);
        const QList<Tag> outTags = tagsOf(out);
        EXPECT_EQ(outTags.size() - 1, r.logLines.size());
        EXPECT_EQ(outTags[1].first, 0x12);
    }
}

TEST(FlvRebuild, RandomDamageNeverCrashesHangsOrGrows) {
    // The head of a real file keeps each round short: every logged tag costs a cipher line.
    const QByteArray healthy = readAll(media("flv1_pcm.flv")).left(24000);
    ASSERT_EQ(healthy.size(), 24000);
    // A real H.264/AAC recording's head too: its AVC set-up tag and interleaved sound.
    const QByteArray recorded = readAll(fixture("video/testsrc-1080p-h264-aac.flv")).left(24000);
    ASSERT_EQ(recorded.size(), 24000);
    // The same with every trailer 3 too large, as one streaming program writes them.
    QByteArray raised = recorded;
    for (int64_t p = 13; p + 11 <= raised.size();) {
        const int64_t trailer = p + 11 + int64_t(be(raised, p + 1, 3));
        if (trailer + 4 > raised.size())
            break;
        const uint32_t v = uint32_t(be(raised, trailer, 4)) + 3;
        for (int k = 0; k < 4; ++k)
            raised[int(trailer + k)] = char(v >> (24 - 8 * k));
        p = trailer + 4;
    }
    for (const QByteArray& base : {healthy, recorded, raised}) {
        containertest::runMutationRounds(
            base, QStringLiteral("clip.flv"), 2027, [](QVideoRepairThread& t) { return RebuildFlv(t, t.fileName); },
            // Each tag is copied once, behind a header and script tag of at most 231 bytes.
            [](int64_t size) { return size + 231; });
    }
}

// The tags from the middle of the file on are stamped anew: a time back, or 0.
enum class FlvHurt { Cut70, HugeDurationCut70, MiddleZeroed, TimesBackHalfway, TimesStuckAtZero };

// The file's description states a length of 10^6 s.
bool stateHugeDuration(const QString& path) {
    QByteArray f = readAll(path);
    const int at = f.indexOf("duration");
    if (at < 0)
        return false;
    const double huge = 1e6;
    uint64_t bits = 0;
    std::memcpy(&bits, &huge, 8);
    for (int k = 0; k < 8; ++k)
        f[at + 9 + k] = char(bits >> (56 - 8 * k));
    return writeAll(path, f);
}

bool restamp(const QString& path, FlvHurt hurt) {
    QByteArray f = readAll(path);
    const QList<Tag> tags = tagsOf(f);
    for (int i = tags.size() / 2; i < tags.size(); ++i) {
        const int64_t p = tags[i].pos;
        const uint32_t own = uint32_t(be(f, p + 4, 3)) | uint32_t(uint8_t(f[int(p + 7)])) << 24;
        const uint32_t time = hurt == FlvHurt::TimesBackHalfway ? std::max<int64_t>(0, int64_t(own) - 3000) : 0;
        f[int(p + 4)] = char(time >> 16);
        f[int(p + 5)] = char(time >> 8);
        f[int(p + 6)] = char(time);
        f[int(p + 7)] = char(time >> 24);
    }
    return writeAll(path, f);
}

// A screen recording (H.264 and 48 kHz AAC, the sound's set-up tag ahead of the pictures')
// damaged as files are, through the driver: the sound decodes at the recording's rate and
// ends with the pictures, times that ran back run on, the mark counts what a cut took (and
// no more than the bytes could hold), and no more goes wrong in decoding than in a plain
// remux of the same damaged file.
TEST(FlvThroughDriver, SoundKeepsItsRateAndTimesRunOn) {
    const QString original = media("h264_aac48k_sound_first.flv");
    ASSERT_FALSE(original.isEmpty());
    const QString rate = streamValue(original, "a", "sample_rate"), channels = streamValue(original, "a", "channels");
    ASSERT_EQ("48000", rate.toStdString());
    const int originalPictures = countFrames(original, "v"), originalSound = countFrames(original, "a");
    const double frame = 1.0 / 30;
    const struct {
        const char* name;
        FlvHurt hurt;
    } rows[] = {{"cut", FlvHurt::Cut70},
                {"huge", FlvHurt::HugeDurationCut70},
                {"zeroed", FlvHurt::MiddleZeroed},
                {"back", FlvHurt::TimesBackHalfway},
                {"stuck", FlvHurt::TimesStuckAtZero}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const QString damaged = damagedCopy(original, QStringLiteral("%1.flv").arg(row.name));
        const int64_t size = QFileInfo(original).size();
        if (row.hurt == FlvHurt::HugeDurationCut70) {
            ASSERT_TRUE(stateHugeDuration(damaged));
        }
        const bool cut = row.hurt == FlvHurt::Cut70 || row.hurt == FlvHurt::HugeDurationCut70;
        using realfiles::applyDamage;
        ASSERT_TRUE(cut                                 ? applyDamage(damaged, size, realfiles::Damage::Cut70)
                    : row.hurt == FlvHurt::MiddleZeroed ? applyDamage(damaged, size, realfiles::Damage::MiddleZeroed, 16384)
                                                        : restamp(damaged, row.hurt));
        const realfiles::DriverRun r =
            realfiles::repairThroughDriver(damaged, QString(), scratchDir() + QStringLiteral("/dest-") + row.name);
        ASSERT_TRUE(r.repaired);
        EXPECT_EQ(rate, streamValue(r.output, "a", "sample_rate"));
        EXPECT_EQ(channels, streamValue(r.output, "a", "channels"));
        const int pictures = countFrames(r.output, "v"), sound = countFrames(r.output, "a");
        const realfiles::Timing t = realfiles::timingOf(r.output);
        ASSERT_EQ(2u, t.lastEnd.size());
        // The sound ends with the pictures, as near as the tags interleave and the pictures'
        // reordering allow (at 44.1 kHz it would end a third of a second late).
        EXPECT_NEAR(t.lastEnd.at(0), t.lastEnd.at(1), 0.2);
        const double end = std::max(t.lastEnd.at(0), t.lastEnd.at(1)) - t.start;
        const QString errors = decodeErrors(r.output);
        const QString remux = scratchDir() + QStringLiteral("/remux-%1.flv").arg(row.name);
        runTool("ffmpeg", {"-nostdin", "-v", "quiet", "-y", "-i", damaged, "-c", "copy", remux});
        EXPECT_LE(realfiles::lineCount(errors), realfiles::lineCount(decodeErrors(remux)))
            << errors.left(300).toStdString();
        if (row.hurt == FlvHurt::TimesBackHalfway || row.hurt == FlvHurt::TimesStuckAtZero) {
            // Only the times were wrong: every frame comes back, cleanly, at the recording's pace.
            EXPECT_EQ("", errors.left(300).toStdString());
            EXPECT_EQ(originalPictures, pictures);
            EXPECT_EQ(originalSound, sound);
            EXPECT_NEAR(end, pictures * frame, 4 * frame);
            EXPECT_EQ(0u, r.picturesLeftOut + r.soundFramesLeftOut);
        } else if (row.hurt == FlvHurt::HugeDurationCut70) {
            // A length no file of these bytes holds counts no more than they could.
            EXPECT_GE(r.picturesLeftOut, quint64(originalPictures - pictures));
            EXPECT_LE(r.picturesLeftOut, quint64(64 * originalPictures));
            EXPECT_LE(r.soundFramesLeftOut, quint64(64 * originalSound));
        } else {
            // What the output lacks is counted, give or take a frame a cut splits or the
            // reordered pictures' times at a cut (a muxer states how long the longer stream
            // lasts); the file plays as long as its pictures, and a hole as long as what the
            // mark counts.
            EXPECT_NEAR(double(r.picturesLeftOut), originalPictures - pictures, std::max(1, originalPictures / 25));
            EXPECT_NEAR(double(r.soundFramesLeftOut), originalSound - sound, std::max(1, originalSound / 25));
            const double hole = row.hurt == FlvHurt::MiddleZeroed ? double(r.picturesLeftOut) : 0;
            EXPECT_NEAR(end, (pictures + hole) * frame, 4 * frame);
        }
        std::printf("%-8s pictures %d/%d sound %d/%d marked %llu/%llu errors %d rate %s\n", row.name, pictures,
                    originalPictures, sound, originalSound, static_cast<unsigned long long>(r.picturesLeftOut),
                    static_cast<unsigned long long>(r.soundFramesLeftOut), realfiles::lineCount(errors),
                    qPrintable(streamValue(r.output, "a", "sample_rate")));
    }
}

}  // namespace

// 3,750 script tags, one every 4 bytes of the file's first 15,000, each consistent (its
// trailer, 1.18 MB on, gives its size back): the search reads the first and goes on
// behind it, instead of reading every tag's 1.18 MB once per name.
TEST(FlvRebuild, ScriptTagSearchReadsEachByteOnce) {
    stopFlag = false;  // a stop left by an earlier test would end the search at once
    constexpr int kTags = 3750;
    constexpr uint32_t kDataSize = 1180000;
    QByteArray file("FLV\x01\x05\x00\x00\x00\x09\x00\x00\x00\x00", 13);
    for (int k = 0; k < kTags; ++k)
        file.append(char(18)).append(char(kDataSize >> 16)).append(char(kDataSize >> 8)).append(char(kDataSize));
    file.append(QByteArray(int(13 + 11 + kDataSize) - file.size(), '\0'));
    for (int k = 0; k < kTags; ++k)  // the trailer of the tag at 13 + 4k
        for (int shift = 24; shift >= 0; shift -= 8)
            file.append(char((kDataSize + 11) >> shift));
    const QString path = scratchDir() + "/script-tags.flv";
    ASSERT_TRUE(writeAll(path, file));
    ByteReader in(path);
    const FlvDescription d = ReadFlvDescription(in, in, in.size());
    EXPECT_EQ(d.scriptTags, 1u);
    EXPECT_LE(d.scriptBytes, uint64_t(file.size()));
}
