#include "video/engine/mts_rebuild.h"
#include "video/engine/video_limits.h"

#include "common/output_file.h"
#include "video/engine/ac3_audio.h"
#include "video/engine/adts.h"
#include "video/engine/container_rebuild.h"
#include "video/engine/mpeg_ps_rebuild.h"
#include "video/engine/mts_table_packets.h"
#include "video/engine/mpeg_audio.h"
#include "video/engine/rebuilt_output.h"
#include "video/engine/video_repair_thread.h"

#include <QFile>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <vector>

namespace {

constexpr int64_t kTransportPacket = 188;
// A broadcast recorder's packet: the transport packet and 16 bytes of Reed-Solomon parity.
constexpr int64_t kParityPacket = 204;
// Sync bytes that keep one spacing this many times in a row tell the file's packet size and
// where its packets stand; a shorter run (a header's stray bytes ahead of the first packet)
// is taken only where no longer one shows within the first kGridSearch bytes.
constexpr int kGridRun = 64;
constexpr int kShortestGridRun = 8;
constexpr int64_t kGridSearch = 4 * 1024 * 1024;
constexpr int kStartsPerTableInsert = 7;
constexpr int kInsertsPerSit = 10;
constexpr int64_t kLargeFile = 104857600;
// Unit heads of a stream looked at to tell what it carries: damage may have taken a few.
constexpr int64_t kUnitsLookedAt = 16;
// How far into a picture's unit its parameter sets are looked for: behind an encoder's SEI,
// ahead of the first slice.
constexpr int64_t kSetUpPacketsLooked = 256;
constexpr size_t kSetUpBytesLooked = 16 * 1024;

constexpr uint8_t kPatStart[] = {0x47, 0x40, 0x00};
constexpr uint8_t kPcrHeader[] = {0x47, 0x10, 0x01, 0x20};

struct HeaderForm {
    uint8_t bytes[4];
    int length;
    MtsPacketKind kind;
};

// AVCHD's fixed PIDs: tables 0x0000/0x0100/0x001F, PCR 0x1001, video 0x1011, audio 0x1100.
// Camera audio carries the transport-priority bit; other muxers' audio on that PID does not.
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
    {{0x47, 0x11, 0x00}, 3, MtsPacketKind::Media},        // audio
    {{0x47, 0x51, 0x00}, 3, MtsPacketKind::MediaStart},   // audio start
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
    bool setUp = false;    // a picture carrying the stream's parameter sets was kept
    // Whether the unit is known whole where nothing follows it: the length its PES header
    // declares (0: none), the payload met, and whether its last packet was stuffed to end
    // the unit at a packet's end, as muxers do with a unit of undeclared length.
    int64_t declared = 0, payload = 0;
    bool lastStuffed = false;
    // How many of the unit's packets came before the damage that cut it.
    size_t wholePackets = 0;
    // Sound: the AC-3 frames the unit declares (0: not known), and the time stamps that
    // tell how many units a hole swallowed whole.
    int frames = 0;
    int64_t lastPts = -1, ptsStep = 0;
    bool holeSince = false;
    // What survives of the stream's head, for a file that lost its own: the continuity
    // counter of its first packet met, its packets met and how many came before its first
    // unit kept (-1: none kept), the units counted dropped before that one, the kept one's
    // time stamps and the last unit's, and one sound frame's time as its coding tells.
    int firstCounter = -1;
    int64_t packetsMet = 0, packetsBeforeKept = -1;
    uint64_t droppedBeforeKept = 0;
    int64_t keptShown = -1, keptDecode = -1, lastDecode = -1;
    double frameTicks = 0;
    void markDamaged() {
        if (!damaged)
            wholePackets = packets.size();
        damaged = true;
    }
    bool wholeAtEnd() const { return declared > 0 ? payload >= declared : lastStuffed; }
    bool wholeByLength() const { return declared > 0 && payload >= declared; }
};

constexpr uint16_t kVideoPid = 0x1011;
constexpr uint16_t kSoundPid = 0x1100;
constexpr int64_t kTicksPerSecond = 90000;
constexpr uint16_t kSitPid = 0x001F;
constexpr uint16_t kNullPid = 0x1FFF;
constexpr int64_t kStampMask = (int64_t(1) << 33) - 1;

// A PES time stamp's 33 bits, from its five bytes.
int64_t stampOf(const uint8_t* b) {
    return int64_t(b[0] >> 1 & 7) << 30 | int64_t(b[1]) << 22 | int64_t(b[2] >> 1) << 15 | int64_t(b[3]) << 7 |
           int64_t(b[4] >> 1);
}
// How far the stamp `to` stands from `from`, either way: the clock wraps at 33 bits.
int64_t stampDistance(int64_t from, int64_t to) {
    const int64_t ahead = (to - from) & kStampMask;
    return ahead > kStampMask / 2 ? ahead - kStampMask - 1 : ahead;
}

// One sound frame's time (90 kHz ticks) as the coding header at es tells: ADTS AAC, AC-3
// or MPEG audio; 0 where none is told.
double codedFrameTicks(const uint8_t* es, size_t n) {
    if (n < 6)
        return 0;
    if (es[0] == 0xFF && (es[1] & 0xF6) == 0xF0) {
        const size_t index = es[2] >> 2 & 0x0F;
        return index < aacSampleRates().size() ? 1024.0 * kTicksPerSecond / aacSampleRates()[index] : 0;
    }
    if (es[0] == 0x0B && es[1] == 0x77) {
        static constexpr int kRates[] = {48000, 44100, 32000};
        const int code = es[4] >> 6;
        return code < 3 ? 1536.0 * kTicksPerSecond / kRates[code] : 0;
    }
    MpegAudioHeader m;
    return readMpegAudioHeader(es, m) ? double(m.samples) * kTicksPerSecond / m.rate : 0;
}

// An AC-3 frame's two CRCs make the CRC-16 over all of it, but its sync word, zero.
uint16_t ac3Crc16(const uint8_t* data, size_t len) {
    uint16_t crc = 0;
    for (size_t i = 0; i < len; ++i) {
        crc ^= uint16_t(data[i] << 8);
        for (int b = 0; b < 8; ++b)
            crc = crc & 0x8000 ? uint16_t(crc << 1 ^ 0x8005) : uint16_t(crc << 1);
    }
    return crc;
}

uint32_t mpegCrc32(const uint8_t* data, size_t len) {
    uint32_t crc = 0xFFFFFFFF;
    for (size_t i = 0; i < len; ++i) {
        crc ^= uint32_t(data[i]) << 24;
        for (int b = 0; b < 8; ++b)
            crc = crc & 0x80000000 ? crc << 1 ^ 0x04C11DB7 : crc << 1;
    }
    return crc;
}

bool isPictureType(uint8_t type) {
    switch (type) {
    case 0x01: case 0x02: case 0x10: case 0x1B: case 0x20: case 0x24: case 0xEA: return true;
    default: return false;
    }
}
// Private data (0x06) carries sound only when a descriptor says so: AC-3, E-AC-3, DTS or
// AAC as broadcasters mark them.
bool isSoundType(uint8_t type, const uint8_t* info, int infoLength) {
    switch (type) {
    case 0x03: case 0x04: case 0x0F: case 0x11: case 0x1C: case 0x80: case 0x81: case 0x82:
    case 0x83: case 0x84: case 0x85: case 0x86: case 0x87: case 0xA1: case 0xA2: return true;
    case 0x06:
        for (int i = 0; i + 2 <= infoLength; i += 2 + info[i + 1]) {
            const uint8_t tag = info[i];
            if (tag == 0x6A || tag == 0x7A || tag == 0x7B || tag == 0x7C)
                return true;
            if (tag == 0x05 && info[i + 1] >= 4 && i + 6 <= infoLength &&
                (std::memcmp(info + i + 2, "AC-3", 4) == 0 || std::memcmp(info + i + 2, "EAC3", 4) == 0))
                return true;
        }
        return false;
    default: return false;
    }
}
// Private data whose descriptors name no coding at all (none, or only a language): what it
// carries is told by its own bytes. Teletext, subtitles and VBI data are named by theirs.
bool namesNoCoding(const uint8_t* info, int infoLength) {
    for (int i = 0; i + 2 <= infoLength; i += 2 + info[i + 1])
        if (info[i] != 0x0A && info[i] != 0x52)  // language, stream identifier
            return false;
    return true;
}

// The program the file's own tables describe: the PIDs of its pictures and of every sound
// track, its clock, and where the table packets stand so a rebuild can repeat them. Unknown
// when no whole PAT and PMT survive; the rebuild then falls back on a camera's fixed PIDs.
struct Program {
    bool known = false;
    uint16_t pmtPid = 0, pcrPid = kNullPid;
    std::map<uint16_t, uint8_t> pictures;  // PID, stream type
    std::set<uint16_t> sound;
    // Sound the table calls private data only: the stream type its own bytes call for,
    // written in its place so that a player takes it for sound.
    std::map<uint16_t, uint8_t> soundTypes;
    std::vector<int64_t> tablePackets;  // the PAT's, then the PMT's (sync-byte positions)
    bool carries(uint16_t pid) const { return pictures.count(pid) || sound.count(pid); }
};

// Where a transport packet's payload starts (its size when it carries none).
size_t payloadStart(const uint8_t* h) {
    if (!(h[3] & 0x10))
        return kTransportPacket;
    return std::min<size_t>(kTransportPacket, h[3] & 0x20 ? 5 + size_t(h[4]) : 4);
}

struct MtsRebuild {
    explicit MtsRebuild(QVideoRepairThread& thread) : t(thread), in(thread.damagedFile) {}

    QVideoRepairThread& t;
    ByteReader& in;
    // The packet grid: AVCHD's 192-byte packets carry a 4-byte arrival time in front of the
    // sync byte; plain transport streams (and some cameras' files) have 188-byte ones, a
    // broadcast recorder's 204-byte ones 16 bytes of parity behind the packet. That parity
    // no longer fits a packet the rebuild changes, and players read the packets without
    // it: those files are written as plain 188-byte streams (outSize).
    int64_t extra = 4;
    int64_t stride = int64_t(kMtsPacketSize);
    int64_t outSize = int64_t(kMtsPacketSize);
    int64_t gridStart = 4;  // the first packet's sync byte: what lies before it is no packet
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
    uint64_t droppedPictures = 0, droppedSoundFrames = 0;  // left out, counted once each
    bool torn = false;  // a unit runs on past the file's end
    bool headUntold = false;  // what a lost head held is counted at its least
    // What the first walk met: the pictures and sound frames whose units began, and the
    // time one of each plays (90 kHz ticks), from the time stamps of consecutive units.
    uint64_t picturesMet = 0, soundFramesMet = 0;
    int64_t lastPictureStamp = -1, pictureTicks = 0, soundFrameTicks = 0;
    // Packets written other than found: a sound unit's last whole frames end where the
    // damage began.
    std::map<int64_t, std::array<uint8_t, kMtsPacketSize>> rewritten;  // the first stride bytes hold it
    std::vector<uint8_t> tables;  // the file's own table packets, as written

    // Progress and the stop flag are looked at once per block of input, not per packet or
    // byte: reading the clock for every byte of damage made the resync crawl.
    int64_t nextTick = 0;
    bool tick(int64_t p, uint64_t value) {
        if (p >= nextTick) {
            nextTick = p + VideoLimits::kChunk;
            t.reportProgress(static_cast<unsigned long>(value));
        }
        return !stopFlag;
    }

    // The first position after p that may start a packet (holds the sync byte), or size.
    // Every position in between classifies as Other, so this is the byte-wise resync done a
    // block at a time.
    int64_t nextSync(int64_t p, int64_t size, uint64_t value) {
        for (++p; p < size && tick(p, value);) {
            const size_t n = static_cast<size_t>(std::min<int64_t>(VideoLimits::kChunk, size - p));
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
    Program program;

    // How the repair treats the packet at p: by the file's own program when it is known.
    MtsPacketKind kindAt(int64_t p) {
        const uint8_t* h = in.window(p, 4);
        if (!program.known)
            return classifyMtsPacket(h);
        if (h[0] != 0x47 || (h[1] & 0x80))
            return MtsPacketKind::Other;  // the transport error flag: the sender knew it was bad
        const uint16_t pid = uint16_t((h[1] & 0x1F) << 8 | h[2]);
        if (program.carries(pid))
            return h[1] & 0x40 ? MtsPacketKind::MediaStart : MtsPacketKind::Media;
        if (pid == 0 || pid == program.pmtPid || pid == kSitPid || (pid == program.pcrPid && pid != kNullPid))
            return MtsPacketKind::Table;
        return MtsPacketKind::Other;
    }
    bool isPicturePid(uint16_t pid) const { return program.known ? program.pictures.count(pid) > 0 : pid == kVideoPid; }

    // Whether the picture whose unit starts in the packet at p carries its stream's
    // parameter sets (H.264 and HEVC) or a sequence header (MPEG video), which a decoder
    // needs before any picture: they come ahead of its first slice, though not always in
    // its first packet (an encoder's SEI of several hundred bytes may lead them, as in a
    // stream remuxed from MP4). The unit's packets are read up to its first slice. A stream
    // of another coding is not judged.
    bool carriesSetUp(int64_t p, uint16_t pid, int64_t size) {
        const auto known = program.pictures.find(pid);
        const uint8_t type = program.known ? (known == program.pictures.end() ? 0 : known->second) : 0x1B;
        if (type != 0x1B && type != 0x20 && type != 0x24 && type != 0x01 && type != 0x02)
            return true;
        std::vector<uint8_t> head;
        size_t next = 0;  // where the search for a unit start goes on
        for (int64_t q = p, looked = 0; q + int64_t(kTransportPacket) <= size && looked < kSetUpPacketsLooked &&
                                        head.size() < kSetUpBytesLooked;
             q += stride, ++looked) {
            const uint8_t* h = in.window(q, kTransportPacket);
            if (h[0] != 0x47)
                break;  // off the grid: damage
            if (pidOf(h) != pid)
                continue;
            if (q != p && (h[1] & 0x40))
                break;  // the next unit
            head.insert(head.end(), h + payloadStart(h), h + kTransportPacket);
            if (q == p && head.size() >= 9 && head[0] == 0 && head[1] == 0 && head[2] == 1)
                next = 9 + size_t(head[8]);  // behind the PES header
            for (; next + 4 <= head.size(); ++next) {
                if (head[next] != 0 || head[next + 1] != 0 || head[next + 2] != 1)
                    continue;
                const uint8_t code = head[next + 3];
                switch (type) {
                case 0x1B: case 0x20:
                    if ((code & 0x1F) == 7) return true;
                    if ((code & 0x1F) >= 1 && (code & 0x1F) <= 5) return false;
                    break;
                case 0x24:
                    if (((code >> 1) & 0x3F) == 32 || ((code >> 1) & 0x3F) == 33) return true;
                    if (((code >> 1) & 0x3F) < 32) return false;
                    break;
                default:
                    if (code == 0xB3) return true;
                    if (code == 0x00) return false;
                    break;
                }
            }
        }
        return false;
    }

    // How many sync bytes stand in a row from p at `step` (at most kGridRun), counting only
    // those whose headers could be one stream's: the bytes of an arrival time that happen
    // to hold 0x47 packet after packet give a new "PID" in nearly every packet.
    int gridRun(int64_t p, int64_t step, int64_t size) {
        int run = 0;
        std::set<uint16_t> pids;
        for (int64_t q = p; run < kGridRun && q + 4 <= size && in.u8(q) == 0x47; q += step, ++run)
            pids.insert(pidOf(in.window(q, 4)));
        return run >= 8 && int(pids.size()) * 2 > run ? 0 : run;
    }

    // Reads the packet size from the spacing of the sync bytes: the first run of kGridRun
    // that keeps 192, 188 or 204 bytes (or reaches the end of the file) decides, else the
    // longest run met. A file that shows none stays on the camera's 192. The first packet
    // is the first sync byte that starts a run of that spacing as long as the shortest
    // that tells one (or the longest met, if shorter): stray bytes ahead of it are no packets.
    void learnGrid(int64_t size) {
        int best = 1;
        const int64_t searched = std::min(size, kGridSearch);
        for (int64_t p = nextSync(-1, size, 0); p < searched && !stopFlag && best < kGridRun; p = nextSync(p, size, 0)) {
            for (const int64_t step : {int64_t(kMtsPacketSize), kTransportPacket, kParityPacket}) {
                const int run = gridRun(p, step, size);
                const bool toTheEnd = run >= 2 && p + run * step >= size;
                if (run > best || toTheEnd) {
                    best = toTheEnd ? kGridRun : run;
                    stride = step;
                    extra = step == int64_t(kMtsPacketSize) ? step - kTransportPacket : 0;
                    outSize = step == kParityPacket ? kTransportPacket : step;
                    gridStart = p;
                }
                if (best == kGridRun)
                    break;
            }
        }
        const int telling = std::min(best, kShortestGridRun);
        // nextSync ends at the file's size: a file shorter than the first packet's place
        // would otherwise be searched for ever.
        const int64_t before = std::min(gridStart, size);
        for (int64_t p = nextSync(-1, size, 0); p < before && !stopFlag; p = nextSync(p, size, 0)) {
            const int run = gridRun(p, stride, size);
            if (run >= telling || (run >= 2 && p + run * stride >= size)) {
                gridStart = p;
                return;
            }
        }
    }

    // Whether the grid starts again at p after damage: a run of sync bytes at the packet
    // spacing, as long as the one that tells the grid or reaching the file's end. A lone
    // 0x47 one packet further on is no proof: time stamps and clock references hold that
    // byte often enough to put the walk off the grid for many packets.
    bool gridResumes(int64_t p, int64_t size) {
        const int64_t toTheEnd = (size - 4 - p) / stride + 1;
        return gridRun(p, stride, size) >= std::min<int64_t>(kShortestGridRun, toTheEnd);
    }

    // A packet on the grid: its sync byte and the next (or, at the end, the previous) one's.
    bool packetAt(int64_t p, int64_t size) {
        if (p + int64_t(kTransportPacket) > size || in.u8(p) != 0x47 || (in.u8(p + 1) & 0x80))
            return false;
        const int64_t next = p + stride;
        return next < size ? in.u8(next) == 0x47 : p >= stride && in.u8(p - stride) == 0x47;
    }
    static uint16_t pidOf(const uint8_t* h) { return uint16_t((h[1] & 0x1F) << 8 | h[2]); }

    // The whole table section that starts in the packet at p, gathered from the PID's
    // packets on the grid behind it; empty when it is cut, broken or fails its CRC.
    std::vector<uint8_t> sectionAt(int64_t p, int64_t size, std::vector<int64_t>& packetsUsed) {
        std::vector<uint8_t> payload;
        const uint8_t* h = in.window(p, kTransportPacket);
        const uint16_t pid = pidOf(h);
        int counter = h[3] & 0x0F;
        size_t need = 0;
        // A section is at most 1024 bytes; other streams' packets between its own are few.
        for (int64_t q = p, looked = 0; payload.size() < 1024 && looked < 64; q += stride, ++looked) {
            if (!packetAt(q, size))
                return {};
            h = in.window(q, kTransportPacket);
            if (pidOf(h) != pid)
                continue;  // another stream's packet between two of the table's
            if (q != p && ((h[1] & 0x40) || (h[3] & 0x0F) != ((counter + 1) & 0x0F)))
                return {};
            counter = h[3] & 0x0F;
            if (!(h[3] & 0x10))
                return {};
            size_t at = 4;
            if (h[3] & 0x20)
                at += 1 + size_t(h[4]);
            if (q == p && at < kTransportPacket)
                at += 1 + size_t(h[at]);  // the pointer field
            if (q == p && at + 3 > kTransportPacket)
                return {};
            if (at < kTransportPacket)
                payload.insert(payload.end(), h + at, h + kTransportPacket);
            packetsUsed.push_back(q);
            if (need == 0 && payload.size() >= 3)
                need = 3 + size_t((payload[1] & 0x0F) << 8 | payload[2]);
            if (need && payload.size() >= need)
                break;
        }
        if (need < 12 || payload.size() < need || mpegCrc32(payload.data(), need) != 0)
            return {};
        payload.resize(need);
        return payload;
    }

    // The first whole section of table `tableId` on `pid`, or empty.
    std::vector<uint8_t> findSection(uint16_t pid, uint8_t tableId, int64_t size, std::vector<int64_t>& packetsUsed) {
        for (int64_t p = extra; p < size && !stopFlag; p = nextSync(p, size, 0)) {
            if (!packetAt(p, size))
                continue;
            const uint8_t* h = in.window(p, 4);
            if (pidOf(h) != pid || !(h[1] & 0x40))
                continue;
            std::vector<int64_t> used;
            std::vector<uint8_t> section = sectionAt(p, size, used);
            if (!section.empty() && section[0] == tableId) {
                packetsUsed.insert(packetsUsed.end(), used.begin(), used.end());
                return section;
            }
        }
        return {};
    }

    // The stream type the sound on `pid` shows in the first unit whose head survives: an
    // ADTS frame is AAC (0x0F), an AC-3 sync AC-3 (0x81), an MPEG audio header layer I-III
    // (0x03, or 0x04 at the lower rates), a Blu-ray LPCM header LPCM (0x80); kSoundUntold
    // for sound of no coding told here (an audio stream id), 0 when nothing shows sound.
    static constexpr uint8_t kSoundUntold = 0xFF;
    uint8_t soundTypeOn(uint16_t pid, int64_t size) {
        int64_t looked = 0;
        for (int64_t p = extra; p < size && !stopFlag && looked < kUnitsLookedAt; p = nextSync(p, size, 0)) {
            if (!packetAt(p, size))
                continue;
            const uint8_t* h = in.window(p, kTransportPacket);
            if (pidOf(h) != pid || !(h[1] & 0x40))
                continue;
            ++looked;
            const size_t at = payloadStart(h);
            if (at + 9 > kTransportPacket || h[at] != 0 || h[at + 1] != 0 || h[at + 2] != 1)
                continue;
            const uint8_t id = h[at + 3];
            const bool audioId = (id & 0xE0) == 0xC0;
            const size_t es = at + 9 + size_t(h[at + 8]);
            if ((!audioId && id != 0xBD) || es + 2 > kTransportPacket)
                continue;
            if (h[es] == 0xFF && (h[es + 1] & 0xF6) == 0xF0)
                return 0x0F;
            if (h[es] == 0x0B && h[es + 1] == 0x77)
                return 0x81;
            if (h[es] == 0xFF && (h[es + 1] & 0xE0) == 0xE0 && (h[es + 1] & 0x06) != 0 && (h[es + 1] & 0x18) != 0x08)
                return (h[es + 1] & 0x18) == 0x18 ? 0x03 : 0x04;
            if (audioId)
                return kSoundUntold;
            // Blu-ray LPCM: a 4-byte header whose size is the rest of the PES packet, and
            // whose rate and sample size take one of their defined values.
            if (es + 4 > kTransportPacket)
                continue;
            const size_t pesEnd = at + 6 + size_t(h[at + 4] << 8 | h[at + 5]);
            const int rate = h[es + 2] & 0x0F, bits = h[es + 3] >> 6;
            if (pesEnd == es + 4 + size_t(h[es] << 8 | h[es + 1]) && (rate == 1 || rate == 4 || rate == 5) && bits != 0)
                return 0x80;
        }
        return 0;
    }

    // The camera's table, but for the sound's stream type where the sound's own bytes tell
    // another coding than the camera's AC-3: that entry then carries no AC-3 descriptors.
    std::array<uint8_t, kMtsPacketSize> pmtPacket = [] {
        std::array<uint8_t, kMtsPacketSize> a{};
        std::copy(std::begin(kMtsPmtPacket), std::end(kMtsPmtPacket), a.begin());
        return a;
    }();
    void fitPmtToSound(int64_t size) {
        const uint8_t type = soundTypeOn(kSoundPid, size);
        if (type == 0 || type == kSoundUntold || type == 0x81)
            return;
        uint8_t* section = pmtPacket.data() + 4 + 4 + 1;  // arrival time, header, pointer field
        const size_t length = 3 + size_t((section[1] & 0x0F) << 8 | section[2]);
        size_t i = 12 + size_t((section[10] & 0x0F) << 8 | section[11]);
        while (i + 5 <= length - 4 && ((section[i + 1] & 0x1F) << 8 | section[i + 2]) != kSoundPid)
            i += 5 + size_t((section[i + 3] & 0x0F) << 8 | section[i + 4]);
        if (i + 5 > length - 4)
            return;
        const size_t entryEnd = i + 5 + size_t((section[i + 3] & 0x0F) << 8 | section[i + 4]);
        section[i] = type;
        section[i + 3] = 0xF0;
        section[i + 4] = 0x00;
        const size_t newLength = length - (entryEnd - (i + 5));
        std::copy(section + entryEnd, section + length - 4, section + i + 5);
        section[1] = uint8_t((section[1] & 0xF0) | ((newLength - 3) >> 8));
        section[2] = uint8_t(newLength - 3);
        const uint32_t crc = mpegCrc32(section, newLength - 4);
        for (int b = 0; b < 4; ++b)
            section[newLength - 4 + size_t(b)] = uint8_t(crc >> (24 - 8 * b));
        std::fill(section + newLength, pmtPacket.data() + kMtsPacketSize, uint8_t(0xFF));
    }

    void learnProgram(int64_t size) {
        std::vector<int64_t> used;
        const std::vector<uint8_t> pat = findSection(0, 0x00, size, used);
        uint16_t pmtPid = 0;
        for (size_t i = 8; !pat.empty() && i + 4 + 4 <= pat.size(); i += 4)
            if ((pat[i] << 8 | pat[i + 1]) != 0) {  // program 0 names the network table
                pmtPid = uint16_t((pat[i + 2] & 0x1F) << 8 | pat[i + 3]);
                break;
            }
        if (pmtPid == 0)
            return;
        const std::vector<uint8_t> pmt = findSection(pmtPid, 0x02, size, used);
        if (pmt.empty())
            return;
        Program found;
        std::set<uint16_t> unnamed;  // private data the table says nothing more of
        found.pmtPid = pmtPid;
        found.pcrPid = uint16_t((pmt[8] & 0x1F) << 8 | pmt[9]);
        const size_t end = pmt.size() - 4;  // the CRC
        for (size_t i = 12 + size_t((pmt[10] & 0x0F) << 8 | pmt[11]); i + 5 <= end;) {
            const uint8_t type = pmt[i];
            const uint16_t pid = uint16_t((pmt[i + 1] & 0x1F) << 8 | pmt[i + 2]);
            const int infoLength = (pmt[i + 3] & 0x0F) << 8 | pmt[i + 4];
            if (i + 5 + size_t(infoLength) > end)
                break;
            if (isPictureType(type))
                found.pictures.emplace(pid, type);
            else if (isSoundType(type, pmt.data() + i + 5, infoLength))
                found.sound.insert(pid);
            else if (type == 0x06 && namesNoCoding(pmt.data() + i + 5, infoLength))
                unnamed.insert(pid);
            i += 5 + size_t(infoLength);
        }
        // Some muxers write AAC or MPEG audio as private data with no descriptor (ffmpeg
        // does for a Blu-ray transport stream): its own bytes tell it. LPCM keeps the type
        // the table gave it, as a player knows it only by the program's registration.
        for (const uint16_t pid : unnamed) {
            const uint8_t type = soundTypeOn(pid, size);
            if (type == 0)
                continue;
            found.sound.insert(pid);
            if (type != kSoundUntold && type != 0x80)
                found.soundTypes.emplace(pid, type);
        }
        if (found.pictures.empty() && found.sound.empty())
            return;
        found.tablePackets = used;
        found.known = true;
        program = found;
    }

    template <typename Visit>
    void walk(int64_t from, int64_t size, bool skipTables, Visit visit) {
        const auto progress = [this] { return uint64_t(written); };
        int64_t expected = -1;  // the sync byte of the packet after the last one taken
        int64_t damageFrom = from - extra;
        for (int64_t p = from; p < size && tick(p, progress());) {
            if (p < gridStart) {
                p = gridStart;  // stray sync bytes ahead of the first packet
                continue;
            }
            MtsPacketKind kind = kindAt(p);
            const bool sync = in.u8(p) == 0x47;
            const bool onGrid = p == expected;
            if (!onGrid && sync && !gridResumes(p, size))
                kind = MtsPacketKind::Other;  // a stray sync byte inside damaged data
            if (kind == MtsPacketKind::Other) {
                if (onGrid && sync) {
                    expected += stride;  // a stream not carried (subtitles)
                    damageFrom = expected - extra;
                    p += kTransportPacket;
                } else {
                    p = nextSync(p, size, progress());
                }
                continue;
            }
            if (p - extra + stride > size)
                break;  // cut by the end of the file
            const bool afterDamage = p - extra > damageFrom + stride - 1;
            if (afterDamage)
                damageBytes += uint64_t(p - extra - damageFrom);
            visit(p, kind, afterDamage);
            expected = p + stride;
            damageFrom = expected - extra;
            p += kind == MtsPacketKind::Table && skipTables ? stride - 1 : kTransportPacket;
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
        // Read before the unit's own reads below move the window.
        const bool adaptation = h[3] & 0x20;
        UnitTrack& u = units[pid];
        if (u.firstCounter < 0)
            u.firstCounter = counter;
        ++u.packetsMet;
        const bool gap = u.lastCounter >= 0 && counter != ((u.lastCounter + 1) & 0x0F) && counter != u.lastCounter;
        u.holeSince = u.holeSince || gap;
        if (unitStart) {
            if (gap && !u.wholeByLength())
                u.markDamaged();  // the unit before lost its tail
            finishUnit(pid, u);
            if (!u.setUp && isPicturePid(pid)) {
                // Pictures ahead of the first that sets the stream up cannot decode.
                if (!carriesSetUp(p, pid, in.size())) {
                    ++droppedPictures;
                    ++picturesMet;
                    u.started = false;
                    u.lastCounter = counter;
                    dropPacket(pid, p);
                    return;
                }
                u.setUp = true;
            }
            u.started = true;
            u.damaged = false;
            unitStarts(pid, u, p);
            if (isPicturePid(pid))
                pictureStarts(p);
        } else if (!u.started) {
            if (u.lastCounter < 0) {
                ++(isPicturePid(pid) ? droppedPictures : droppedSoundFrames);
                ++(isPicturePid(pid) ? picturesMet : soundFramesMet);
            }
            dropPacket(pid, p);  // the rest of a unit whose head was lost
            u.lastCounter = counter;
            return;
        } else if (u.wholeByLength()) {
            // The rest of a unit whose head was lost, behind one its length says is whole:
            // that one stays.
            dropPacket(pid, p);
            u.lastCounter = counter;
            return;
        } else if (gap) {
            u.markDamaged();
        }
        u.lastCounter = counter;
        const int64_t skip = adaptation ? 1 + int64_t(in.u8(p + 4)) : 0;
        const int64_t payload = std::max<int64_t>(0, int64_t(kTransportPacket) - 4 - skip);
        if (unitStart) {
            const uint8_t* pes = in.window(p + 4 + skip, 6);
            const bool header = skip < int64_t(kTransportPacket) - 10 && pes[0] == 0 && pes[1] == 0 && pes[2] == 1;
            u.declared = header && (pes[4] | pes[5]) ? 6 + int64_t(pes[4] << 8 | pes[5]) : 0;
            u.payload = 0;
            if (!isPicturePid(pid)) {
                soundUnitStarts(u, header ? in.window(p + 4 + skip, size_t(payload)) : nullptr, size_t(payload));
                soundFramesMet += uint64_t(std::max(1, u.frames));
                if (u.ptsStep > 0 && u.ptsStep < kTicksPerSecond && soundFrameTicks == 0)
                    soundFrameTicks = u.ptsStep / std::max(1, u.frames);
            }
        }
        u.payload += payload;
        u.lastStuffed = adaptation;
        if (u.packets.size() < VideoLimits::kMtsLargestUnitPackets)
            u.packets.push_back(p);
        else
            u.packets.clear();  // too long to hold back: copied as found
    }
    // A picture unit starts at the packet p: it is counted, and the shortest step between
    // the decoding times of consecutive pictures (their presentation times where no
    // decoding time is given) is one picture's time.
    void pictureStarts(int64_t p) {
        ++picturesMet;
        int64_t shown = -1, t = -1;
        if (!stampsAt(p, shown, t))
            return;
        if (lastPictureStamp >= 0) {
            const int64_t step = (t - lastPictureStamp) & kStampMask;
            if (step > 0 && step < kTicksPerSecond && (pictureTicks == 0 || step < pictureTicks))
                pictureTicks = step;
        }
        lastPictureStamp = t;
    }
    // The presentation and decoding times of the unit whose PES header starts in the packet
    // at p (the decoding time is the presentation time where none is given); false where
    // none is told.
    bool stampsAt(int64_t p, int64_t& shown, int64_t& decode) {
        const uint8_t* h = in.window(p, 5);
        const int64_t skip = h[3] & 0x20 ? 1 + int64_t(h[4]) : 0;
        if (skip > int64_t(kTransportPacket) - 4 - 19)
            return false;
        const uint8_t* pes = in.window(p + 4 + skip, 19);
        if (pes[0] != 0 || pes[1] != 0 || pes[2] != 1 || !(pes[7] & 0x80))
            return false;
        shown = stampOf(pes + 9);
        decode = (pes[7] & 0xC0) == 0xC0 ? stampOf(pes + 14) : shown;
        return true;
    }
    // A unit the rebuild keeps starts at p: the first one of its stream is where what
    // survives of the stream begins, for the count of a lost head.
    void unitStarts(uint16_t pid, UnitTrack& u, int64_t p) {
        int64_t shown = -1, decode = -1;
        if (!stampsAt(p, shown, decode))
            return;
        u.lastDecode = decode;
        if (u.packetsBeforeKept >= 0)
            return;
        u.packetsBeforeKept = u.packetsMet - 1;
        u.droppedBeforeKept = isPicturePid(pid) ? droppedPictures : droppedSoundFrames;
        u.keptShown = shown;
        u.keptDecode = decode;
        if (isPicturePid(pid))
            return;
        const uint8_t* h = in.window(p, kTransportPacket);
        const size_t at = payloadStart(h);
        const size_t es = at + 9 <= kTransportPacket ? at + 9 + size_t(h[at + 8]) : kTransportPacket;
        if (es < kTransportPacket)
            u.frameTicks = codedFrameTicks(h + es, kTransportPacket - es);
    }

    // A sound unit starts with the PES header at pes (null when there is none): the units
    // a hole swallowed between its time stamp and the last one's are counted, and the
    // frames this one declares are learnt.
    void soundUnitStarts(UnitTrack& u, const uint8_t* pes, size_t length) {
        int64_t pts = -1;
        if (pes && length >= 14 && (pes[7] & 0x80))
            pts = int64_t(pes[9] >> 1 & 7) << 30 | int64_t(pes[10]) << 22 | int64_t(pes[11] >> 1) << 15 |
                  int64_t(pes[12]) << 7 | int64_t(pes[13] >> 1);
        if (pts >= 0 && u.lastPts >= 0) {
            const int64_t step = (pts - u.lastPts) & ((int64_t(1) << 33) - 1);
            if (!u.holeSince) {
                u.ptsStep = step;
            } else if (u.ptsStep > 0) {
                const int64_t missing = (step + u.ptsStep / 2) / u.ptsStep - 1;
                if (missing > 0 && missing < (1 << 20)) {
                    droppedSoundFrames += uint64_t(missing) * uint64_t(std::max(1, u.frames));
                    soundFramesMet += uint64_t(missing) * uint64_t(std::max(1, u.frames));
                }
            }
        }
        u.lastPts = pts;
        u.holeSince = false;
        u.frames = 0;
        const size_t es = pes && length >= 9 ? 9 + size_t(pes[8]) : length;
        const size_t frame = es + 6 <= length ? ac3FrameLength(pes + es) : 0;
        if (frame && u.declared > int64_t(es))
            u.frames = int((size_t(u.declared) - es + frame - 1) / frame);
    }

    // Keeps the whole AC-3 or ADTS frames (or LPCM samples) that lead the first n packets of a sound unit: the
    // packets that hold them stay, the last one ending with the last whole frame and the
    // PES header declaring what is left. Returns the packets kept and sets frames.
    size_t keepWholeFrames(const UnitTrack& u, size_t n, int& frames) {
        frames = 0;
        if (n == 0 || n > VideoLimits::kMtsLargestSoundUnitPackets)
            return 0;
        std::vector<uint8_t> data;
        std::vector<size_t> starts;  // where each packet's payload begins in data
        for (size_t i = 0; i < n; ++i) {
            const uint8_t* h = in.window(u.packets[i], kTransportPacket);
            starts.push_back(data.size());
            data.insert(data.end(), h + payloadStart(h), h + kTransportPacket);
        }
        if (data.size() < 9 || data[0] != 0 || data[1] != 0 || data[2] != 1)
            return 0;
        size_t end = 9 + size_t(data[8]);
        for (size_t size = 0; end + 7 <= data.size() && (size = wholeFrameAt(data, end)) != 0; end += size)
            ++frames;
        const size_t lpcm = frames == 0 ? wholeLpcmBytes(data) : 0;
        if (lpcm) {
            end += 4 + lpcm;
            frames = 1;
        }
        if (frames == 0)
            return 0;
        const size_t kept = size_t(std::upper_bound(starts.begin(), starts.end(), end - 1) - starts.begin());
        const size_t last = kept - 1, lastBytes = end - starts[last];
        uint8_t* t = rewrite(u.packets[last]) + extra;
        if (lastBytes < kTransportPacket - payloadStart(t)) {
            // Stuffing in the adaptation field fills what the broken frames held.
            std::vector<uint8_t> field;
            if (t[3] & 0x20)
                field.assign(t + 5, t + 5 + std::min<size_t>(t[4], kTransportPacket - 5));
            const size_t fieldLength = kTransportPacket - 5 - lastBytes;
            if (fieldLength > 0 && field.empty())
                field.push_back(0x00);  // no flags
            field.resize(fieldLength, 0xFF);
            t[3] |= 0x30;
            t[4] = uint8_t(fieldLength);
            std::copy(field.begin(), field.end(), t + 5);
            std::copy(data.begin() + std::ptrdiff_t(starts[last]), data.begin() + std::ptrdiff_t(end), t + 5 + fieldLength);
        }
        uint8_t* first = rewrite(u.packets[0]) + extra;
        uint8_t* pes = first + payloadStart(first);
        if (pes + 6 <= first + kTransportPacket && (pes[4] | pes[5])) {
            pes[4] = uint8_t((end - 6) >> 8);
            pes[5] = uint8_t(end - 6);
        }
        uint8_t* lpcmHeader = pes + 9 + (pes + 9 <= first + kTransportPacket ? pes[8] : 0);
        if (lpcm && lpcmHeader + 2 <= first + kTransportPacket) {
            lpcmHeader[0] = uint8_t(lpcm >> 8);
            lpcmHeader[1] = uint8_t(lpcm);
        }
        return kept;
    }
    // The length of the whole AC-3 or ADTS frame at `at` in data, or 0. An AC-3 frame proves
    // itself by its CRC; an ADTS frame before the damage by its sync and the length it states.
    static size_t wholeFrameAt(const std::vector<uint8_t>& data, size_t at) {
        const uint8_t* h = &data[at];
        const size_t left = data.size() - at;
        if (const size_t size = ac3FrameLength(h))
            return size <= left && ac3Crc16(h + 2, size - 2) == 0 ? size : 0;
        if (h[0] != 0xFF || (h[1] & 0xF6) != 0xF0)
            return 0;
        const size_t size = size_t(h[3] & 3) << 11 | size_t(h[4]) << 3 | size_t(h[5] >> 5);
        return size >= 7 && size <= left ? size : 0;
    }
    // Of a Blu-ray LPCM unit (in data from its PES header on), the bytes of the whole sample
    // frames data holds; 0 when the unit is no such unit. Its 4-byte header states the
    // size the PES length declares; a frame holds every channel (an even number of them
    // stored) of 2 bytes, or 3 beyond 16 bits.
    static size_t wholeLpcmBytes(const std::vector<uint8_t>& data) {
        static constexpr int kChannels[16] = {0, 1, 0, 2, 3, 3, 4, 4, 5, 6, 7, 8};
        const size_t es = 9 + size_t(data[8]);
        if (data[3] != 0xBD || es + 4 > data.size())
            return 0;
        const size_t declared = 6 + size_t(data[4] << 8 | data[5]);
        const int channels = kChannels[data[es + 2] >> 4], rate = data[es + 2] & 0x0F, bits = data[es + 3] >> 6;
        if (declared != es + 4 + size_t(data[es] << 8 | data[es + 1]) || channels == 0 ||
            (rate != 1 && rate != 4 && rate != 5) || bits == 0)
            return 0;
        const size_t frame = size_t((channels + 1) & ~1) * (bits == 1 ? 2 : 3);
        const size_t held = std::min(data.size(), declared) - es - 4;
        return held / frame * frame;
    }
    uint8_t* rewrite(int64_t p) {
        auto it = rewritten.find(p);
        if (it == rewritten.end()) {
            it = rewritten.emplace(p, std::array<uint8_t, kMtsPacketSize>{}).first;
            std::memcpy(it->second.data(), in.window(p - extra, size_t(outSize)), size_t(outSize));
        }
        return it->second.data();
    }

    void dropPacket(uint16_t pid, int64_t p) {
        dropped.push_back(p);
        (isPicturePid(pid) ? droppedPictureBytes : droppedSoundBytes) += uint64_t(stride);
    }
    // A unit the damage or the file's cut end goes through is dropped and counted: a cut file
    // lost what followed, however little of it is left. Of a sound unit, the whole frames
    // before the damage or the cut stay.
    void finishUnit(uint16_t pid, UnitTrack& u, bool cutByEnd = false) {
        if ((u.damaged || cutByEnd) && !u.packets.empty()) {
            const bool picture = isPicturePid(pid);
            int keptFrames = 0;
            const size_t kept = picture ? 0
                                        : keepWholeFrames(u, u.damaged ? std::min(u.wholePackets, u.packets.size())
                                                                       : u.packets.size(),
                                                          keptFrames);
            if (picture)
                ++droppedPictures;
            else
                droppedSoundFrames += uint64_t(u.frames > 0 ? std::max(0, u.frames - keptFrames) : 1);
            for (size_t i = kept; i < u.packets.size(); ++i)
                dropPacket(pid, u.packets[i]);
        }
        u.packets.clear();
    }
    void findDamagedUnits(int64_t from, int64_t size, bool skipTables) {
        walk(from, size, skipTables, [this](int64_t p, MtsPacketKind kind, bool afterDamage) {
            // Damage can take any stream's packets, sixteen at a time too, which the
            // continuity counters do not show: every unit in progress is cut, but for one
            // whose PES header's length was met before the damage.
            if (afterDamage)
                for (auto& entry : units) {
                    entry.second.holeSince = true;
                    if (!entry.second.wholeByLength())
                        entry.second.markDamaged();
                }
            if (isMedia(kind))
                track(p);
        });
        // The last unit of each stream may run on past the file's end, even one that ends
        // where a packet ends: only its PES length or its stuffing says it is whole.
        for (auto& [pid, u] : units) {
            torn = torn || (!u.packets.empty() && !u.wholeAtEnd());
            finishUnit(pid, u, !u.wholeAtEnd());
        }
        std::sort(dropped.begin(), dropped.end());
        damageBytes = 0;  // counted again by the copying walk
        countLostHead(size);
    }

    // A file whose head was lost (bytes ahead of its first packet, every stream met inside):
    // its clock starts anywhere, so no time stamp tells what the head held. The pictures and
    // the sound of one recording start together, and the lost bytes held both: the gap
    // between the first kept picture's time and the first kept sound's is the difference of
    // what each lost, and the packets each spends a tick, as the kept part shows, tell the
    // rest. The pictures' cost varies from scene to scene: a head that cost more held less
    // time, so the count is the least it held with the pictures' pace half again the kept
    // part's, and is told as such.
    void countLostHead(int64_t size) {
        const int64_t lead = gridStart - extra;
        if (lead < stride || pictureTicks <= 0)
            return;
        UnitTrack* pictures = nullptr;
        UnitTrack* sound = nullptr;
        int64_t media = 0;
        for (auto& [pid, u] : units) {
            media += u.packetsMet;
            if (u.packetsBeforeKept < 0 || u.packetsMet <= u.packetsBeforeKept ||
                stampDistance(u.keptDecode, u.lastDecode) <= 0)
                continue;
            UnitTrack*& first = isPicturePid(pid) ? pictures : sound;
            if (!first)
                first = &u;
        }
        if (!pictures || !sound || sound->frameTicks <= 0 || sound->ptsStep <= 0)
            return;
        const auto enteredWhole = [](const UnitTrack& u) { return u.firstCounter == 0 && u.packetsBeforeKept == 0; };
        if (enteredWhole(*pictures) && enteredWhole(*sound))
            return;  // leading bytes of another kind: the recording starts with the packets
        // Packets a tick over the kept part, from the first kept unit to the last one's end.
        const auto pace = [](const UnitTrack& u, double lastTicks) {
            return double(u.packetsMet - u.packetsBeforeKept) /
                   (double(stampDistance(u.keptDecode, u.lastDecode)) + lastTicks);
        };
        constexpr double kDearerHead = 1.5;
        const double picturePace = pace(*pictures, double(pictureTicks)) * kDearerHead;
        const double soundPace = pace(*sound, double(sound->ptsStep));
        // The lost bytes held the other streams' packets too, as the kept part does.
        const double mediaShare =
            std::min(1.0, double(media) * double(stride) / double(std::max<int64_t>(1, size - gridStart)));
        const double lostPackets = double(lead) / double(stride) * mediaShare + double(pictures->packetsBeforeKept) +
                                   double(sound->packetsBeforeKept);
        // lostPackets = picturePace * (soundTicks + gap) + soundPace * soundTicks
        const double gap = double(stampDistance(sound->keptDecode, pictures->keptDecode));
        const double soundTicks = std::max({0.0, -gap, (lostPackets - picturePace * gap) / (picturePace + soundPace)});
        const double pictureTicksLost = double(stampDistance(sound->keptDecode, pictures->keptShown)) + soundTicks;
        const double most = double(VideoLimits::kMostSamples);
        const auto count = [most](double ticks, double each) {
            return uint64_t(std::min(std::floor(std::max(0.0, ticks) / each + 1e-6), most));
        };
        // What the walk counted before the first kept unit lies in the head this counts.
        const auto add = [](uint64_t lost, uint64_t counted, uint64_t& dropped, uint64_t& met) {
            const uint64_t more = lost > counted ? lost - counted : 0;
            dropped += more;
            met += more;
        };
        add(count(pictureTicksLost, double(pictureTicks)), pictures->droppedBeforeKept, droppedPictures, picturesMet);
        add(count(soundTicks, sound->frameTicks), sound->droppedBeforeKept, droppedSoundFrames, soundFramesMet);
        headUntold = true;
    }
    bool isDropped(int64_t p) {
        while (nextDropped < dropped.size() && dropped[nextDropped] < p)
            ++nextDropped;
        return nextDropped < dropped.size() && dropped[nextDropped] == p;
    }

    void put(const uint8_t* packet) {
        out.write(packet, size_t(outSize));
        written += outSize;
    }
    // A fixed table packet, without the arrival time where the file's packets have none.
    void putTable(const uint8_t* packet) { put(packet + (int64_t(kMtsPacketSize) - outSize)); }
    void copyPacketAt(int64_t p) {
        const auto it = rewritten.find(p);
        put(it != rewritten.end() ? it->second.data() : in.window(p - extra, size_t(outSize)));
    }

    void copyIntact(int64_t size) {
        findDamagedUnits(extra, size, false);
        walk(extra, size, false, [this](int64_t p, MtsPacketKind kind, bool afterDamage) {
            // The packet is copied from where it was found, so a hole in the middle of
            // the file costs only the packets in the hole, not the file's tail.
            const bool drop = isMedia(kind) && isDropped(p);
            if (drop || afterDamage)
                t.noteOutputByte(written);
            if (drop)
                return;
            const uint8_t* h = in.window(p, 4);
            if (kind == MtsPacketKind::Table && program.known && pidOf(h) == program.pmtPid && (h[1] & 0x40)) {
                std::array<uint8_t, kMtsPacketSize> table{};
                std::memcpy(table.data(), in.window(p - extra, size_t(outSize)), size_t(outSize));
                nameSoundIn(table.data(), size_t(outSize));
                put(table.data());
                return;
            }
            copyPacketAt(p);
            if (isMedia(kind))
                ++mediaPackets;
        });
    }

    // Gives the PMT in the packets of buf (`bytes` long, as written) the stream types
    // program.soundTypes holds, its CRC made again. The section's bytes are changed where
    // they stand, so a table spread over several packets keeps its layout; one cut short
    // is left as it is.
    void nameSoundIn(uint8_t* buf, size_t bytes) {
        if (program.soundTypes.empty())
            return;
        std::vector<size_t> at;  // where each byte of the section stands in buf
        for (size_t k = 0; k + size_t(outSize) <= bytes; k += size_t(outSize)) {
            const uint8_t* h = buf + k + size_t(extra);
            if (pidOf(h) != program.pmtPid || !(h[3] & 0x10))
                continue;
            size_t from = payloadStart(h);
            if (at.empty() && (h[1] & 0x40) && from < kTransportPacket)
                from += 1 + size_t(h[from]);  // the pointer field
            for (size_t b = from; b < kTransportPacket; ++b)
                at.push_back(k + size_t(extra) + b);
        }
        const auto byte = [&](size_t i) -> uint8_t& { return buf[at[i]]; };
        if (at.size() < 16 || byte(0) != 0x02)
            return;
        const size_t length = 3 + size_t((byte(1) & 0x0F) << 8 | byte(2));
        if (length < 16 || length > at.size())
            return;
        for (size_t i = 12 + size_t((byte(10) & 0x0F) << 8 | byte(11)); i + 5 <= length - 4;) {
            const auto named = program.soundTypes.find(uint16_t((byte(i + 1) & 0x1F) << 8 | byte(i + 2)));
            if (named != program.soundTypes.end())
                byte(i) = named->second;
            i += 5 + size_t((byte(i + 3) & 0x0F) << 8 | byte(i + 4));
        }
        std::vector<uint8_t> section(length - 4);
        for (size_t i = 0; i < section.size(); ++i)
            section[i] = byte(i);
        const uint32_t crc = mpegCrc32(section.data(), section.size());
        for (size_t b = 0; b < 4; ++b)
            byte(length - 4 + b) = uint8_t(crc >> (24 - 8 * b));
    }

    void writeTables(bool withSit) {
        if (program.known) {
            // The file's own tables: they name every track it carries. They stand at the
            // file's start, far behind the copy: read there once, not at every insert.
            if (tables.empty()) {
                for (int64_t p : program.tablePackets) {
                    const auto it = rewritten.find(p);
                    const uint8_t* b = it != rewritten.end() ? it->second.data() : in.window(p - extra, size_t(outSize));
                    tables.insert(tables.end(), b, b + outSize);
                }
                nameSoundIn(tables.data(), tables.size());
            }
            for (size_t k = 0; k + size_t(outSize) <= tables.size(); k += size_t(outSize))
                put(tables.data() + k);
            return;
        }
        putTable(kMtsPatPacket);
        putTable(pmtPacket.data());
        if (withSit)
            putTable(kMtsSitPacket);
        putTable(kMtsPcrPacket);
    }

    void rebuild(int64_t size) {
        writeTables(true);
        findDamagedUnits(extra, size, true);
        walk(extra, size, true, [this](int64_t p, MtsPacketKind kind, bool afterDamage) {
            if (afterDamage || (kind != MtsPacketKind::Table && isDropped(p)))
                t.noteOutputByte(written);
            // The tables found are written at regular places instead; a clock of its own
            // PID stays where it stands, as it times the packets around it.
            if (kind == MtsPacketKind::Table) {
                const uint16_t pid = pidOf(in.window(p, 4));
                if (program.known && pid == program.pcrPid && pid != 0 && pid != program.pmtPid && pid != kSitPid)
                    copyPacketAt(p);
                return;
            }
            if (isDropped(p))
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
    job.learnGrid(size);
    // Where a camera file's PCR packet stands: the sync byte of the fourth packet.
    const int64_t intactPcrPos = job.extra + 3 * job.stride;
    const bool intact = std::memcmp(t.damagedFile.window(job.extra, 3), kPatStart, 3) == 0 &&
                        std::memcmp(t.damagedFile.window(intactPcrPos, 4), kPcrHeader, 4) == 0;
    job.learnProgram(size);
    if (!job.program.known)
        job.fitPmtToSound(size);
    if (intact)
        job.copyIntact(size);
    else
        job.rebuild(size);

    const bool written = job.out.close();
    const bool success = written && job.mediaPackets > 0 && !stopFlag;
    // Only tables, or nothing: no video to give back, so no file either. Nor when the copy
    // is the file itself, byte for byte: it mended nothing.
    const bool sameAsInput = !stopFlag && success && OutputSameAsInput(t.damagedFile, outputPath);
    if (!stopFlag && (job.mediaPackets == 0 || sameAsInput)) {
        if (sameAsInput)
            t.notRepaired = NotRepairedWhy::NoBetterThanInput;
        QFile::remove(outputPath);
        return false;
    }
    if (success) {
        repairedVideoPaths.append(outputPath);
        // Damage that no longer says what it held is counted with the pictures, which make
        // up nearly all of a recording.
        t.containerLeftOut = {job.damageBytes + job.droppedPictureBytes, job.droppedSoundBytes, true,
                              job.droppedPictures, job.droppedSoundFrames, job.headUntold};
        t.containerCut = job.torn;
        // What it wrote, so that the loss is told in time without reading the output again.
        MediaCounts held;
        held.pictures = int64_t(job.picturesMet - std::min(job.picturesMet, job.droppedPictures));
        held.soundFrames = int64_t(job.soundFramesMet - std::min(job.soundFramesMet, job.droppedSoundFrames));
        held.pictureSeconds = double(job.pictureTicks) / kTicksPerSecond;
        held.soundFrameSeconds = double(job.soundFrameTicks) / kTicksPerSecond;
        t.containerWritten = held;
    }
    mtsRebuilt = success;
    repairResult = success;
    return success;
}

namespace {

bool mtsRebuildJob(QVideoRepairThread& t, const ContainerJob&) {
    const bool wrote = callHandler(t.handlers.containers.RebuildMts, t);
    return std::exchange(mtsRebuilt, false) || wrote;
}

}  // namespace

// A clip whose only parameter sets lay in the lost head keeps every packet yet shows no
// picture: the picture is checked. Its result goes out even after a stop.
const ContainerRebuild kMtsRebuild = [] {
    ContainerRebuild c;
    c.path = videosuffixes::RepairPath::Mts;
    c.reportsAfterStop = true;
    c.rebuild = mtsRebuildJob;
    return c;
}();
