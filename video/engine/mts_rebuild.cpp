#include "video/engine/mts_rebuild.h"

#include "common/output_file.h"
#include "video/engine/mts_table_packets.h"
#include "video/engine/video_repair_thread.h"

#include <QFile>
#include <algorithm>
#include <cstring>

namespace {

// The 4-byte arrival-time header sits in front of the sync byte.
constexpr int64_t kExtraHeader = 4;
constexpr int64_t kTransportPacket = 188;
// Positions before this hold the damaged file's own tables; a rebuild writes its own.
constexpr int64_t kRebuildScanStart = 750;
// Where a camera file's PCR packet stands: the sync byte of the fourth packet.
constexpr int64_t kIntactPcrPos = kExtraHeader + 3 * int64_t(kMtsPacketSize);
constexpr int kStartsPerTableInsert = 7;
constexpr int kInsertsPerSit = 10;
constexpr int64_t kLargeFile = 104857600;

constexpr uint8_t kPatStart[] = {0x47, 0x40, 0x00};
constexpr uint8_t kPcrHeader[] = {0x47, 0x10, 0x01, 0x20};

struct HeaderForm {
    uint8_t bytes[4];
    int length;
    MtsPacketKind kind;
};

// AVCHD's fixed PIDs: tables 0x0000/0x0100/0x001F, PCR 0x1001, video 0x1011, audio 0x1100.
// Camera audio always carries the transport-priority bit.
constexpr HeaderForm kHeaderForms[] = {
    {{0x47, 0x40, 0x00}, 3, MtsPacketKind::Table},        // PAT start
    {{0x47, 0x41, 0x00}, 3, MtsPacketKind::Table},        // PMT start
    {{0x47, 0x40, 0x1F}, 3, MtsPacketKind::Table},        // SIT start
    {{0x47, 0x10, 0x01, 0x20}, 4, MtsPacketKind::Table},  // PCR only, continuity 0
    {{0x47, 0x10, 0x11}, 3, MtsPacketKind::Media},        // video
    {{0x47, 0x50, 0x11}, 3, MtsPacketKind::MediaStart},   // video start
    {{0x47, 0x30, 0x11}, 3, MtsPacketKind::Media},        // video, priority
    {{0x47, 0x70, 0x11}, 3, MtsPacketKind::Media},        // video start, priority
    {{0x47, 0x31, 0x00}, 3, MtsPacketKind::Media},        // audio, priority
    {{0x47, 0x71, 0x00}, 3, MtsPacketKind::MediaStart},   // audio start, priority
};

bool isMedia(MtsPacketKind k) { return k == MtsPacketKind::Media || k == MtsPacketKind::MediaStart; }

struct MtsRebuild {
    explicit MtsRebuild(QVideoRepairThread& thread) : t(thread), in(thread.damagedFile) {}

    QVideoRepairThread& t;
    ByteReader& in;
    OutputFile out;
    int64_t written = 0;
    int64_t mediaPackets = 0;
    int startCount = 0;
    int insertCount = 0;

    // Progress and the stop flag are looked at once per block of input, not per packet or
    // byte: reading the clock for every byte of damage made the resync crawl.
    static constexpr int64_t kBlock = 1 << 16;
    int64_t nextTick = 0;
    bool tick(int64_t p, uint64_t value) {
        if (p >= nextTick) {
            nextTick = p + kBlock;
            t.reportProgress(static_cast<unsigned long>(value));
        }
        return !stopFlag;
    }

    // The first position after p that may start a packet (holds the sync byte), or size.
    // Every position in between classifies as Other, so this is the byte-wise resync done a
    // block at a time.
    int64_t nextSync(int64_t p, int64_t size, uint64_t value) {
        for (++p; p < size && tick(p, value);) {
            const size_t n = static_cast<size_t>(std::min<int64_t>(kBlock, size - p));
            const uint8_t* w = in.window(p, n);
            if (const void* hit = std::memchr(w, 0x47, n))
                return p + (static_cast<const uint8_t*>(hit) - w);
            p += static_cast<int64_t>(n);
        }
        return size;
    }

    void put(const uint8_t* packet) {
        out.write(packet, kMtsPacketSize);
        written += int64_t(kMtsPacketSize);
    }
    // The whole 192-byte packet whose sync byte is at p; a cut-off last packet reads
    // zero-padded.
    void copyPacketAt(int64_t p) { put(in.window(p - kExtraHeader, kMtsPacketSize)); }

    void copyIntact(int64_t size) {
        for (int64_t p = kExtraHeader; p < size && tick(p, uint64_t(written));) {
            const MtsPacketKind kind = classifyMtsPacket(in.window(p, 4));
            if (kind == MtsPacketKind::Other) {
                p = nextSync(p, size, uint64_t(written));
                continue;
            }
            // The packet is copied from where it was found, so a hole in the middle of
            // the file costs only the packets in the hole, not the file's tail.
            copyPacketAt(p);
            if (isMedia(kind))
                ++mediaPackets;
            p += kTransportPacket;
        }
    }

    void writeTables(bool withSit) {
        put(kMtsPatPacket);
        put(kMtsPmtPacket);
        if (withSit)
            put(kMtsSitPacket);
        put(kMtsPcrPacket);
    }

    void rebuild(int64_t size) {
        writeTables(true);
        for (int64_t p = kRebuildScanStart; p < size && tick(p, uint64_t(mediaPackets) * kMtsPacketSize);) {
            const MtsPacketKind kind = classifyMtsPacket(in.window(p, 4));
            if (kind == MtsPacketKind::Other) {
                p = nextSync(p, size, uint64_t(mediaPackets) * kMtsPacketSize);
                continue;
            }
            if (kind == MtsPacketKind::Table) {
                // The file's own tables may not match the ones written; drop them.
                p += kTransportPacket + 3;
                continue;
            }
            copyPacketAt(p);
            ++mediaPackets;
            if (kind == MtsPacketKind::MediaStart && ++startCount == kStartsPerTableInsert) {
                startCount = 0;
                const bool withSit = ++insertCount == kInsertsPerSit;
                if (withSit)
                    insertCount = 0;
                writeTables(withSit);
            }
            p += kTransportPacket;
        }
    }
};

}  // namespace

MtsPacketKind classifyMtsPacket(const uint8_t* header) {
    if (header[0] != 0x47)
        return MtsPacketKind::Other;
    for (const HeaderForm& f : kHeaderForms)
        if (std::memcmp(header, f.bytes, size_t(f.length)) == 0)
            return f.kind;
    return MtsPacketKind::Other;
}

bool RebuildMts(QVideoRepairThread& t) {
    mtsRebuilt = false;
    repairResult = false;
    // This path writes no scan log.
    t.logHandle.close();
    if (!t.damagedFile.isOpen())
        return false;

    const QString outputPath = t.workFolder + QLatin1Char('/') + t.fileName;
    MtsRebuild job(t);
    if (!job.out.open(outputPath))
        return false;

    const int64_t size = t.damagedFile.size();
    t.setStageRange(size >= kLargeFile ? 5000000UL : 50000UL);
    const bool intact = std::memcmp(t.damagedFile.window(kExtraHeader, 3), kPatStart, 3) == 0 &&
                        std::memcmp(t.damagedFile.window(kIntactPcrPos, 4), kPcrHeader, 4) == 0;
    if (intact)
        job.copyIntact(size);
    else
        job.rebuild(size);

    const bool written = job.out.close();
    const bool success = written && job.mediaPackets > 0 && !stopFlag;
    if (job.mediaPackets == 0 && !stopFlag) {
        // Only tables, or nothing: no video to give back, so no file either.
        QFile::remove(outputPath);
        return false;
    }
    if (success)
        repairedVideoPaths.append(outputPath);
    mtsRebuilt = success;
    repairResult = success;
    return success;
}
