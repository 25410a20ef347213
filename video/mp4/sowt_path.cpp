// Little-endian PCM beside length-prefixed H.264: the video units are recognised by the
// signatures of the units that start the healthy file's video chunks and by length
// chaining; what lies between two video runs is PCM.
#include "common/byte_reader.h"
#include "video/engine/video_limits.h"
#include "video/engine/work_file_names.h"
#include "common/iso_box.h"
#include "common/iso_step_over.h"
#include "common/output_file.h"
#include "video/mp4/stream_path.h"
#include "video/engine/video_repair_thread.h"
#include "video/engine/nal_bits.h"
#include "video/mp4/pcm_paths.h"
#include "video/mp4/sample_walk.h"
#include "video/mp4/scan_log.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <unordered_map>
#include <vector>

namespace {

bool isNalHeader(uint8_t b) {
    switch (b) {
    case 0x01: case 0x06: case 0x21: case 0x25: case 0x27:
    case 0x28: case 0x41: case 0x61: case 0x65: case 0x68: return true;
    default: return false;
    }
}

bool isDelimiterField(const uint8_t* b) { return std::memcmp(b, "\0\0\0\x02\x09", 5) == 0; }

// Whether a slice header (the 4 bytes after its unit header) says I or SI: its first
// macroblock and its type, two Exp-Golomb numbers.
bool isIntraSlice(const uint8_t* b) {
    nalbits::Bits bits(b, 4);
    bits.ue();  // first macroblock
    const uint32_t type = bits.ue();
    return bits.ok() && (type % 5 == 2 || type % 5 == 4);
}

// A length field and NAL header at pos (a delimiter, or a plausible slice, SEI or
// parameter set).
bool looksLikeUnitAt(ByteReader& f, uint64_t pos) {
    const uint8_t* b = f.window(int64_t(pos), 5);
    return isDelimiterField(b) || (b[0] == 0 && isNalHeader(b[4]));
}

// A unit whose payload begins at p (its length field at p - 4).
bool unitStartsAt(ByteReader& f, uint64_t p) { return p >= 4 && looksLikeUnitAt(f, p - 4); }

bool typeIs(ByteReader& f, uint64_t pos, const char* cc) { return f.fourccAt(int64_t(pos), cc); }

bool isSkippedAtom(ByteReader& f, uint64_t pos) { return IsScanSkippedBox(f.window(int64_t(pos), 4)); }

// Step over an atom whose type field is at pos.
uint64_t atomStep(ByteReader& f, uint64_t typePos) { return boxScanStep(f, int64_t(typePos)); }

using Record = std::array<uint8_t, 4>;

// The distinct signatures, with an index from their first three bytes (all the scan
// compares) to the records that carry them, in table order.
struct SignatureIndex {
    std::vector<Record> records;
    std::unordered_map<uint32_t, std::vector<size_t>> byKey;

    static uint32_t key(const uint8_t* b) { return uint32_t(b[0]) << 16 | uint32_t(b[1]) << 8 | b[2]; }

    void load(const QString& path) {
        ByteReader in;
        if (!QFileInfo(path).isFile() || !in.open(path))
            return;
        const size_t count = std::min<size_t>(size_t(in.size() / 4), VideoLimits::kSowtMostRecords);
        records.resize(count);
        for (size_t i = 0; i < count; ++i) {
            std::memcpy(records[i].data(), in.window(int64_t(i * 4), 4), 4);
            byKey[key(records[i].data())].push_back(i);
        }
    }
    bool matches(size_t index, const uint8_t* b) const {
        return index < records.size() && std::memcmp(records[index].data(), b, 3) == 0;
    }
    // The first record at or after cursor whose first three bytes are b's, or npos.
    size_t firstFrom(size_t cursor, const uint8_t* b) const {
        const auto it = byKey.find(key(b));
        if (it == byKey.end())
            return npos;
        const auto at = std::lower_bound(it->second.begin(), it->second.end(), cursor);
        return at == it->second.end() ? npos : *at;
    }
    static constexpr size_t npos = size_t(-1);
};

struct SowtScan {
    QVideoRepairThread& t;
    ByteReader& f;
    const SignatureIndex& table;
    const std::vector<uint64_t>& soundChunkLengths;
    uint64_t end = 0;
    size_t cursor = 0;
    bool videoLogged = false;
    bool unitTaken = false;  // a unit was met, whether or not its picture was kept
    // The picture in progress: its units, back to back.
    uint64_t pendingOffset = 0;
    uint64_t pendingSize = 0;  // 0: no picture pending
    bool pendingHasSlice = false;
    bool pendingKey = false;
    bool pendingBroken = false;
    // A picture was lost or broken: those after it refer to it up to the next key picture.
    bool waitForKey = true;

    void writeVideo(uint64_t offset, uint64_t size) {
        writeFrameLine(t.logHandle, LogLineKind::Video, offset, size);
        videoLogged = true;
    }
    // A picture whose bytes were zeroed, and every picture after it up to the next key
    // picture, would decode only as errors: they are left out.
    void writePending() {
        if (pendingSize) {
            waitForKey = pendingBroken || (waitForKey && !pendingKey);
            if (!waitForKey)
                writeVideo(pendingOffset, pendingSize);
        }
        pendingSize = 0;
        pendingHasSlice = pendingKey = pendingBroken = false;
    }
    void reportProgress() { t.reportProgress(static_cast<unsigned long>(std::min(t.scanPos, end) * 100 / end)); }

    // The unit whose payload starts at p is followed by another unit, or by one sound
    // chunk of a length the healthy file has: where a recorder writes a picture of one
    // unit between two sound chunks, no unit follows it directly. After that chunk comes
    // a unit, the box after the media data, or the end of the file or zeros where the
    // damage took what followed.
    bool unitEndsWell(uint64_t p) {
        const uint64_t next = p + f.u32be(int64_t(p) - 4);
        if (unitStartsAt(f, next + 4))
            return true;
        return next <= end && std::any_of(soundChunkLengths.begin(), soundChunkLengths.end(), [&](uint64_t length) {
                   const uint64_t after = next + length;
                   const uint8_t* b = f.window(int64_t(after), 8);
                   return after >= end || looksLikeUnitAt(f, after) || std::memcmp(b, "\0\0\0\0\0\0\0\0", 8) == 0 ||
                          std::memcmp(b + 4, "moov", 4) == 0 || IsWalkedOverBox(b + 4);
               });
    }

    // A unit whose payload starts at p goes on from the one before it: it ends inside the
    // file and, where the healthy file's sound chunk lengths are known, is followed as a
    // unit is, or by zeros (a filler, a metadata block or a hole). Sound whose first bytes
    // look like a length field and a unit header ends the run.
    bool continues(uint64_t p) {
        if (!unitStartsAt(f, p))
            return false;
        const uint64_t next = p + f.u32be(int64_t(p) - 4);
        return next <= end && (soundChunkLengths.empty() || unitEndsWell(p) ||
                               std::memcmp(f.window(int64_t(next), 4), "\0\0\0\0", 4) == 0);
    }

    // The unit whose payload starts at p joins the picture in progress, or starts the
    // next one; scanPos moves past it.
    void takeUnit(uint64_t p) {
        const uint32_t length = f.u32be(int64_t(p) - 4);
        const uint8_t* b = f.window(int64_t(p), 2);
        const int type = b[0] & 0x1F;
        const bool slice = type >= 1 && type <= 5;
        // A slice that starts at the first macroblock, or a unit that goes before slices,
        // opens a picture once the one in progress holds a slice.
        const bool opens = slice ? (b[1] & 0x80) != 0 : (type >= 6 && type <= 9);
        if (pendingSize && ((pendingHasSlice && opens) || pendingOffset + pendingSize != p - 4))
            writePending();
        if (!pendingSize)
            pendingOffset = p - 4;
        pendingSize += uint64_t(length) + 4;
        pendingHasSlice = pendingHasSlice || slice;
        pendingKey = pendingKey || type == 5 || (slice && isIntraSlice(f.window(int64_t(p) + 1, 4)));
        // A unit that runs past the end of the file is as broken as one with zeroed bytes.
        pendingBroken = pendingBroken || p + length > end || samplewalk::zeroedBytes(f, p, p + length) > 0;
        unitTaken = true;
        t.scanPos = p + length + 4;
    }
    bool findFirstUnit(bool audMode) {
        const uint64_t limit = std::min(end, VideoLimits::kSowtFirstUnitSearch);
        for (uint64_t p = audMode ? 0 : 4; p < limit; ++p) {
            if ((p & 0xFFFF) == 0 && stopFlag)
                return false;
            const uint8_t* b = f.window(int64_t(p), 5);
            if (audMode) {
                if (isDelimiterField(b)) {
                    t.scanPos = p + 4;
                    return true;
                }
                continue;
            }
            const size_t index = table.firstFrom(0, b);
            if (index == SignatureIndex::npos)
                continue;
            if (unitEndsWell(p)) {
                t.scanPos = p;
                cursor = index;
                return true;
            }
        }
        return false;
    }

    void videoRun() {
        const uint64_t first = t.scanPos;
        takeUnit(first);
        while (!stopFlag && continues(t.scanPos)) {
            reportProgress();
            takeUnit(t.scanPos);
        }
        const uint8_t* b = f.window(int64_t(t.scanPos), 4);
        const bool free = std::memcmp(b, "free", 4) == 0;
        const bool zeros = std::memcmp(b, "\0\0\0\0", 4) == 0;
        writePending();
        if (zeros)
            zeroRun();
        else if (!free)
            // The first byte after the run; a damaged length of 0 would lead back to
            // where the run began, so the scan moves on by at least a byte.
            t.scanPos = std::max(t.scanPos - 4, first + 1);
    }

    void writePcm(uint64_t start, uint64_t unitPayload) {
        // Zeros that run over a sound chunk's bounds took what stood around them too.
        const uint64_t length = unitPayload - 4 - start;
        if (std::find(soundChunkLengths.begin(), soundChunkLengths.end(), length) == soundChunkLengths.end() &&
            samplewalk::zeroedBytes(f, start, unitPayload - 4) > 0)
            waitForKey = true;
        if (videoLogged && unitPayload - start > 100)
            writeFrameLine(t.logHandle, LogLineKind::Audio, start, unitPayload - 4 - start);
    }

    void pcmRun() {
        const uint64_t start = t.scanPos;
        while (t.scanPos <= end) {
            if (stopFlag)
                return;
            const uint64_t p = t.scanPos;
            const uint8_t* b = f.window(int64_t(p), 4);
            const bool firstMatches = table.matches(cursor, b);
            // A filler, or the moov after the media data, ends the sound before it.
            if (!firstMatches && (std::memcmp(b, "free", 4) == 0 || std::memcmp(b, "moov", 4) == 0)) {
                writePcm(start, p);
                t.scanPos = p + atomStep(f, p);
                return;
            }
            const size_t index = firstMatches ? cursor : table.firstFrom(cursor + 1, b);
            if (index == SignatureIndex::npos) {
                cursor = 0;
                t.scanPos += 2;
                continue;
            }
            if (p >= 4 && unitEndsWell(p)) {
                writePcm(start, p);
                cursor = index;
                return;
            }
            t.scanPos += 1;
        }
        // The sound ran to the end of a cut file.
        if (!stopFlag && start < end)
            writePcm(start, end + 4);
    }

    void zeroRun() {
        const uint64_t start = t.scanPos;
        uint64_t count = 0;
        while (t.scanPos < end && !stopFlag) {
            const uint8_t* b = f.window(int64_t(t.scanPos), 8);
            if (isDelimiterField(b) || (b[0] == 0 && isNalHeader(b[4]))) {
                waitForKey = waitForKey || count >= 16;  // a hole, not a filler
                writeFrameLine(t.logHandle, LogLineKind::Zero, start, count);
                return;
            }
            if (std::memcmp(b, "\0\0\0\0", 4) == 0) {
                ++count;
                ++t.scanPos;
                continue;
            }
            const uint8_t* next = f.window(int64_t(t.scanPos) + 2, 8);
            if (std::memcmp(next, "\x00\x1C\x01\x00", 4) == 0 || std::memcmp(next, "\x00\x08\x01\x00", 4) == 0 ||
                std::memcmp(next, "\0\0\0\xB8kkad", 8) == 0) {
                writeFrameLine(t.logHandle, LogLineKind::Zero, start, count + 2);
                t.scanPos += 2;
            } else if (std::memcmp(next, "\x00\x80\x00\x00" "clur", 8) == 0) {
                t.scanPos += 10;
            } else {
                writeFrameLine(t.logHandle, LogLineKind::Zero, start, count + 3);
                t.scanPos += 3;
            }
            return;
        }
    }

    // Before the first video line: look for the next length field and NAL header (or a
    // "free" atom). At a length field, any signature at its payload resumes the video;
    // otherwise the search goes on from the next byte, so the scan always moves.
    void resync() {
        for (uint64_t steps = 0; steps < VideoLimits::kSowtResyncSteps && t.scanPos < end; ++steps, ++t.scanPos) {
            if ((steps & 0xFFF) == 0 && stopFlag)
                return;
            if (typeIs(f, t.scanPos, "free")) {
                writePending();
                t.scanPos += atomStep(f, t.scanPos);
                pcmRun();
                return;
            }
            if (!looksLikeUnitAt(f, t.scanPos))
                continue;
            const size_t index = table.firstFrom(0, f.window(int64_t(t.scanPos) + 4, 3));
            if (index != SignatureIndex::npos) {
                t.scanPos += 4;
                cursor = index;
                return;
            }
        }
    }

    void run() {
        while (t.scanPos < end && !stopFlag) {
            if (isSkippedAtom(f, t.scanPos)) {
                t.scanPos += atomStep(f, t.scanPos);
                continue;
            }
            if (table.matches(cursor, f.window(int64_t(t.scanPos), 3)))
                videoRun();
            else if (unitTaken)
                pcmRun();
            else
                resync();
        }
    }
};

// The units that start the video chunks of a healthy file, and all units of its first
// two chunks, as 4-byte signatures. False when normal mode meets a chunk that does not
// start with a length field (the file's own table does not describe its data).
bool learnChunk(ByteReader& s, uint64_t offset, int index, bool advance, OutputFile& list) {
    if (offset == 0)
        return true;
    if (!advance && s.u8(int64_t(offset)) != 0)
        return false;
    if (looksLikeUnitAt(s, offset))
        list.write(s.window(int64_t(offset) + 4, 4), 4);
    if (index > 2)
        return true;
    for (uint64_t u = offset; u < uint64_t(s.size()) && !stopFlag;) {
        const uint32_t length = s.u32be(int64_t(u));
        if (length == 0)
            break;
        list.write(s.window(int64_t(u) + 4, 4), 4);
        const uint64_t next = u + 4 + length;
        if (!looksLikeUnitAt(s, next))
            break;
        u = next;
    }
    return true;
}

// The chunk offsets of a healthy file's tracks, by kind of track (video, sound, any
// other), as far as a table's entries lie inside the file; each track's first table.
struct ChunkStarts {
    std::array<std::vector<uint64_t>, 3> byKind;
    std::vector<uint64_t> dataEnds;  // where the media data may end: a moov, the end of the file

    // The table whose type field is at q, when it is one; false otherwise.
    bool read(ByteReader& s, uint64_t q, PcmTrackKind kind) {
        const bool co64 = s.fourccAt(int64_t(q), "co64");
        if (!co64 && !s.fourccAt(int64_t(q), "stco"))
            return false;
        std::vector<uint64_t>& into =
            byKind[kind == PcmTrackKind::Video ? 0 : kind == PcmTrackKind::Sound ? 1 : 2];
        const uint64_t entrySize = co64 ? 8 : 4;
        const uint64_t room = uint64_t(s.remaining(int64_t(q) + 12)) / entrySize;
        const uint64_t count = std::min<uint64_t>(s.u32be(int64_t(q) + 8), room);
        const size_t taken = size_t(std::min<uint64_t>(count, VideoLimits::kSowtMostChunks));
        for (size_t k = 0; k < taken; ++k) {
            const int64_t at = int64_t(q + 12 + k * entrySize);
            into.push_back(co64 ? s.u64be(at) : s.u32be(at));
        }
        return true;
    }

    // The lengths of the sound chunks, each up to the next chunk of any track, most
    // common first: what lies between two pictures where a recorder interleaves finely.
    std::vector<uint64_t> soundChunkLengths() const {
        constexpr size_t kLengthsKept = 4;
        std::vector<uint64_t> all;
        for (const std::vector<uint64_t>& offsets : byKind)
            all.insert(all.end(), offsets.begin(), offsets.end());
        all.insert(all.end(), dataEnds.begin(), dataEnds.end());
        std::sort(all.begin(), all.end());
        std::map<uint64_t, size_t> seen;
        for (const uint64_t offset : byKind[1]) {
            const auto next = std::upper_bound(all.begin(), all.end(), offset);
            if (next != all.end())
                ++seen[*next - offset];
        }
        std::vector<std::pair<size_t, uint64_t>> byCount;
        for (const auto& [length, count] : seen)
            byCount.push_back({count, length});
        std::sort(byCount.begin(), byCount.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        std::vector<uint64_t> lengths;
        for (size_t k = 0; k < byCount.size() && k < kLengthsKept; ++k)
            lengths.push_back(byCount[k].second);
        return lengths;
    }
};

}  // namespace

bool IsWalkedOverBox(const uint8_t* type, bool thumSkipped) {
    return isBoxTypeIn(kMoovSearchSteppedOver, type) || isBoxTypeIn(kMoovSearchFillers, type) ||
           (thumSkipped && std::memcmp(type, "thum", 4) == 0);
}

bool IsScanSkippedBox(const uint8_t* type) { return isBoxTypeIn(kFrameScanSteppedOver, type); }

uint64_t FindMediaHeader(ByteReader& f, uint64_t from, uint64_t end, PcmTrackKind* kind) {
    for (uint64_t h = from; h < end && !stopFlag; ++h) {
        const uint8_t* m = f.window(int64_t(h), 4);
        if (m[1] != 'm' || m[2] != 'h' || m[3] != 'd')
            continue;
        switch (m[0]) {
        case 'v': *kind = PcmTrackKind::Video; return h;
        case 's': *kind = PcmTrackKind::Sound; return h;
        case 'n': *kind = PcmTrackKind::Null; return h;
        case 'g': *kind = PcmTrackKind::Generic; return h;
        default: break;
        }
    }
    return end;
}

bool WalkHealthyMoov(QVideoRepairThread& t, ByteReader& s, bool thumSkipped,
                     const std::function<void(uint64_t, PcmTrackKind&)>& visit) {
    const uint64_t size = uint64_t(s.size());
    bool videoFound = false;
    PcmTrackKind kind = PcmTrackKind::None;
    bool headersLeft = true;  // once a search found no media header, no later one will
    uint64_t pos = 4;
    while (pos < size && !stopFlag) {
        const uint8_t* type = s.window(int64_t(pos), 4);
        if (IsWalkedOverBox(type, thumSkipped) || std::memcmp(type, "mdat", 4) == 0) {
            // A box that runs to the end leaves nothing after it to walk; a wild size ends
            // the walk at the end of the file.
            const IsoBox box = readBoxHeader(s, int64_t(pos) - 4, int64_t(size));
            if (!box.ok() || box.toEnd)
                break;
            pos = uint64_t(box.end) + 4;
            continue;
        }
        if (std::memcmp(type, "moov", 4) != 0)
            break;
        // Position by position to the end of the file; an "mdat" hands back to the
        // top-level walk.
        uint64_t q = pos;
        bool backToTop = false;
        for (; q < size && !stopFlag; ++q) {
            const uint8_t* b = s.window(int64_t(q), 4);
            if (std::memcmp(b, "mdat", 4) == 0) {
                backToTop = true;
                break;
            }
            if (std::memcmp(b, "trak", 4) == 0) {
                PcmTrackKind found = PcmTrackKind::None;
                const uint64_t h = headersLeft ? FindMediaHeader(s, q + 4, size, &found) : size;
                if (h < size) {
                    kind = found;
                    videoFound = videoFound || kind == PcmTrackKind::Video;
                    t.mp4.soundPhase = kind == PcmTrackKind::Sound;
                    q = h + 3;
                }
                headersLeft = headersLeft && h < size;
                continue;
            }
            visit(q, kind);
        }
        if (!backToTop)
            break;
        pos = q;
    }
    return videoFound;
}

bool RepairSowtWithReference(QVideoRepairThread& t, const QString& damagedPath, const QString& samplePath) {
    t.mp4.soundPhase = false;
    outputWritten = false;
    outputFilePath = streamWorkFolder(t) + QLatin1Char('/') + t.fileName;
    pendingOutputPaths.append(outputFilePath);
    const bool advance = advanceRepairMode && !samplePath.isEmpty();
    ByteReader source;  // read-only: neither the sample nor the damaged file is written
    if (!source.open(advance ? samplePath : damagedPath))
        return false;
    scanBudget = source.size();
    streamRoot = workRootPath;
    const QString folder = streamWorkFolder(t);
    const QString listPath = workfiles::in(folder, workfiles::kVideoList);

    bool usable = true;
    bool videoFound = false;
    ChunkStarts chunks;
    {
        OutputFile list(listPath);
        videoFound = WalkHealthyMoov(t, source, true, [&](uint64_t q, PcmTrackKind& kind) {
            if (q >= 4 && source.fourccAt(int64_t(q), "moov"))
                chunks.dataEnds.push_back(q - 4);
            const std::vector<uint64_t>& video = chunks.byKind[0];
            const size_t first = video.size();
            if (kind == PcmTrackKind::None || !usable || !chunks.read(source, q, kind))
                return;
            for (size_t k = first; k < video.size() && usable && !stopFlag; ++k)
                usable = learnChunk(source, video[k], int(std::min<size_t>(k - first + 1, 3)), advance, list);
            kind = PcmTrackKind::None;
        });
    }
    chunks.dataEnds.push_back(uint64_t(source.size()));
    source.close();
    if (!advance && (!videoFound || !usable)) {
        // The damaged file's own moov gives no video chunks to learn from.
        moovProbed = false;
        streamPathFailed = true;
        QFile::remove(listPath);
        return false;
    }
    const QString tablePath = BuildVideoUniqueTable(t, listPath);
    return ScanSamplesWithZeroRuns(t, damagedPath, tablePath, chunks.soundChunkLengths());
}

bool ScanSamplesWithZeroRuns(QVideoRepairThread& t, const QString& damagedPath, const QString& uniqueTablePath,
                             const std::vector<uint64_t>& soundChunkLengths) {
    outputWritten = false;
    SignatureIndex table;
    table.load(uniqueTablePath);
    ByteReader damaged;
    bool videoLogged = false;
    if (damaged.open(damagedPath) && damaged.size() > 0) {
        scanBudget = damaged.size();
        SowtScan scan{t, damaged, table, soundChunkLengths};
        scan.end = uint64_t(damaged.size());
        t.scanPos = 0;
        const bool audMode = !table.records.empty() && table.records[0][0] == 0x09;
        if (!table.records.empty() && scan.findFirstUnit(audMode)) {
            t.setStageRange(100);
            scan.run();
        }
        videoLogged = scan.videoLogged;
    }
    damaged.close();
    const QString folder = QFileInfo(uniqueTablePath).absolutePath();
    QFile::remove(uniqueTablePath);
    QFile::remove(workfiles::in(folder, workfiles::kVideoList));
    return videoLogged && !stopFlag;
}
