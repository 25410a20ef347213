#include "tests/support/damage.h"
#include "tests/support/hang_guard.h"
#include "tests/support/media.h"
#include "tests/support/run_tool.h"
#include "video/engine/mts_rebuild.h"
#include "video/engine/mts_table_packets.h"
#include "video/engine/tests/real_file_table.h"
#include "video/engine/tests/rebuild_test_support.h"
#include "video/engine/video_repair_thread.h"

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <chrono>
#include <cstring>
#include <future>
#include <set>
#include <vector>

using namespace testsupport;

namespace {

constexpr int kPacket = 192;

// CRC-32/MPEG-2 as the transport stream's table sections carry it.
uint32_t mpegCrc32(const uint8_t* data, size_t len) {
    uint32_t crc = 0xFFFFFFFF;
    for (size_t i = 0; i < len; ++i) {
        crc ^= uint32_t(data[i]) << 24;
        for (int b = 0; b < 8; ++b)
            crc = crc & 0x80000000 ? crc << 1 ^ 0x04C11DB7 : crc << 1;
    }
    return crc;
}

std::vector<QByteArray> packets(const QByteArray& file) {
    std::vector<QByteArray> out;
    for (int i = 0; i + kPacket <= file.size(); i += kPacket)
        out.push_back(file.mid(i, kPacket));
    return out;
}

QByteArray bytesOf(const uint8_t* packet) { return QByteArray(reinterpret_cast<const char*>(packet), kPacket); }

MtsPacketKind kindOf(const QByteArray& packet) {
    return classifyMtsPacket(reinterpret_cast<const uint8_t*>(packet.constData()) + 4);
}

// Index of the packet holding the n-th keyframe's PES start (an H.264 IDR slice, NAL 5).
int keyframePacket(const std::vector<QByteArray>& ps, int n) {
    for (size_t i = 0; i < ps.size(); ++i) {
        const QByteArray& p = ps[i];
        if (!p.mid(4, 3).startsWith(QByteArray::fromHex("475011")))
            continue;
        if (p.contains(QByteArray::fromHex("00000165")) && n-- == 0)
            return int(i);
    }
    return -1;
}

bool runRebuild(PreparedRepair& r) { return RebuildMts(*r.thread); }

bool isMediaPacket(const QByteArray& p) {
    const MtsPacketKind k = kindOf(p);
    return k == MtsPacketKind::Media || k == MtsPacketKind::MediaStart;
}
int pidOf(const QByteArray& p) { return (uint8_t(p[5]) & 0x1F) << 8 | uint8_t(p[6]); }
bool unitStarts(const QByteArray& p) { return uint8_t(p[5]) & 0x40; }

// The media packets outside the lost packets [from, to) that go with them: of every
// stream, its unit (from one unit start to the next) that the hole cut through.
std::vector<bool> lostToDamage(const std::vector<QByteArray>& ps, int from, int to) {
    std::vector<bool> lost(ps.size(), false);
    std::set<int> pids;
    for (const QByteArray& p : ps)
        if (isMediaPacket(p))
            pids.insert(pidOf(p));
    for (int pid : pids) {
        int i = from - 1;
        while (i >= 0 && !(isMediaPacket(ps[size_t(i)]) && pidOf(ps[size_t(i)]) == pid && unitStarts(ps[size_t(i)])))
            --i;
        for (size_t k = size_t(std::max(i, 0)); k < ps.size(); ++k) {
            if (int(k) >= to && isMediaPacket(ps[k]) && pidOf(ps[k]) == pid && unitStarts(ps[k]))
                break;
            if (isMediaPacket(ps[k]) && pidOf(ps[k]) == pid)
                lost[k] = true;
        }
    }
    return lost;
}

}  // namespace

TEST(MtsTablePackets, SectionsCarryTheirCrc32) {
    // The check itself first, on the catalogue's check value for CRC-32/MPEG-2.
    EXPECT_EQ(0x0376E6E7u, mpegCrc32(reinterpret_cast<const uint8_t*>("123456789"), 9));
    // A section's CRC makes the CRC over the whole section, CRC included, zero.
    struct Case { const uint8_t* packet; int sectionLength; };
    for (const Case& c : {Case{kMtsPatPacket, 17}, Case{kMtsPmtPacket, 57}, Case{kMtsSitPacket, 25}}) {
        EXPECT_EQ(0u, std::memcmp(c.packet, "\0\0\0\0\x47", 5));
        const uint8_t* section = c.packet + 9;  // behind the pointer field
        EXPECT_EQ(c.sectionLength, (section[1] & 0x0F) << 8 | section[2]);
        EXPECT_EQ(0u, mpegCrc32(section, size_t(3 + c.sectionLength)));
    }
    EXPECT_EQ(0xB7, kMtsPcrPacket[8]);  // adaptation field fills the packet
    EXPECT_EQ(MtsPacketKind::Table, classifyMtsPacket(kMtsPcrPacket + 4));
}

// Every packet of the program's own tables (the PAT and the PMT on 0x0100) turned into
// padding: the file keeps its grid and its media, but no table of its own.
bool dropTables(const QString& path) {
    QByteArray bytes = readAll(path);
    for (int i = 0; i + kPacket <= bytes.size(); i += kPacket) {
        const QByteArray p = bytes.mid(i, kPacket);
        if (p[4] == '\x47' && (pidOf(p) == 0 || pidOf(p) == 0x100)) {
            bytes[i + 5] = '\x1F';
            bytes[i + 6] = '\xFF';
        }
    }
    return writeAll(path, bytes);
}

TEST(MtsRebuild, DamagedStartGetsFixedTablesAndTheMediaPackets) {
    // No table of the file's own survives anywhere: the camera's fixed ones stand in.
    const QString source = media("h264_ac3.m2ts");
    const QString path = damagedCopy(source, "head.MTS");
    ASSERT_TRUE(zeroRange(path, 0, 4096));
    ASSERT_TRUE(dropTables(path));
    PreparedRepair r = prepareRepair(path);
    ASSERT_TRUE(runRebuild(r));
    EXPECT_TRUE(mtsRebuilt);
    EXPECT_EQ(QStringList{r.outputPath}, repairedVideoPaths);

    const std::vector<QByteArray> out = packets(readAll(r.outputPath));
    ASSERT_GT(out.size(), 4u);
    EXPECT_EQ(bytesOf(kMtsPatPacket), out[0]);
    EXPECT_EQ(bytesOf(kMtsPmtPacket), out[1]);
    EXPECT_EQ(bytesOf(kMtsSitPacket), out[2]);
    EXPECT_EQ(bytesOf(kMtsPcrPacket), out[3]);

    // After every 7th start packet: PAT, PMT, PCR, and every 10th time also the SIT.
    int starts = 0, inserts = 0, mediaOut = 0;
    for (size_t i = 4; i < out.size(); ++i) {
        const MtsPacketKind kind = kindOf(out[i]);
        ASSERT_NE(MtsPacketKind::Other, kind) << "packet " << i;
        if (kind == MtsPacketKind::Table)
            continue;
        ++mediaOut;
        if (kind != MtsPacketKind::MediaStart || ++starts % 7)
            continue;
        const bool withSit = ++inserts % 10 == 0;
        ASSERT_LT(i + (withSit ? 4 : 3), out.size());
        EXPECT_EQ(bytesOf(kMtsPatPacket), out[i + 1]);
        EXPECT_EQ(bytesOf(kMtsPmtPacket), out[i + 2]);
        EXPECT_EQ(bytesOf(withSit ? kMtsSitPacket : kMtsPcrPacket), out[i + 3]);
        if (withSit) {
            EXPECT_EQ(bytesOf(kMtsPcrPacket), out[i + 4]);
        }
    }
    EXPECT_GE(inserts, 10);

    // Every media packet behind the zeroed head but the rest of a unit whose start was
    // lost, and none of the source's own tables.
    const std::vector<QByteArray> in = packets(readAll(source));
    const std::vector<bool> lost = lostToDamage(in, 0, 4096 / kPacket + 1);
    int mediaIn = 0;
    for (size_t i = 4096 / kPacket + 1; i < in.size(); ++i)
        mediaIn += isMediaPacket(in[i]) && !lost[i];
    EXPECT_EQ(mediaIn, mediaOut);

    QString errors;
    EXPECT_TRUE(decodesCleanly(r.outputPath, &errors)) << errors.toStdString();
    EXPECT_NEAR(countFrames(source), countFrames(r.outputPath), 25);
}

// The program's own tables, wherever they survive, name every track it carries: they are
// written first and again at the same places the fixed ones would go, and every sound
// track comes back whole, also from a file whose first picture and tables stand within its
// first kilobyte behind a service table.
TEST(MtsRebuild, OwnTablesFoundAnywhereKeepEverySoundTrack) {
    const QString source = media("h264_3ac3.m2ts");
    const std::vector<QByteArray> in = packets(readAll(source));
    ASSERT_GT(in.size(), 100u);
    struct Case { const char* name; int64_t zeroLength; };
    for (const Case& c : {Case{"whole", 0}, Case{"head", 8192}}) {
        SCOPED_TRACE(c.name);
        const QString path = damagedCopy(source, QStringLiteral("%1-3ac3.MTS").arg(c.name));
        ASSERT_TRUE(zeroRange(path, 0, c.zeroLength));
        PreparedRepair r = prepareRepair(path);
        ASSERT_TRUE(runRebuild(r));
        // The first PAT and PMT behind the damage, as the file holds them.
        const int first = int(c.zeroLength / kPacket) + 1;
        QByteArray pat, pmt;
        for (size_t i = size_t(first); i < in.size() && pmt.isEmpty(); ++i) {
            if (pidOf(in[i]) == 0 && pat.isEmpty())
                pat = in[i];
            if (pidOf(in[i]) == 0x100 && !pat.isEmpty())
                pmt = in[i];
        }
        const std::vector<QByteArray> out = packets(readAll(r.outputPath));
        ASSERT_GT(out.size(), 2u);
        EXPECT_EQ(pat.toHex().toStdString(), out[0].toHex().toStdString());
        EXPECT_EQ(pmt.toHex().toStdString(), out[1].toHex().toStdString());
        int starts = 0;
        for (size_t i = 2; i < out.size(); ++i) {
            if (pidOf(out[i]) == 0 || pidOf(out[i]) == 0x100)
                continue;
            if (!unitStarts(out[i]) || ++starts % 7)
                continue;
            ASSERT_LT(i + 2, out.size());
            EXPECT_EQ(pat, out[i + 1]);
            EXPECT_EQ(pmt, out[i + 2]);
        }
        QString errors;
        EXPECT_TRUE(decodesCleanly(r.outputPath, &errors)) << errors.toStdString();
        if (c.zeroLength == 0) {
            EXPECT_EQ(countFrames(source), countFrames(r.outputPath));
        }
        // Each sound track by its PID and packets: all of them, with the one unit a
        // zeroed head may cut short.
        const auto tracks = [](const QString& file) {
            QStringList lines = runTool("ffprobe", {"-v", "error", "-count_packets", "-select_streams", "a",
                                                    "-show_entries", "stream=index,id,nb_read_packets", "-of",
                                                    "csv=p=0", file})
                                    .out.trimmed()
                                    .split('\n', Qt::SkipEmptyParts);
            lines.removeDuplicates();  // the program lists its streams once more
            return lines;
        };
        const QStringList kept = tracks(r.outputPath), all = tracks(source);
        ASSERT_EQ(3, all.size());
        ASSERT_EQ(all.size(), kept.size());
        for (int i = 0; i < all.size(); ++i) {
            EXPECT_EQ(all[i].section(',', 1, 1), kept[i].section(',', 1, 1));
            EXPECT_GE(kept[i].section(',', 2, 2).toInt() + (c.zeroLength ? 1 : 0), all[i].section(',', 2, 2).toInt())
                << "track " << i;
        }
    }
}

TEST(MtsRebuild, ResynchronisesOverDroppedPacketsAndGarbage) {
    // The second second's video packets lost, and 77 stray bytes where they were.
    const QString source = media("h264_ac3.m2ts");
    const std::vector<QByteArray> in = packets(readAll(source));
    const int from = keyframePacket(in, 1), to = keyframePacket(in, 2);
    ASSERT_GT(from, 0);
    ASSERT_GT(to, from);
    QByteArray damaged;
    for (int i = 0; i < int(in.size()); ++i) {
        if (i == from)
            damaged += QByteArray(77, '\x5A');
        if (i < from || i >= to || kindOf(in[size_t(i)]) == MtsPacketKind::Other ||
            in[size_t(i)].mid(6, 1) != QByteArray("\x11", 1))
            damaged += in[size_t(i)];
    }
    const QString path = scratchDir() + "/dropped.mts";
    ASSERT_TRUE(writeAll(path, damaged));
    PreparedRepair r = prepareRepair(path);
    ASSERT_TRUE(runRebuild(r));
    QString errors;
    EXPECT_TRUE(decodesCleanly(r.outputPath, &errors)) << errors.toStdString();
    const int frames = countFrames(r.outputPath);
    EXPECT_NEAR(countFrames(source) - 25, frames, 25);
    EXPECT_LT(frames, countFrames(source));
}

// A file shorter than where a first packet could stand ends its search for the packet grid:
// the search once went round for ever on an empty file.
TEST(MtsRebuild, AFileOfAFewBytesEndsItsRebuild) {
    for (const QByteArray& bytes : {QByteArray(), QByteArray("G"), QByteArray("GGG")}) {
        SCOPED_TRACE(bytes.size());
        const QString path = scratchDir() + "/tiny.mts";
        ASSERT_TRUE(writeAll(path, bytes));
        PreparedRepair r = prepareRepair(path);
        auto done = std::async(std::launch::async, [&r] { return runRebuild(r); });
        ASSERT_EQ(done.wait_for(std::chrono::milliseconds(kHangGuardMs)), std::future_status::ready)
            << "the rebuild of a " << bytes.size() << "-byte file did not end";
        EXPECT_FALSE(done.get());
    }
}

TEST(MtsRebuild, CameraFile) {
    const QString camera = fixture("video/sony-ilce-7m3.mts");
    const QByteArray original = readAll(camera);
    ASSERT_FALSE(original.isEmpty());
    const std::vector<QByteArray> in = packets(original);
    const QByteArray hash = fileHash(camera);

    struct Case { const char* name; int64_t zeroFrom, zeroLength; bool intact; };
    // Intact: copied packet by packet. Tables zeroed: rebuilt around the same media
    // packets (the first picture starts in the fifth packet).
    for (const Case& c : {Case{"intact", 0, 0, true}, Case{"tables-zeroed", 0, 4 * kPacket, false}}) {
        SCOPED_TRACE(c.name);
        const QString path = damagedCopy(camera, QStringLiteral("%1.MTS").arg(c.name));
        if (c.zeroLength) {
            ASSERT_TRUE(zeroRange(path, c.zeroFrom, c.zeroLength));
        }
        PreparedRepair r = prepareRepair(path);
        ASSERT_TRUE(runRebuild(r));
        const std::vector<QByteArray> out = packets(readAll(r.outputPath));
        ASSERT_FALSE(out.empty());
        // Rebuilt, it starts with the camera's own tables as they stand further on.
        EXPECT_EQ(c.intact, out[0] == in[0]);
        EXPECT_EQ(!c.intact, out[0] != in[0] && pidOf(out[0]) == 0 && pidOf(out[1]) == 0x100);
        QString errors;
        EXPECT_TRUE(decodesCleanly(r.outputPath, &errors)) << errors.toStdString();
        EXPECT_EQ(countFrames(camera), countFrames(r.outputPath));
        EXPECT_EQ(countPackets(camera, "a"), countPackets(r.outputPath, "a"));
    }
    EXPECT_EQ(hash, fileHash(camera));
}

TEST(MtsRebuild, IntactFileWithAHoleKeepsItsTail) {
    // Tables in place, a run of packets zeroed in the middle: only the packets in the
    // hole are lost; the packets behind it are copied from where they stand.
    const QString camera = fixture("video/sony-ilce-7m3.mts");
    const std::vector<QByteArray> in = packets(readAll(camera));
    const QString path = damagedCopy(camera, "hole.MTS");
    const int holeFrom = 1000, holeTo = 1100;
    ASSERT_TRUE(zeroRange(path, int64_t(holeFrom) * kPacket, int64_t(holeTo - holeFrom) * kPacket));
    PreparedRepair r = prepareRepair(path);
    ASSERT_TRUE(runRebuild(r));

    // The pictures and sound frames the hole cut through go whole: they would not decode.
    const std::vector<bool> lost = lostToDamage(in, holeFrom, holeTo);
    std::vector<QByteArray> expected;
    for (int i = 0; i < int(in.size()); ++i)
        if ((i < holeFrom || i >= holeTo) && kindOf(in[size_t(i)]) != MtsPacketKind::Other && !lost[size_t(i)])
            expected.push_back(in[size_t(i)]);
    EXPECT_LT(expected.size() + 130, in.size());
    const std::vector<QByteArray> out = packets(readAll(r.outputPath));
    ASSERT_EQ(expected.size(), out.size());
    EXPECT_TRUE(expected == out);
}

TEST(MtsRebuild, PacketHeadsOffTheGridInAHoleAreNoPackets) {
    // A hole as above whose last bytes hold two packet heads of the picture stream a
    // packet apart, off the grid (bytes of a time stamp or a clock reference can look so):
    // the grid is found again by a run of packets, so the walk neither takes them nor
    // steps over the true packet behind them.
    const QString camera = fixture("video/sony-ilce-7m3.mts");
    const std::vector<QByteArray> in = packets(readAll(camera));
    // The hole ends at a picture's first packet, which the walk must not step over.
    const int holeFrom = 1000;
    int holeTo = 1100;
    while (holeTo < int(in.size()) && !(unitStarts(in[size_t(holeTo)]) && pidOf(in[size_t(holeTo)]) == 0x1011))
        ++holeTo;
    ASSERT_LT(holeTo + 1, int(in.size()));
    QByteArray damaged = readAll(camera);
    damaged.replace(holeFrom * kPacket, (holeTo - holeFrom) * kPacket, QByteArray((holeTo - holeFrom) * kPacket, '\0'));
    const int stray = holeTo * kPacket - 300;  // 84 bytes past a packet's start: off the grid
    damaged.replace(stray, 40, in[size_t(holeTo)].mid(4, 40));
    QByteArray next = in[size_t(holeTo)].mid(4, 4);
    next[1] = char(next[1] & ~0x40);
    next[3] = char((next[3] & 0xF0) | ((next[3] + 1) & 0x0F));
    damaged.replace(stray + kPacket, 4, next);
    const QString path = scratchDir() + "/stray_heads.MTS";
    ASSERT_TRUE(writeAll(path, damaged));
    PreparedRepair r = prepareRepair(path);
    ASSERT_TRUE(runRebuild(r));

    const std::vector<bool> lost = lostToDamage(in, holeFrom, holeTo);
    std::vector<QByteArray> expected;
    for (int i = 0; i < int(in.size()); ++i)
        if ((i < holeFrom || i >= holeTo) && kindOf(in[size_t(i)]) != MtsPacketKind::Other && !lost[size_t(i)])
            expected.push_back(in[size_t(i)]);
    const std::vector<QByteArray> out = packets(readAll(r.outputPath));
    ASSERT_EQ(expected.size(), out.size());
    EXPECT_TRUE(expected == out);
}

TEST(MtsRebuild, ReportsFailure) {
    // No media packet: nothing worth a file. Not open: nothing to read. Stopped: no result.
    const QString empty = scratchDir() + "/blank.mts";
    ASSERT_TRUE(writeAll(empty, QByteArray(64 * 1024, '\0') + QByteArray(reinterpret_cast<const char*>(kMtsPatPacket), kPacket)));
    {
        PreparedRepair r = prepareRepair(empty);
        EXPECT_FALSE(runRebuild(r));
        EXPECT_FALSE(mtsRebuilt);
        EXPECT_FALSE(QFile::exists(r.outputPath));
        EXPECT_TRUE(repairedVideoPaths.isEmpty());
        EXPECT_FALSE(r.thread->logHandle.isOpen());
    }
    {
        PreparedRepair r = prepareRepair(scratchDir() + "/missing.mts");
        EXPECT_FALSE(runRebuild(r));
        EXPECT_FALSE(mtsRebuilt);
        EXPECT_FALSE(QFile::exists(r.outputPath));
    }
    {
        PreparedRepair r = prepareRepair(media("h264_ac3.m2ts"));
        stopFlag = true;
        EXPECT_FALSE(runRebuild(r));
        stopFlag = false;
        EXPECT_FALSE(mtsRebuilt);
        EXPECT_TRUE(repairedVideoPaths.isEmpty());
    }
}

TEST(MtsRebuild, SurvivesRandomDamage) {
    // Headers are made likely so the mutations reach the copy and table paths.
    // The camera file's head as well: its own PIDs, subtitles and arrival stamps.
    // And a plain transport stream's, of 188-byte packets.
    const QByteArray bases[] = {readAll(media("h264_ac3.m2ts")).left(64 * 1024),
                                readAll(fixture("video/sony-ilce-7m3.mts")).left(64 * 1024),
                                readAll(media("h264_ac3.ts")).left(64 * 1024)};
    const int packetSizes[] = {kPacket, kPacket, 188};
    ASSERT_FALSE(bases[0].isEmpty() || bases[1].isEmpty() || bases[2].isEmpty());
    const QString path = scratchDir() + "/fuzz.mts";
    // A fixed count, not a time budget: what the test reaches must not depend on the machine.
    for (uint32_t seed = 1; seed <= 600; ++seed) {
        QByteArray bytes = mutate(bases[seed % 3], 40, seed);
        if (seed % 4 == 0)
            bytes.truncate(int(seed * 7919 % uint32_t(bytes.size())));
        ASSERT_TRUE(writeAll(path, bytes));
        PreparedRepair r = prepareRepair(path);
        const bool ok = runRebuild(r);
        EXPECT_EQ(ok, QFile::exists(r.outputPath)) << "seed " << seed;
        if (ok) {
            EXPECT_EQ(0, QFileInfo(r.outputPath).size() % packetSizes[seed % 3]) << "seed " << seed;
        }
    }
}

// Through the driver: a clip counts as repaired only when its output shows a picture. The
// camera file carries its parameter sets once, in the first picture (from the fifth packet
// on); losing the tables keeps them, losing the first 4 KiB does not.
TEST(MtsRebuild, DriverReportsRepairedOnlyWhenAPictureDecodes) {
    const QString camera = fixture("video/sony-ilce-7m3.mts");
    ASSERT_TRUE(QFileInfo::exists(camera)) << "missing fixture " << camera.toStdString();
    struct Case { const char* name; int64_t zeroLength; bool repaired; };
    for (const Case& c : {Case{"tables", 4 * kPacket, true}, Case{"head", 4096, false}}) {
        SCOPED_TRACE(c.name);
        const QString path = damagedCopy(camera, QStringLiteral("%1.MTS").arg(c.name));
        ASSERT_TRUE(zeroRange(path, 0, c.zeroLength));
        const QString dest = scratchDir();
        QVideoRepairThread::SetDestinationPath(dest);
        QVideoRepairThread thread;
        QSignalSpy status(&thread, &QVideoRepairThread::WriteStatus);
        thread.RepairFiles({path}, QString());
        QVideoRepairThread::SetDestinationPath(QString());
        ASSERT_EQ(status.count(), 1);
        EXPECT_EQ(status.at(0).at(0).toBool(), c.repaired);
        const QString output = dest + "/Repaired/" + QFileInfo(path).fileName();
        EXPECT_EQ(QFileInfo::exists(output), c.repaired);
        if (c.repaired) {
            EXPECT_EQ(decodeErrors(output), QString());
        }
    }
}

// Plain transport streams of 188-byte packets (ffmpeg's, many cameras') and the AVCHD
// camera's 192-byte ones: each, cut or with its head zeroed (the camera's tables only: its
// parameter sets come once, right behind them), repairs through the driver with and
// without its own original as the sample, packet size kept, decoding cleanly. It keeps
// every picture the remux keeps but the one the cut broke, its first group of pictures
// too where that group's parameter sets stand behind an SEI (an MP4 remuxed), so its
// picture size is stated and it remuxes into MP4 as it is.
TEST(MtsRebuild, EitherPacketSizeRepairsThroughTheDriver) {
    struct Source { const char* name; QString path; int packet; int64_t head; };
    const Source sources[] = {{"ts", media("h264_ac3.ts"), 188, 4096},
                              {"camera", fixture("video/sony-ilce-7m3.mts"), 192, 4 * 192},
                              {"from mp4", media("h264_aac_from_mp4.m2ts"), 192, 3 * 192}};
    for (const Source& s : sources) {
        ASSERT_TRUE(QFileInfo::exists(s.path)) << "missing " << s.name;
        const int64_t size = QFileInfo(s.path).size();
        for (const bool cut : {true, false}) {
            for (const bool withSample : {false, true}) {
                SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(s.name, cut ? "cut" : "head", withSample ? "sample" : "alone").toStdString());
                const QString path = damagedCopy(s.path, QStringLiteral("%1.MTS").arg(s.name));
                ASSERT_TRUE(cut ? truncateFile(path, size * 7 / 10) : zeroRange(path, 0, s.head));
                const QString dest = scratchDir();
                QVideoRepairThread::SetDestinationPath(dest);
                advanceRepairMode = withSample;
                QVideoRepairThread thread;
                QSignalSpy status(&thread, &QVideoRepairThread::WriteStatus);
                QSignalSpy why(&thread, &QVideoRepairThread::NotRepairedReason);
                thread.RepairFiles({path}, withSample ? s.path : QString());
                advanceRepairMode = false;
                QVideoRepairThread::SetDestinationPath(QString());
                ASSERT_EQ(status.count(), 1);
                if (!cut && !status.at(0).at(0).toBool()) {
                    // A head whose loss a player does not see (the tables come again before
                    // the first whole picture) leaves nothing to mend: the file plays as it is.
                    ASSERT_EQ(why.count(), 1);
                    EXPECT_EQ(why.at(0).at(1).toInt(), int(NotRepairedWhy::NoBetterThanInput));
                    EXPECT_EQ(decodeErrors(path).toStdString(), "");
                    continue;
                }
                EXPECT_TRUE(status.at(0).at(0).toBool());
                const QString output = dest + "/Repaired/" + QFileInfo(path).fileName();
                ASSERT_TRUE(QFileInfo::exists(output));
                EXPECT_EQ(decodeErrors(output).toStdString(), "");
                EXPECT_EQ(QFileInfo(output).size() % s.packet, 0);
                EXPECT_GE(countFrames(output) * 10, countFrames(s.path) * 5);
                EXPECT_GE(countFrames(output), remuxFrameCount(path) - 1);
                EXPECT_GT(streamValue(output, "v", "width").toInt(), 0);
                const ToolResult mp4 = runTool("ffmpeg", {"-v", "error", "-i", output, "-c", "copy", "-y",
                                                          scratchDir() + "/copy.mp4"});
                EXPECT_EQ(mp4.exitCode, 0) << mp4.err.toStdString();
            }
        }
    }
}

// A hole that begins inside a sound unit of seven AC-3 frames: the three frames wholly
// before it stay (three more than where the hole takes the whole unit), the broken rest
// goes, and every frame the output lacks, those of the units the hole swallowed whole
// included, is counted as left out.
TEST(MtsRebuild, HoleInsideASoundUnitKeepsItsWholeFrames) {
    const QString source = media("h264_3ac3.m2ts");
    const std::vector<QByteArray> in = packets(readAll(source));
    // The fourth unit of the first track and its eighth packet: the first seven hold
    // under 7 * 184 bytes behind the PES header, three whole 384-byte frames.
    int unit = -1, seen = 0;
    for (size_t i = 0; i < in.size() && unit < 0; ++i)
        if (pidOf(in[i]) == 0x1100 && unitStarts(in[i]) && ++seen == 4)
            unit = int(i);
    ASSERT_GT(unit, 0);
    const int firstFrame = int(in[size_t(unit)].indexOf(QByteArray::fromHex("0b77")));
    ASSERT_TRUE(firstFrame > 8 && firstFrame < 8 + 40) << "a frame leads the unit";
    int eighth = unit;
    for (int count = 0; count < 8; ++eighth)
        count += pidOf(in[size_t(eighth)]) == 0x1100;
    --eighth;
    const int64_t holeEnd = int64_t(eighth) * kPacket + 24 * 1024;

    const realfiles::SoundTracks original = realfiles::soundTracks(source);
    ASSERT_EQ(3, original.frames.size());
    int firstTrack[2] = {};
    for (int cut = 0; cut < 2; ++cut) {
        SCOPED_TRACE(cut ? "hole inside the unit" : "hole from the unit's start");
        const int64_t holeFrom = int64_t(cut ? eighth : unit) * kPacket + (cut ? 100 : 0);
        const QString path = damagedCopy(source, QStringLiteral("unit-%1.MTS").arg(cut));
        ASSERT_TRUE(zeroRange(path, holeFrom, holeEnd - holeFrom));
        PreparedRepair r = prepareRepair(path);
        ASSERT_TRUE(runRebuild(r));
        const realfiles::SoundTracks kept = realfiles::soundTracks(r.outputPath);
        const realfiles::SoundTracks remux = realfiles::remuxSoundTracks(path, scratchDir());
        EXPECT_EQ("", kept.errors.toStdString());
        ASSERT_EQ(3, kept.frames.size());
        ASSERT_EQ(3, remux.frames.size());
        int lacking = 0;
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(kept.frames[i], remux.frames[i]) << "track " << i;
            lacking += original.frames[i] - kept.frames[i];
        }
        EXPECT_GT(lacking, 0);
        EXPECT_EQ(uint64_t(lacking), r.thread->containerLeftOut.soundFrames);
        firstTrack[cut] = kept.frames[0];
    }
    EXPECT_EQ(firstTrack[0] + 3, firstTrack[1]);
}

// A transport stream remuxed from an MP4 names its sound as a player knows it once
// rebuilt: AAC and MPEG audio that ffmpeg writes into a Blu-ray stream as private data
// (none, or only a language, to describe it) get the type their own bytes call for; AC-3
// keeps its registration, Blu-ray LPCM the type its table gave it. Cut, zeroed at the
// head or in the middle, the output names the sound's coding and decodes without a word.
TEST(MtsRebuild, SoundIsNamedByItsOwnCoding) {
    struct Source { const char* recipe; const char* codec; int packet; };
    const Source sources[] = {{"h264_aac_from_mp4.m2ts", "aac", 192},     {"h264_aac_eng_from_mp4.m2ts", "aac", 192},
                              {"h264_mp3_from_mp4.m2ts", "mp3", 192},     {"h264_mp2_from_mp4.m2ts", "mp2", 192},
                              {"h264_ac3_from_mp4.m2ts", "ac3", 192},     {"h264_aac_from_mp4.ts", "aac", 188},
                              {"h264_lpcm.m2ts", "pcm_bluray", 192}};
    for (const Source& s : sources) {
        const QString source = media(QString::fromLatin1(s.recipe));
        ASSERT_TRUE(QFileInfo::exists(source)) << "missing " << s.recipe;
        const int64_t size = QFileInfo(source).size();
        for (const char* damage : {"cut", "head", "hole"}) {
            SCOPED_TRACE(std::string(s.recipe) + " " + damage);
            const QString path = damagedCopy(source, QStringLiteral("%1-%2.MTS").arg(s.recipe, damage));
            const QString d = QString::fromLatin1(damage);
            ASSERT_TRUE(d == "cut"    ? truncateFile(path, size * 7 / 10)
                        : d == "head" ? zeroRange(path, 0, 3 * s.packet)
                                      : zeroRange(path, size / 2 / s.packet * s.packet, 64 * 1024));
            PreparedRepair r = prepareRepair(path);
            ASSERT_TRUE(runRebuild(r));
            EXPECT_EQ(streamValue(r.outputPath, "a", "codec_name").toStdString(), s.codec);
            // Behind a hole, pictures that refer to lost ones may still complain: there the
            // sound alone is held to silence.
            EXPECT_EQ(decodeErrors(r.outputPath, d == "hole" ? "a" : QString()).toStdString(), "");
        }
    }
}
