#include "video/engine/mts_rebuild.h"

#include "common/output_file.h"
#include "video/engine/mts_table_packets.h"
#include "video/engine/video_repair_thread.h"

#include <QFile>
#include <algorithm>
#include <cstring>
#include <map>
#include <vector>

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

// One elementary stream's packets between two payload-unit starts: a picture or a few
// sound frames. A unit that lost a packet (its continuity counter jumps), lost its head
// with the damage, or was cut by the end of the file decodes as garbage: it is left out
// whole.
struct UnitTrack {
    std::vector<int64_t> packets;  // where the unit's packets stand (their sync bytes)
    int lastCounter = -1;
    bool started = false;  // a unit start was met: packets before it belong to a lost head
    bool damaged = false;
};

constexpr uint16_t kVideoPid = 0x1011;
// A unit longer than this is not held back (a camera's largest picture is far smaller);
// it is copied as found.
constexpr size_t kLargestUnitPackets = 1 << 16;

struct MtsRebuild {
    explicit MtsRebuild(QVideoRepairThread& thread) : t(thread), in(thread.damagedFile) {}

    QVideoRepairThread& t;
    ByteReader& in;
    OutputFile out;
    int64_t written = 0;
    int64_t mediaPackets = 0;
    int startCount = 0;
    int insertCount = 0;
    // Filled by the first walk, used by the copying one.
    std::map<uint16_t, UnitTrack> units;
    std::vector<int64_t> dropped;  // sorted once the first walk is done
    size_t nextDropped = 0;
    uint64_t damageBytes = 0, droppedPictureBytes = 0, droppedSoundBytes = 0;
    uint64_t droppedPictures = 0, droppedSoundUnits = 0;  // whole units left out, counted once each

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

    // Every packet the repair takes, in file order: visit(p, kind, afterDamage) with p at its
    // sync byte; afterDamage when lost data lies between it and the packet before.
    // Off the packet grid (after damage) a packet is believed only when the next one
    // stands 192 bytes further; a packet of a stream this repair does not carry is passed
    // over on the grid. The bytes of damage met (not such packets) add to damageBytes.
    template <typename Visit>
    void walk(int64_t from, int64_t size, bool skipTables, Visit visit) {
        const auto progress = [this] { return uint64_t(written); };
        int64_t expected = -1;  // the sync byte of the packet after the last one taken
        int64_t damageFrom = from - kExtraHeader;
        for (int64_t p = from; p < size && tick(p, progress());) {
            MtsPacketKind kind = classifyMtsPacket(in.window(p, 4));
            const bool sync = in.u8(p) == 0x47;
            const bool onGrid = p == expected;
            if (!onGrid && sync && p + int64_t(kMtsPacketSize) < size &&
                in.u8(p + int64_t(kMtsPacketSize)) != 0x47)
                kind = MtsPacketKind::Other;  // a stray sync byte inside damaged data
            if (kind == MtsPacketKind::Other) {
                if (onGrid && sync) {
                    expected += int64_t(kMtsPacketSize);  // a stream not carried (subtitles)
                    damageFrom = expected - kExtraHeader;
                    p += kTransportPacket;
                } else {
                    p = nextSync(p, size, progress());
                }
                continue;
            }
            if (p - kExtraHeader + int64_t(kMtsPacketSize) > size)
                break;  // cut by the end of the file
            const bool afterDamage = p - kExtraHeader > damageFrom + int64_t(kMtsPacketSize) - 1;
            if (afterDamage)
                damageBytes += uint64_t(p - kExtraHeader - damageFrom);
            visit(p, kind, afterDamage);
            expected = p + int64_t(kMtsPacketSize);
            damageFrom = expected - kExtraHeader;
            p += kind == MtsPacketKind::Table && skipTables ? kTransportPacket + 3 : kTransportPacket;
        }
        if (size > damageFrom && damageFrom >= 0)
            damageBytes += uint64_t(size - damageFrom);
    }

    // First walk: which media packets belong to units that cannot decode.
    void track(int64_t p) {
        const uint8_t* h = in.window(p, 4);
        if (!(h[3] & 0x10))
            return;  // adaptation field only: no payload, no counter step
        const uint16_t pid = uint16_t((h[1] & 0x1F) << 8 | h[2]);
        const bool unitStart = h[1] & 0x40;
        const int counter = h[3] & 0x0F;
        UnitTrack& u = units[pid];
        const bool gap = u.lastCounter >= 0 && counter != ((u.lastCounter + 1) & 0x0F) && counter != u.lastCounter;
        if (unitStart) {
            u.damaged = u.damaged || gap;  // the unit before lost its tail
            finishUnit(pid, u);
            u.started = true;
            u.damaged = false;
        } else if (!u.started) {
            if (u.lastCounter < 0)
                ++(pid == kVideoPid ? droppedPictures : droppedSoundUnits);
            dropPacket(pid, p);  // the rest of a unit whose head was lost
            u.lastCounter = counter;
            return;
        } else {
            u.damaged = u.damaged || gap;
        }
        u.lastCounter = counter;
        if (u.packets.size() < kLargestUnitPackets)
            u.packets.push_back(p);
        else
            u.packets.clear();  // too long to hold back: copied as found
    }
    void dropPacket(uint16_t pid, int64_t p) {
        dropped.push_back(p);
        (pid == kVideoPid ? droppedPictureBytes : droppedSoundBytes) += kMtsPacketSize;
    }
    // A unit the file's cut end goes through is dropped, but only damage counts it lost: the
    // file never held it whole.
    void finishUnit(uint16_t pid, UnitTrack& u, bool cutByEnd = false) {
        if (u.damaged && !u.packets.empty())
            ++(pid == kVideoPid ? droppedPictures : droppedSoundUnits);
        if (u.damaged || cutByEnd)
            for (int64_t p : u.packets)
                dropPacket(pid, p);
        u.packets.clear();
    }
    void findDamagedUnits(int64_t from, int64_t size, bool skipTables) {
        walk(from, size, skipTables, [this](int64_t p, MtsPacketKind kind, bool afterDamage) {
            // Damage can take any stream's packets, sixteen at a time too, which the
            // continuity counters do not show: every unit in progress is cut.
            if (afterDamage)
                for (auto& entry : units)
                    entry.second.damaged = true;
            if (isMedia(kind))
                track(p);
        });
        // The last unit of each stream is whole only when the file ends where a packet ends.
        const bool cut = size % int64_t(kMtsPacketSize) != 0;
        for (auto& [pid, u] : units)
            finishUnit(pid, u, cut);
        std::sort(dropped.begin(), dropped.end());
        damageBytes = 0;  // counted again by the copying walk
    }
    bool isDropped(int64_t p) {
        while (nextDropped < dropped.size() && dropped[nextDropped] < p)
            ++nextDropped;
        return nextDropped < dropped.size() && dropped[nextDropped] == p;
    }

    void put(const uint8_t* packet) {
        out.write(packet, kMtsPacketSize);
        written += int64_t(kMtsPacketSize);
    }
    void copyPacketAt(int64_t p) { put(in.window(p - kExtraHeader, kMtsPacketSize)); }

    void copyIntact(int64_t size) {
        findDamagedUnits(kExtraHeader, size, false);
        walk(kExtraHeader, size, false, [this](int64_t p, MtsPacketKind kind, bool) {
            // The packet is copied from where it was found, so a hole in the middle of
            // the file costs only the packets in the hole, not the file's tail.
            if (isMedia(kind) && isDropped(p))
                return;
            copyPacketAt(p);
            if (isMedia(kind))
                ++mediaPackets;
        });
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
        findDamagedUnits(kRebuildScanStart, size, true);
        walk(kRebuildScanStart, size, true, [this](int64_t p, MtsPacketKind kind, bool) {
            // The file's own tables may not match the ones written; they are dropped.
            if (kind == MtsPacketKind::Table || isDropped(p))
                return;
            copyPacketAt(p);
            ++mediaPackets;
            if (kind == MtsPacketKind::MediaStart && ++startCount == kStartsPerTableInsert) {
                startCount = 0;
                const bool withSit = ++insertCount == kInsertsPerSit;
                if (withSit)
                    insertCount = 0;
                writeTables(withSit);
            }
        });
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
    if (success) {
        repairedVideoPaths.append(outputPath);
        // Damage that no longer says what it held is counted with the pictures, which make
        // up nearly all of a recording.
        t.containerLeftOut = {job.damageBytes + job.droppedPictureBytes, job.droppedSoundBytes, true,
                              job.droppedPictures, job.droppedSoundUnits};
    }
    mtsRebuilt = success;
    repairResult = success;
    return success;
}
