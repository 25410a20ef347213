#include "common/byte_reader.h"
#include "tests/support/damage.h"
#include "tests/support/media.h"
#include "tests/support/run_tool.h"
#include "video/engine/mkv_rebuild.h"
#include "video/engine/tests/container_test_support.h"
#include "video/engine/tests/rebuild_test_support.h"

#include <QFile>
#include <gtest/gtest.h>
#include <algorithm>
#include <cstring>
#include <vector>

using namespace testsupport;

namespace {

constexpr uint32_t kSegment = 0x18538067, kSeekHead = 0x114D9B74, kInfo = 0x1549A966, kTracks = 0x1654AE6B,
                   kCluster = 0x1F43B675, kCues = 0x1C53BB6B;

// A small EBML reader of the test's own, to look at sources and outputs.
struct Element {
    uint32_t id = 0;
    int64_t pos = 0, dataStart = 0, end = 0;
    bool unknownSize = false;
};

int vintLength(uint8_t b) {
    for (int n = 1; n <= 8; ++n)
        if (b & (0x80 >> (n - 1)))
            return n;
    return 0;
}

uint64_t number(const QByteArray& d, int64_t pos, int len) {
    uint64_t v = 0;
    for (int i = 0; i < len; ++i)
        v = v << 8 | uint8_t(d[int(pos + i)]);
    return v;
}

bool readElement(const QByteArray& d, int64_t pos, Element& e) {
    if (pos >= d.size())
        return false;
    const int idLen = vintLength(uint8_t(d[int(pos)]));
    if (idLen == 0 || idLen > 4 || pos + idLen >= d.size())
        return false;
    const int sizeLen = vintLength(uint8_t(d[int(pos + idLen)]));
    if (sizeLen == 0 || pos + idLen + sizeLen > d.size())
        return false;
    e.id = uint32_t(number(d, pos, idLen));
    e.pos = pos;
    e.dataStart = pos + idLen + sizeLen;
    const uint64_t mask = sizeLen == 8 ? 0x00FFFFFFFFFFFFFFull : (uint64_t(1) << (7 * sizeLen)) - 1;
    const uint64_t size = number(d, pos + idLen, sizeLen) & mask;
    e.unknownSize = size == mask;
    e.end = e.unknownSize ? -1 : e.dataStart + int64_t(size);
    return true;
}

// The Segment's children; an open-ended cluster runs to the next cluster or cues.
std::vector<Element> segmentChildren(const QByteArray& d, Element* segmentOut = nullptr) {
    std::vector<Element> out;
    Element ebml, segment;
    if (!readElement(d, 0, ebml) || !readElement(d, ebml.end, segment) || segment.id != kSegment)
        return out;
    if (segmentOut)
        *segmentOut = segment;
    for (int64_t pos = segment.dataStart; pos < d.size();) {
        Element e;
        if (!readElement(d, pos, e))
            break;
        if (e.unknownSize) {
            int64_t next = d.size();
            for (const uint32_t id : {kCluster, kCues}) {
                const QByteArray idBytes = QByteArray::fromHex(QByteArray::number(id, 16));
                const int at = d.indexOf(idBytes, int(e.dataStart));
                if (at >= 0 && at < next)
                    next = at;
            }
            e.end = next;
        }
        if (e.end > d.size())
            break;
        out.push_back(e);
        pos = e.end;
    }
    return out;
}

std::vector<Element> clustersOf(const QByteArray& d) {
    std::vector<Element> clusters;
    for (const Element& e : segmentChildren(d))
        if (e.id == kCluster)
            clusters.push_back(e);
    return clusters;
}

uint32_t clusterTimecode(const QByteArray& d, const Element& cluster) {
    for (int64_t pos = cluster.dataStart; pos < cluster.end;) {
        Element e;
        if (!readElement(d, pos, e))
            break;
        if (e.id == 0xE7)
            return uint32_t(number(d, e.dataStart, int(e.end - e.dataStart)));
        pos = e.end;
    }
    return 0;
}

// True when the cluster's first block of track 1 (the video in these files) is a keyframe.
bool startsWithVideoKeyframe(const QByteArray& d, const Element& cluster) {
    for (int64_t pos = cluster.dataStart; pos < cluster.end;) {
        Element e;
        if (!readElement(d, pos, e))
            break;
        if (e.id == 0xA3 && uint8_t(d[int(e.dataStart)]) == 0x81)
            return uint8_t(d[int(e.dataStart + 3)]) & 0x80;
        pos = e.end;
    }
    return false;
}

// The time of the latest block of the clusters (track numbers of one byte, as here):
// where the rebuilt Duration must start counting.
float latestBlockTime(const QByteArray& d, const std::vector<Element>& clusters) {
    int64_t latest = 0;
    for (const Element& c : clusters) {
        const int64_t timecode = clusterTimecode(d, c);
        for (int64_t pos = c.dataStart; pos < c.end;) {
            Element e;
            if (!readElement(d, pos, e))
                break;
            Element block = e;
            if (e.id == 0xA0)  // a BlockGroup: its Block
                for (int64_t q = e.dataStart; q < e.end && readElement(d, q, block) && block.id != 0xA1; q = block.end) {
                }
            if (block.id == 0xA3 || block.id == 0xA1)
                latest = std::max<int64_t>(latest, timecode + int16_t(number(d, block.dataStart + 1, 2)));
            pos = e.end;
        }
    }
    return float(latest);
}

struct OutputFacts {
    bool ok = false;
    float duration = -1;
    int durationSize = 0;
    uint64_t segmentSize = 0;
    int64_t segmentEnd = 0;
    int64_t tracksSeekTarget = -1;
    int64_t tracksPos = -1;
    std::vector<Element> clusters;
};

OutputFacts inspect(const QByteArray& d) {
    OutputFacts f;
    Element segment;
    const std::vector<Element> children = segmentChildren(d, &segment);
    if (children.empty())
        return f;
    f.segmentSize = uint64_t(segment.end - segment.dataStart);
    f.segmentEnd = segment.end;
    for (const Element& e : children) {
        if (e.id == kCluster)
            f.clusters.push_back(e);
        if (e.id == kTracks)
            f.tracksPos = e.pos;
        if (e.id == kInfo) {
            const int at = d.indexOf(QByteArray::fromHex("4489"), int(e.dataStart));
            if (at >= 0 && at < e.end) {
                f.durationSize = uint8_t(d[at + 2]) & 0x7F;
                uint32_t bits = uint32_t(number(d, at + 3, 4));
                std::memcpy(&f.duration, &bits, 4);
            }
        }
        if (e.id == kSeekHead) {
            // Second Seek: SeekPosition of the Tracks, relative to the Segment's data.
            const int at = d.indexOf(QByteArray::fromHex("53AB841654AE6B53AC82"), int(e.dataStart));
            if (at >= 0)
                f.tracksSeekTarget = segment.dataStart + int64_t(number(d, at + 10, 2));
        }
    }
    f.ok = true;
    return f;
}

// The output holds the kept clusters byte for byte; with cut given, one more cluster of
// cut's timecode follows, holding a run of cut's blocks from its first one on.
void expectRepaired(const QString& output, const QByteArray& source, const std::vector<Element>& kept,
                    const Element* cut = nullptr) {
    const QByteArray out = readAll(output);
    const OutputFacts f = inspect(out);
    ASSERT_TRUE(f.ok);
    EXPECT_EQ(QByteArray("webm"), out.mid(31, 4));
    EXPECT_EQ(int64_t(out.size()), f.segmentEnd);  // the Segment size counts every byte
    EXPECT_EQ(f.tracksPos, f.tracksSeekTarget);
    EXPECT_EQ(4, f.durationSize);
    std::vector<Element> timed = kept;
    if (cut)
        timed.push_back(*cut);
    // ... and the time a picture lasts past it, as the video track states it (in ns).
    const int at = out.indexOf(QByteArray::fromHex("23E383"));
    const float picture = at < 0 ? 0 : float(number(out, at + 4, uint8_t(out[at + 3]) & 0x7F) / 1000000);
    EXPECT_FLOAT_EQ(latestBlockTime(out, f.clusters) + picture, f.duration);
    EXPECT_GT(f.duration, 0);
    ASSERT_EQ(timed.size(), f.clusters.size());
    if (cut) {
        const Element& last = f.clusters.back();
        EXPECT_EQ(clusterTimecode(source, *cut), clusterTimecode(out, last));
        // Behind the 6-byte Timecode: the blocks as they stood behind the cut cluster's timecode.
        const int64_t blocks = last.dataStart + 6;
        Element firstBlock;
        for (int64_t pos = cut->dataStart; readElement(source, pos, firstBlock); pos = firstBlock.end)
            if (firstBlock.id == 0xA3 || firstBlock.id == 0xA0)
                break;
        ASSERT_TRUE(firstBlock.id == 0xA3 || firstBlock.id == 0xA0);
        EXPECT_GT(last.end - blocks, 0);
        EXPECT_EQ(source.mid(int(firstBlock.pos), int(last.end - blocks)), out.mid(int(blocks), int(last.end - blocks)));
        EXPECT_LT(last.end - blocks, cut->end - firstBlock.pos);
    }
    for (size_t i = 0; i < kept.size(); ++i)
        EXPECT_EQ(source.mid(int(kept[i].pos), int(kept[i].end - kept[i].pos)),
                  out.mid(int(f.clusters[i].pos), int(f.clusters[i].end - f.clusters[i].pos)))
            << "cluster " << i;
    QString errors;
    EXPECT_TRUE(decodesCleanly(output, &errors)) << errors.toStdString();
}

}  // namespace

TEST(MkvEbml, SizesAndBytes) {
    struct Case { const char* hex; int length; uint64_t value; bool unknown; };
    const Case cases[] = {
        {"81", 1, 1, false},
        {"401D", 2, 29, false},
        {"20B6A2", 3, 0xB6A2, false},
        {"10000102", 4, 0x102, false},
        {"0100000000000102", 8, 0x102, false},
        {"0801020304", 5, 0x0001020304ull, false},      // 5 to 7 bytes decode in full
        {"0100000102030405", 8, 0x0102030405ull, false},  // so do wide 8-byte sizes
        {"FF", 1, 0x7F, true},
        {"01FFFFFFFFFFFFFF", 8, 0x00FFFFFFFFFFFFFFull, true},
        {"00", 8, 0, false},
    };
    const QString path = scratchDir() + "/sizes.bin";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hex);
        ASSERT_TRUE(writeAll(path, QByteArray::fromHex(c.hex)));
        ByteReader reader(path);
        const EbmlSize s = ReadEbmlSize(0, reader);
        EXPECT_EQ(c.length, s.length);
        EXPECT_EQ(c.value, s.value);
        EXPECT_EQ(c.unknown, s.unknown);
    }
    const uint8_t bytes[] = {0x01, 0x02, 0x03, 0x04};
    EXPECT_EQ(0x01u, PickByte(bytes, 1));
    EXPECT_EQ(0x0102u, PickByte(bytes, 2));
    EXPECT_EQ(0x010203u, PickByte(bytes, 3));
    EXPECT_EQ(0x01020304u, PickByte(bytes, 4));
}

// Each source file, damaged three ways: header zeroed (repaired with the healthy file as
// sample), one cluster zeroed, and cut short inside a cluster.
TEST(MkvRebuild, RepairsDamagedFiles) {
    for (const char* recipe : {"h264_mkvmerge.mkv", "h264_aac_ffmpeg.mkv", "vp8_vorbis.webm"}) {
        const QString source = media(recipe);
        const QByteArray original = readAll(source);
        const std::vector<Element> clusters = clustersOf(original);
        ASSERT_GE(clusters.size(), 6u) << recipe;
        const QString suffix = QFileInfo(source).suffix();

        {
            SCOPED_TRACE(std::string(recipe) + ": header zeroed, with sample");
            const QString path = damagedCopy(source, "header." + suffix);
            ASSERT_TRUE(zeroRange(path, 0, clusters.front().pos));
            PreparedRepair r = prepareRepair(path, source);
            ASSERT_TRUE(RepairMkv(*r.thread, r.thread->referenceFile.size(), r.thread->referenceFile));
            EXPECT_EQ(QStringList{r.outputPath}, repairedVideoPaths);
            EXPECT_FALSE(r.thread->mkvReferenceOpen);
            expectRepaired(r.outputPath, original, clusters);
            EXPECT_EQ(countFrames(source), countFrames(r.outputPath));
        }
        {
            SCOPED_TRACE(std::string(recipe) + ": one cluster zeroed");
            // A cluster whose successor starts a new group of pictures, so the pictures
            // behind the hole decode without the lost ones.
            size_t k = 2;
            while (k + 1 < clusters.size() && !startsWithVideoKeyframe(original, clusters[k + 1]))
                ++k;
            ASSERT_LT(k + 1, clusters.size());
            const QString path = damagedCopy(source, "cluster." + suffix);
            ASSERT_TRUE(zeroRange(path, clusters[k].pos, clusters[k].end - clusters[k].pos));
            PreparedRepair r = prepareRepair(path);
            ASSERT_TRUE(RepairMkv(*r.thread, r.thread->damagedFile.size(), r.thread->damagedFile));
            // The cluster in front of the hole has no follower, but its children fill it.
            std::vector<Element> kept = clusters;
            kept.erase(kept.begin() + long(k));
            expectRepaired(r.outputPath, original, kept);
        }
        {
            SCOPED_TRACE(std::string(recipe) + ": cut at a cluster's end, header from a short sample");
            // The last cluster left ends the file; the sample is the healthy file's head,
            // under the 100,000-byte search window.
            const Element& last = clusters[clusters.size() / 2];
            const QString path = damagedCopy(source, "end." + suffix);
            ASSERT_TRUE(truncateFile(path, last.end));
            const QString sample = damagedCopy(source, "head." + suffix);
            ASSERT_TRUE(truncateFile(sample, clusters.front().pos + 16));
            ASSERT_LT(QFileInfo(sample).size(), 100000);
            PreparedRepair r = prepareRepair(path, sample);
            ASSERT_TRUE(RepairMkv(*r.thread, r.thread->referenceFile.size(), r.thread->referenceFile));
            expectRepaired(r.outputPath, original, {clusters.begin(), clusters.begin() + long(clusters.size() / 2) + 1});
        }
        {
            SCOPED_TRACE(std::string(recipe) + ": truncated");
            // The cut cluster keeps its whole blocks, under its own timecode.
            const QString path = damagedCopy(source, "cut." + suffix);
            const Element& cut = clusters[clusters.size() - 2];
            ASSERT_TRUE(truncateFile(path, (cut.pos + cut.end) / 2));
            PreparedRepair r = prepareRepair(path);
            ASSERT_TRUE(RepairMkv(*r.thread, r.thread->damagedFile.size(), r.thread->damagedFile));
            expectRepaired(r.outputPath, original, {clusters.begin(), clusters.end() - 2}, &cut);
        }
    }
}

TEST(MkvRebuild, OpenEndedClustersOfALiveStream) {
    // A live WebM: Segment and clusters of unknown size. Cut inside the last cluster, the
    // repair keeps that cluster's whole blocks and drops the cut one.
    const QByteArray original = readAll(media("vp8_vorbis.webm"));
    Element ebml, segment;
    ASSERT_TRUE(readElement(original, 0, ebml));
    ASSERT_TRUE(readElement(original, ebml.end, segment));
    const QByteArray unknown = QByteArray::fromHex("01FFFFFFFFFFFFFF");
    QByteArray live = original.left(int(segment.dataStart - 8));
    live.replace(int(ebml.end + 4), int(segment.dataStart - ebml.end - 4), unknown);
    int clusters = 0;
    for (const Element& e : segmentChildren(original)) {
        if (e.id == kCues)
            continue;  // a live stream has no index
        if (e.id == kCluster) {
            live += original.mid(int(e.pos), 4) + unknown + original.mid(int(e.dataStart), int(e.end - e.dataStart));
            ++clusters;
        } else {
            live += original.mid(int(e.pos), int(e.end - e.pos));
        }
    }
    live.chop(100);
    const QString path = scratchDir() + "/live.webm";
    ASSERT_TRUE(writeAll(path, live));

    PreparedRepair r = prepareRepair(path);
    ASSERT_TRUE(RepairMkv(*r.thread, r.thread->damagedFile.size(), r.thread->damagedFile));
    const QByteArray out = readAll(r.outputPath);
    const OutputFacts f = inspect(out);
    EXPECT_EQ(int64_t(out.size()), f.segmentEnd);
    EXPECT_EQ(clusters, int(f.clusters.size()));
    QString errors;
    EXPECT_TRUE(decodesCleanly(r.outputPath, &errors)) << errors.toStdString();
}

TEST(MkvRebuild, SegmentSizeBeyondFourGiBKeepsAllItsBits) {
    // The Segment size is an 8-byte EBML number, so a 5 GiB segment is not cut to 32 bits.
    const QString source = media("h264_mkvmerge.mkv");
    PreparedRepair r = prepareRepair(source);
    QVideoRepairThread& t = *r.thread;
    const QByteArray original = readAll(source);
    const Element cluster = clustersOf(original).front();
    MkvLayout layout;
    layout.segmentContentSize = (5ull << 30) - 229;
    layout.tracksSize = 8;
    ASSERT_TRUE(t.logHandle.writeLine(QStringLiteral("%1 %2").arg(cluster.pos).arg(cluster.end - cluster.pos)));
    ASSERT_TRUE(RebuildMkv(t, layout, t.damagedFile));
    const QByteArray out = readAll(r.outputPath);
    EXPECT_EQ(QByteArray::fromHex("185380670100000140000000"), out.mid(43, 12));
}

TEST(MkvRebuild, ReportsFailureWithoutOutput) {
    const QString source = media("h264_mkvmerge.mkv");
    const QByteArray original = readAll(source);
    const std::vector<Element> clusters = clustersOf(original);

    struct Case { const char* name; QByteArray damaged; QString sample; };
    QByteArray noHeader = original;
    noHeader.replace(0, int(clusters.front().pos), QByteArray(int(clusters.front().pos), '\0'));
    const QByteArray noClusters = original.left(int(clusters.front().pos));
    // An Info whose size runs exactly to the end of the file: the zeros read past the end
    // are no element behind it.
    QByteArray infoToEnd = original;
    for (const Element& e : segmentChildren(original))
        if (e.id == kInfo) {
            const int sizeLength = int(e.dataStart - e.pos - 4);
            QByteArray size8 = QByteArray::fromHex("01");
            const int64_t value = original.size() - e.dataStart;  // the 7 bytes added cancel out
            for (int shift = 48; shift >= 0; shift -= 8)
                size8 += char(uint8_t(uint64_t(value) >> shift));
            infoToEnd.replace(int(e.pos + 4), sizeLength, size8);
        }
    ASSERT_NE(original.size(), infoToEnd.size());
    const Case cases[] = {
        {"header gone, no sample", noHeader, {}},
        {"Info size running to the end", infoToEnd, {}},
        {"header elements only", noClusters, {}},
        // A header excerpt whose Tracks runs to its very end: nothing vouches for the size.
        {"header excerpt as sample", noHeader, fixture("video/exiftool-header-stub.mkv")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = scratchDir() + "/failed.mkv";
        ASSERT_TRUE(writeAll(path, c.damaged));
        PreparedRepair r = prepareRepair(path, c.sample);
        ByteReader& headerSource = c.sample.isEmpty() ? r.thread->damagedFile : r.thread->referenceFile;
        EXPECT_FALSE(RepairMkv(*r.thread, headerSource.size(), headerSource));
        EXPECT_FALSE(QFile::exists(r.outputPath));
        EXPECT_TRUE(repairedVideoPaths.isEmpty());
        EXPECT_FALSE(r.thread->logHandle.isOpen());
    }
    PreparedRepair r = prepareRepair(source);
    stopFlag = true;
    EXPECT_FALSE(RepairMkv(*r.thread, r.thread->damagedFile.size(), r.thread->damagedFile));
    stopFlag = false;
    EXPECT_TRUE(repairedVideoPaths.isEmpty());
}

TEST(MkvRebuild, SurvivesRandomDamage) {
    const QByteArray base = readAll(media("h264_aac_ffmpeg.mkv"));
    ASSERT_FALSE(base.isEmpty());
    const QString path = scratchDir() + "/fuzz.mkv";
    // A fixed count, not a time budget: a loaded machine must not turn a slow round into a failure.
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        QByteArray bytes = mutate(base, 60, seed);
        // Size fields are where damage hurts: make some of them huge or open-ended.
        for (int at = int(seed % 997); at < bytes.size(); at += 4099)
            bytes[at] = char(seed % 2 ? 0x01 : 0xFF);
        if (seed % 4 == 0)
            bytes.truncate(int(100000 + seed * 7919 % uint32_t(bytes.size() - 100000)));
        ASSERT_TRUE(writeAll(path, bytes));
        PreparedRepair r = prepareRepair(path);
        const bool ok = RepairMkv(*r.thread, r.thread->damagedFile.size(), r.thread->damagedFile);
        EXPECT_EQ(ok, QFile::exists(r.outputPath)) << "seed " << seed;
        if (ok) {
            EXPECT_LE(QFileInfo(r.outputPath).size(), 300 + 2 * bytes.size()) << "seed " << seed;
        }
    }
}

TEST(MkvRebuild, RandomDamageOfOtherMuxersFilesNeverCrashesHangsOrGrows) {
    // The heads of real files of five muxers (header, first blocks, a cut cluster) keep
    // each round short; the cut and the damage drive the block search and the resync. The
    // first is put in a live recorder's form.
    struct Source { const char* path; int head; };
    const Source sources[] = {
        {"video/lego-robot-h264-aac.mkv", 40000},
        {"video/flashmob-h264-vorbis-attachments.mkv", 90000},  // its first cluster lies past the attachments
        {"video/testsrc2-h264-ac3-5.1.mkv", 40000},
        {"video/vp8-vorbis-google-muxer.webm", 40000},
        {"video/testsrc2-vp9-opus.webm", 40000},
    };
    uint32_t seed = 2100;
    for (const Source& s : sources) {
        SCOPED_TRACE(s.path);
        QByteArray healthy = readAll(fixture(s.path)).left(s.head);
        ASSERT_EQ(healthy.size(), s.head) << "missing fixture " << s.path;
        if (seed == 2100) {
            // The lego file as a live recorder writes it: no Duration (a Void in its place),
            // and its first Cluster of unknown size.
            const int duration = healthy.indexOf(QByteArray("\x44\x89\x88", 3));
            ASSERT_GT(duration, 0);
            healthy.replace(duration, 11, QByteArray("\xEC\x89", 2) + QByteArray(9, '\0'));
            const int cluster = healthy.indexOf(QByteArray("\x1F\x43\xB6\x75", 4));
            ASSERT_GT(cluster, 0);
            int length = 1;
            while (length < 8 && !(uint8_t(healthy[cluster + 4]) & (0x80 >> (length - 1))))
                ++length;
            healthy[cluster + 4] = char((0x80 >> (length - 1)) | ((0x80 >> (length - 1)) - 1));
            for (int k = 1; k < length; ++k)
                healthy[cluster + 4 + k] = '\xFF';
        }
        containertest::runMutationRounds(
            healthy, QFileInfo(s.path).fileName(), ++seed,
            [](QVideoRepairThread& t) { return RepairMkv(t, t.damagedFile.size(), t.damagedFile); },
            // Header elements and clusters are copied at most once each; a cluster gathered
            // from blocks adds its 18-byte head.
            [](int64_t size) { return 300 + 2 * size; }, 300);
    }
}

// 12,500 Segment Information candidates, one every 8 bytes, each claiming 1.5 MiB of a
// 1.7 MB file: the Duration search reads the head of a candidate's first child and
// stops there, never the 1.5 MiB behind it.
TEST(MkvRebuild, InfoCandidatesCostAnElementHeadEach) {
    stopFlag = false;  // a stop left by an earlier test would end the search at once
    constexpr int kCandidates = 12500;
    QByteArray file;
    for (int k = 0; k < kCandidates; ++k)
        file.append(QByteArray::fromHex("1549A96610180000"));  // ID, 4-byte size 0x180000
    file.append(QByteArray(1700000 - file.size(), '\0'));
    const QString path = scratchDir() + "/candidates.mkv";
    ASSERT_TRUE(writeAll(path, file));
    ByteReader in(path);
    MkvLayout layout;
    ScanMkvHeader(in, in.size(), layout);
    EXPECT_FALSE(layout.infoTaken);
    EXPECT_LE(layout.durationSearchReads, uint64_t(kCandidates));
}
