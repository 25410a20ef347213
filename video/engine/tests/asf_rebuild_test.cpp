#include "video/engine/asf_rebuild.h"

#include "container_test_support.h"
#include "tests/support/damage.h"
#include "tests/support/run_tool.h"
#include "video/engine/tests/real_file_table.h"

#include <QElapsedTimer>
#include <functional>
#include <QFile>
#include <gtest/gtest.h>

using namespace testsupport;
using containertest::damagedCopy;
using containertest::outputOf;
using containertest::preparedThread;

namespace {

uint64_t le(const QByteArray& b, int64_t pos, int bytes) {
    uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = v << 8 | uint8_t(b[int(pos + i)]);
    return v;
}

const QByteArray kStreamProperties = QByteArray::fromHex("9107dcb7b7a9cf118ee600c00c205365");
const QByteArray kVideoMedia = QByteArray::fromHex("c0ef19bc4d5bcf11a8fd00805f5c442b");
const QByteArray kAudioMedia = QByteArray::fromHex("409e69f84d5bcf11a8fd00805f5c442b");
const QByteArray kFileProperties = QByteArray::fromHex("a1dcab8c47a9cf118ee400c00c205365");
const QByteArray kCodecList = QByteArray::fromHex("4052d1861d31d011a3a400a0c90348f6");

void putLe(QByteArray& b, int64_t pos, uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i)
        b[int(pos + i)] = char(v >> (8 * i));
}

// Where the parts of a healthy (or rebuilt) ASF file lie.
struct AsfLayout {
    int64_t headerSize = 0;
    uint32_t objectCount = 0;
    QList<QPair<QByteArray, int64_t>> objects;  // GUID, offset of the header's child objects
    int64_t dataStart = 0;                      // first packet
    uint64_t dataObjectSize = 0;
    uint32_t packetSize = 0;
    int64_t packets() const { return packetSize ? int64_t(dataObjectSize - 50) / packetSize : 0; }
    int64_t find(const QByteArray& guid, int nth = 0) const {
        for (const auto& o : objects)
            if (o.first == guid && nth-- == 0)
                return o.second;
        return -1;
    }
};

AsfLayout layoutOf(const QByteArray& f) {
    AsfLayout l;
    l.headerSize = int64_t(le(f, 16, 8));
    l.objectCount = uint32_t(le(f, 24, 4));
    for (int64_t p = 30; p + 24 <= l.headerSize;) {
        const int64_t size = int64_t(le(f, p + 16, 8));
        l.objects.append({f.mid(int(p), 16), p});
        if (size < 24)
            break;
        p += size;
    }
    l.dataObjectSize = le(f, l.headerSize + 16, 8);
    l.dataStart = l.headerSize + 50;
    const int64_t fp = l.find(kFileProperties);
    l.packetSize = fp < 0 ? 0 : uint32_t(le(f, fp + 96, 4));
    return l;
}

// The damage cases every real file goes through. The header comes from the sample when
// one is given, else from the damaged file itself.
enum class Damage { HeaderZeroed, GarbageBetweenPackets, TruncatedInPacket };

struct Repair {
    bool headerComplete = false;
    bool written = false;
    QString output;
};

Repair repair(const QString& damaged, const QString& sample) {
    auto t = preparedThread(damaged);
    Repair r;
    if (sample.isEmpty()) {
        ScanAsfHeader(*t, t->damagedFile);
    } else {
        ByteReader s(sample);
        ScanAsfHeader(*t, s);
    }
    r.headerComplete = asfHeaderComplete;
    if (r.headerComplete)
        r.written = RebuildAsf(*t, t->workFolder);
    r.output = outputOf(*t);
    return r;
}

struct RealCase {
    const char* name;
    bool fixture;
    bool cutPacketKept;  // the first half of the cut packet holds a whole payload
};
void PrintTo(const RealCase& c, std::ostream* os) { *os << c.name; }

class AsfRealFiles : public ::testing::TestWithParam<RealCase> {
protected:
    QString source() const {
        return GetParam().fixture ? fixture("video/sample-960x540.asf") : media("wmv2_wmav2.wmv");
    }
    // A healthy file of the same settings; the real recording is its own only sample.
    QString sample() const {
        return GetParam().fixture ? fixture("video/sample-960x540.asf") : media("wmv2_wmav2_sample.wmv");
    }
};

TEST_P(AsfRealFiles, RepairedOutputDecodesWithEveryPacketFound) {
    const QString src = source();
    ASSERT_FALSE(src.isEmpty());
    const QByteArray original = readAll(src);
    const AsfLayout orig = layoutOf(original);
    ASSERT_GT(orig.packets(), 10);
    const int videoPackets = countPackets(src, "v");
    const bool hasAudio = !streamValue(src, "a", "codec_name").isEmpty();

    for (Damage damage : {Damage::HeaderZeroed, Damage::GarbageBetweenPackets, Damage::TruncatedInPacket}) {
        SCOPED_TRACE(int(damage));
        const QString damaged = damagedCopy(src, QStringLiteral("clip.wmv"));
        QString headerSource;
        int64_t expectedPackets = orig.packets();
        switch (damage) {
        case Damage::HeaderZeroed:
            ASSERT_TRUE(zeroRange(damaged, 0, orig.headerSize));
            headerSource = sample();
            break;
        case Damage::GarbageBetweenPackets:
            // Later insert first, so the earlier position still holds.
            ASSERT_TRUE(insertBytes(damaged, orig.dataStart + 5 * orig.packetSize, garbage(1234, 7)));
            ASSERT_TRUE(insertBytes(damaged, orig.dataStart + 2 * orig.packetSize, garbage(700, 9)));
            break;
        case Damage::TruncatedInPacket:
            // The cut packet comes back only with the payloads it still holds whole.
            expectedPackets = orig.packets() / 3 + (GetParam().cutPacketKept ? 1 : 0);
            ASSERT_TRUE(truncateFile(damaged, orig.dataStart + orig.packets() / 3 * orig.packetSize + orig.packetSize / 2));
            break;
        }
        const QByteArray damagedHash = fileHash(damaged);
        const Repair r = repair(damaged, headerSource);
        ASSERT_TRUE(r.headerComplete);
        ASSERT_TRUE(r.written);
        EXPECT_EQ(fileHash(damaged), damagedHash);
        EXPECT_TRUE(repairedVideoPaths.contains(r.output));

        const AsfLayout out = layoutOf(readAll(r.output));
        EXPECT_EQ(out.packets(), expectedPackets);
        EXPECT_EQ(out.objectCount, uint32_t(out.objects.size()));
        QString errors;
        EXPECT_TRUE(decodesCleanly(r.output, &errors)) << errors.toStdString();
        if (damage != Damage::TruncatedInPacket) {
            EXPECT_NEAR(duration(r.output), duration(src), 0.2);
        }
        if (damage == Damage::TruncatedInPacket) {
            EXPECT_GT(countPackets(r.output, "v"), 0);
            EXPECT_LT(countPackets(r.output, "v"), videoPackets);
        } else {
            EXPECT_EQ(countPackets(r.output, "v"), videoPackets);
            if (hasAudio) {
                EXPECT_EQ(countPackets(r.output, "a"), countPackets(src, "a"));
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Recordings, AsfRealFiles,
                         ::testing::Values(RealCase{"ffmpeg_wmv2_wmav2", false, true}, RealCase{"camera_asf", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Header damage the scan must turn down (the set stays incomplete, quickly), or take in
// its stride. The file is its own header source.
struct HeaderCase {
    const char* name;
    std::function<void(QByteArray&, const AsfLayout&)> damage;
    bool complete;
};

TEST(AsfHeaderScan, DamagedSizeFieldsNeverDriveTheWalk) {
    const QByteArray healthy = readAll(media("wmv2_wmav2_sample.wmv"));
    ASSERT_FALSE(healthy.isEmpty());
    const AsfLayout l = layoutOf(healthy);
    const int64_t fp = l.find(kFileProperties);
    const HeaderCase cases[] = {
        {"packet size 0", [fp](QByteArray& f, const AsfLayout&) { putLe(f, fp + 92, 0, 4), putLe(f, fp + 96, 0, 4); },
         false},
        {"minimum and maximum packet size differ", [fp](QByteArray& f, const AsfLayout&) { putLe(f, fp + 96, 3201, 4); },
         false},
        {"absurd packet size",
         [fp](QByteArray& f, const AsfLayout&) { putLe(f, fp + 92, 0x7FFFFFFF, 4), putLe(f, fp + 96, 0x7FFFFFFF, 4); },
         false},
        {"codec list of size 0", [](QByteArray& f, const AsfLayout& l) { putLe(f, l.find(kCodecList) + 16, 0, 8); },
         false},
        {"video stream properties of 2^40 bytes",
         [](QByteArray& f, const AsfLayout& l) { putLe(f, l.find(kStreamProperties) + 16, 1ULL << 40, 8); }, false},
        {"file properties object larger than the file",
         [fp](QByteArray& f, const AsfLayout&) { putLe(f, fp + 16, uint64_t(f.size()) + 1, 8); }, false},
        {"audio stream properties first",
         [](QByteArray& f, const AsfLayout& l) {
             const int64_t a = l.find(kStreamProperties), b = l.find(kStreamProperties, 1);
             const int64_t sizeA = int64_t(le(f, a + 16, 8)), sizeB = int64_t(le(f, b + 16, 8));
             ASSERT_EQ(a + sizeA, b);
             const QByteArray first = f.mid(int(a), int(sizeA)), second = f.mid(int(b), int(sizeB));
             f.replace(int(a), int(sizeA + sizeB), second + first);
         },
         true},
    };
    for (const HeaderCase& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray bytes = healthy;
        c.damage(bytes, l);
        const QString damaged = testsupport::scratchDir() + QStringLiteral("/clip.wmv");
        ASSERT_TRUE(writeAll(damaged, bytes));
        QElapsedTimer clock;
        clock.start();
        const Repair r = repair(damaged, QString());
        EXPECT_LT(clock.elapsed(), 60000) << "a hang guard, not a speed test";
        EXPECT_EQ(r.headerComplete, c.complete);
        EXPECT_EQ(r.written, c.complete);
        EXPECT_EQ(QFile::exists(r.output), c.complete);
        if (!c.complete)
            continue;
        // Video stream properties go first, whatever the order in the source.
        const QByteArray out = readAll(r.output);
        const AsfLayout o = layoutOf(out);
        EXPECT_EQ(o.objectCount, 5u);
        EXPECT_EQ(out.mid(int(o.find(kStreamProperties) + 24), 16), kVideoMedia);
        EXPECT_EQ(out.mid(int(o.find(kStreamProperties, 1) + 24), 16), kAudioMedia);
        QString errors;
        EXPECT_TRUE(decodesCleanly(r.output, &errors)) << errors.toStdString();
        EXPECT_EQ(countPackets(r.output, "a"), countPackets(media("wmv2_wmav2_sample.wmv"), "a"));
    }
}

TEST(AsfRebuild, NoPacketFoundMeansNoOutput) {
    const QString src = media("wmv2_wmav2_sample.wmv");
    const AsfLayout l = layoutOf(readAll(src));
    const QString damaged = damagedCopy(src, QStringLiteral("clip.asf"));
    ASSERT_TRUE(truncateFile(damaged, l.dataStart + 2));  // the header survives, no packet does
    repairedVideoPaths.clear();
    const Repair r = repair(damaged, QString());
    EXPECT_TRUE(r.headerComplete);
    EXPECT_FALSE(r.written);
    EXPECT_FALSE(QFile::exists(r.output));
    EXPECT_FALSE(repairedVideoPaths.contains(r.output));
}

// A cut packet keeps the pictures it still holds whole, in a valid packet of the full
// length; the picture it only began is left out instead of being passed on broken.
TEST(AsfRebuild, CutPacketKeepsItsWholePicturesAndDropsTheBegunOne) {
    const QString src = fixture("video/sample-960x540.asf");
    ASSERT_FALSE(src.isEmpty());
    const AsfLayout l = layoutOf(readAll(src));
    // The recording's 126th packet ends a picture, holds two whole ones and begins a key
    // picture at byte 1158: cut just behind that start.
    const int64_t cutPacket = l.dataStart + 125 * int64_t(l.packetSize);
    const QString damaged = damagedCopy(src, QStringLiteral("clip.asf"));
    ASSERT_TRUE(truncateFile(damaged, cutPacket + 1200));
    const Repair r = repair(damaged, QString());
    ASSERT_TRUE(r.written);
    const AsfLayout out = layoutOf(readAll(r.output));
    EXPECT_EQ(out.packets(), 126);
    QString errors;
    EXPECT_TRUE(decodesCleanly(r.output, &errors)) << errors.toStdString();
    // Every picture up to the begun one; the remux passes that one on as well.
    EXPECT_EQ(countFrames(r.output), 228);
    EXPECT_EQ(remuxFrameCount(damaged), 229);
}

TEST(AsfRebuild, RandomDamageNeverCrashesHangsOrGrows) {
    const QByteArray healthy = readAll(media("wmv2_wmav2_sample.wmv"));
    ASSERT_FALSE(healthy.isEmpty());
    // A real camera-era file's head too: another muxer's header objects and packet size.
    const QByteArray recorded = readAll(fixture("video/sample-960x540.asf")).left(64 * 1024);
    ASSERT_FALSE(recorded.isEmpty());
    for (const QByteArray& base : {healthy, recorded}) {
        containertest::runMutationRounds(
            base, QStringLiteral("clip.wmv"), 2026,
            [](QVideoRepairThread& t) {
                ScanAsfHeader(t, t.damagedFile);
                return asfHeaderComplete && RebuildAsf(t, t.workFolder);
            },
            // Header objects are copied once each; packets never more than the input holds.
            [](int64_t size) { return 2 * size + 4096; });
    }
}

}  // namespace

// Through the driver, a stretch zeroed in the middle leaves no packet behind that runs into
// it (zeros read as payloads of a stream 0 no file has): the output decodes with no more errors than a plain remux of the damaged file, keeps
// what the remux keeps but the picture the zeros broke, and its length is its packets'.
TEST(AsfRebuild, AZeroedStretchLeavesNoBrokenPacketBehind) {
    struct Row {
        const char* name;
        QString source;
    };
    const Row rows[] = {
        {"WMV2 and WMA, the zeros begin inside a packet", media("wmv2_wmav2_long.wmv")},
        {"camera MPEG-4 v3", fixture("video/sample-960x540.asf")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_FALSE(row.source.isEmpty());
        const QString damaged = damagedCopy(row.source, QStringLiteral("zeroed-") + QFileInfo(row.source).fileName());
        ASSERT_TRUE(realfiles::applyDamage(damaged, QFileInfo(damaged).size(), realfiles::Damage::MiddleZeroed));
        const realfiles::DriverRun r = realfiles::repairThroughDriver(damaged, QString(), scratchDir() + "/dest");
        ASSERT_TRUE(r.repaired);
        const QString remux = scratchDir() + QStringLiteral("/remux-") + QFileInfo(damaged).fileName();
        ASSERT_EQ(0, runTool("ffmpeg", {"-nostdin", "-v", "quiet", "-y", "-i", damaged, "-map", "0", "-c", "copy", remux})
                         .exitCode);
        EXPECT_LE(realfiles::lineCount(decodeErrors(r.output)), realfiles::lineCount(decodeErrors(remux)));
        EXPECT_GE(countFrames(r.output, "v"), countFrames(remux, "v") - 1);
        EXPECT_EQ(countPackets(r.output, "a"), countPackets(remux, "a"));
        EXPECT_EQ("", realfiles::headerLies(r.output, row.source).toStdString());
    }
}

// Every stream the header declares keeps its header, so the packets of a second picture
// stream that stay in the file still play: holed in the middle, the clip comes back with
// both picture streams and its sound, the second picture stream decoding.
TEST(AsfRebuild, EveryDeclaredStreamKeepsItsHeader) {
    const auto pictureStreams = [](const QString& path) {
        QStringList found;
        for (const QHash<QString, QString>& st : mediaListing(path).streams)
            if (st.value("codec_type") == "video")
                found << st.value("index");
        return found;
    };
    const QString source = media("wmv2_two_pictures.wmv");
    ASSERT_EQ(2, pictureStreams(source).size());
    const QString damaged = damagedCopy(source, QStringLiteral("two-pictures.wmv"));
    ASSERT_TRUE(realfiles::applyDamage(damaged, QFileInfo(damaged).size(), realfiles::Damage::MiddleZeroed));
    const realfiles::DriverRun r = realfiles::repairThroughDriver(damaged, QString(), scratchDir() + "/dest");
    ASSERT_TRUE(r.repaired);
    ASSERT_EQ(2, pictureStreams(r.output).size());
    const ToolResult second = runTool("ffprobe", {"-v", "error", "-count_frames", "-select_streams", "v:1", "-show_entries",
                                                  "stream=nb_read_frames", "-of", "csv=p=0", r.output});
    EXPECT_GT(second.out.trimmed().toInt(), 25) << second.out.toStdString();
    EXPECT_GT(countPackets(r.output, "a"), 0);
}
