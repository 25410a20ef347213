/*
 * Finds the movie box of an MP4 or QuickTime file, reads the tables of its tracks and measures
 * runs of zeros. Positions of boxes are those of the four-byte type field, so the box itself
 * starts four bytes earlier. findMoov steps from box to box first and falls back on a search by
 * name, which rests on findEitherCode. Chunk offsets, listed sample sizes and time entries are
 * counted through boundedCount, so a damaged count cannot lead past its box. The long scans poll
 * the shared stopFlag and end early with a partial result or -1.
 */
#include "video/mp4/sample_walk.h"
#include "video/engine/video_limits.h"

#include "video/engine/media_header.h"
#include "video/engine/video_repair_thread.h"
#include "video/engine/video_state.h"
#include "common/iso_box.h"
#include "common/iso_step_over.h"

#include <QFileInfo>
#include <algorithm>
#include <vector>
#include <cstring>

namespace samplewalk {

namespace {

// The first i below n where the four bytes at w + i equal code, or -1. memchr finds the
// candidates: a search over megabytes of pictures costs a library call per first byte met,
// not a comparison per byte.
int64_t firstIn(const uint8_t* w, int64_t n, const char* code) {
    const uint8_t* p = w;
    const uint8_t* const end = w + n;
    while (p < end) {
        p = static_cast<const uint8_t*>(std::memchr(p, static_cast<unsigned char>(code[0]), size_t(end - p)));
        if (!p)
            return -1;
        // The comparison can read three bytes past w + n, so the caller must supply n + 3 readable
        // bytes.
        if (std::memcmp(p, code, 4) == 0)
            return p - w;
        ++p;
    }
    return -1;
}

}  // namespace

int64_t locateMoov(ByteReader& in, TopLevelWalk* walk) {
    TopLevelWalk seen;
    const int64_t end = in.size();
    int64_t pos = 4;
    int64_t found = -1;
    int64_t headerOnly = -1;  // the first movie box of its header alone: taken where no other follows
    while (pos < end && !stopFlag) {
        const uint64_t size32 = in.u32be(pos - 4);
        const uint8_t* type = in.window(pos, 4);
        char code[5] = {};
        std::memcpy(code, type, 4);
        seen.lastType = pos;
        // Under another name a box counts as a movie box only if its first child is mvhd, whose
        // type field lies 8 bytes on, behind this type and the child's size.
        const bool movie =
            std::strcmp(code, "moov") == 0 || (isBoxTypeIn(kMoovUnderOtherNames, code) && in.fourccAt(pos + 8, "mvhd"));
        if (movie && !headerOnlyMovie(in, pos)) {
            seen.moovSize = boundedBoxSize(in, pos);
            found = pos;
            break;
        }
        const IsoBox box = readBoxHeader(in, pos - 4, end);
        if (std::strcmp(code, "mdat") == 0) {
            seen.mdatSize = !box.ok() ? size32 : box.toEnd ? 0 : box.size;
            seen.mdatMet = true;
        } else if (movie) {
            if (headerOnly < 0)
                headerOnly = pos;  // the real index may follow
        } else if (isBoxTypeIn(kMoovSearchSteppedOver, code)) {
            seen.skippedSize = boundedBoxSize(in, pos);
            seen.skippedMet = true;
        } else if (!isBoxTypeIn(kMoovSearchFillers, code)) {
            break;
        }
        if (!box.ok() || box.toEnd || box.cut)
            break;  // a box past the end cannot lead to a moov
        // box.end is where the next box starts, and its type field lies 4 bytes further: a 32-byte
        // box at 0 moves pos from 4 to 36.
        pos = box.end + 4;
    }
    // Where the walk broke off, the real index may lie past the break: the search by name
    // looks for it.
    if (found < 0 && headerOnly >= 0 && pos >= end) {
        // pos reaches end only when each box led on to the next; a break or a stop leaves it on
        // the box in hand, and found stays -1.
        found = seen.lastType = headerOnly;
        seen.moovSize = boundedBoxSize(in, headerOnly);
    }
    if (walk)
        *walk = seen;
    return found;
}

int64_t moovByName(ByteReader& in, const std::function<bool(int64_t typePos)>& accepted) {
    int which = 0;
    int64_t at = std::max<int64_t>(4, in.size() - VideoLimits::kMoovNameTail);
    // Each rejected name uses up one try, and at moves past its four bytes so that the next search
    // does not find it again.
    for (int k = 0; k < VideoLimits::kMostMoovNames && !stopFlag; ++k, at += 4) {
        at = findEitherCode(in, at, "moov", "moov", &which);
        if (at < 4)
            return -1;
        if (accepted(at))
            return at;
    }
    return -1;
}

int64_t moovByName(ByteReader& in) {
    // One that names tracks first; a movie header alone only where no such box follows.
    const int64_t withTracks =
        moovByName(in, [&in](int64_t at) { return in.fourccAt(at + 8, "mvhd") && !headerOnlyMovie(in, at); });
    return withTracks >= 0 ? withTracks : moovByName(in, [&in](int64_t at) { return in.fourccAt(at + 8, "mvhd"); });
}

bool findMoov(QVideoRepairThread& t, ByteReader& in) {
    TopLevelWalk seen;
    int64_t moov = locateMoov(in, &seen);
    if (seen.lastType >= 0)
        t.scanPos = static_cast<uint64_t>(seen.lastType);
    if (seen.mdatMet)
        t.boxSize = seen.mdatSize;
    if (seen.skippedMet)
        t.skippedBoxSize = seen.skippedSize;
    if (moov < 0) {
        moov = moovByName(in);
        if (moov < 0)
            return false;
        t.scanPos = static_cast<uint64_t>(moov);
        seen.moovSize = boundedBoxSize(in, moov);
    }
    t.moovPos = static_cast<uint64_t>(moov);
    t.moovSize = seen.moovSize;
    return true;
}

int64_t findCode(ByteReader& in, int64_t from, const char* code) {
    int which = 0;
    return findEitherCode(in, from, code, code, &which);
}

int64_t findEitherCode(ByteReader& in, int64_t from, const char* a, const char* b, int* which, int64_t limit) {
    const int64_t end = limit >= 0 ? std::min(limit, in.size()) : in.size();
    for (int64_t pos = std::max<int64_t>(from, 0); pos < end; pos += VideoLimits::kChunk) {
        if (stopFlag)
            return -1;
        const int64_t n = std::min(VideoLimits::kChunk, end - pos);
        // Three bytes beyond the chunk let a code that starts on its last byte be compared whole;
        // the next chunk starts after that byte and would miss it.
        const uint8_t* w = in.window(pos, static_cast<size_t>(n) + 3);
        const int64_t atA = firstIn(w, n, a);
        const int64_t atB = std::memcmp(a, b, 4) == 0 ? atA : firstIn(w, n, b);
        // The nearer hit wins, so hits come in file order whichever code is a; with equal codes
        // both positions are the same and which is 0.
        if (atA >= 0 && (atB < 0 || atA <= atB)) {
            *which = 0;
            return pos + atA;
        }
        if (atB >= 0) {
            *which = 1;
            return pos + atB;
        }
    }
    return -1;
}

uint64_t boundedCount(ByteReader& in, int64_t typePos, int64_t countPos, int64_t firstPos, uint32_t width) {
    const uint64_t declared = in.u32be(countPos);
    const int64_t boxEnd = boxEndAt(in, typePos);
    // With the type field at 104, a 40-byte box ends at 140; 4-byte entries from 116 leave room
    // for 6, so a declared 1000 becomes 6. Where boxEndAt gives the box's own start, the count is
    // 0.
    const uint64_t room = boxEnd > firstPos ? static_cast<uint64_t>(boxEnd - firstPos) / width : 0;
    return std::min(declared, room);
}

size_t windowFor(const QString& path) {
    const int64_t size = QFileInfo(path).size();
    return static_cast<size_t>(std::clamp<int64_t>(size + 64, 64 * 1024, ByteReader::kDefaultWindow));
}

ChunkTable chunkTable(ByteReader& in, int64_t typePos) {
    ChunkTable table;
    table.width = in.fourccAt(typePos, "co64") ? 8 : 4;
    table.first = typePos + 12;
    table.count = boundedCount(in, typePos, typePos + 8, table.first, table.width);
    return table;
}

uint64_t forEachSample(ByteReader& in, const TrackTables& tables, int64_t chunkTablePos, uint64_t maxSamples,
                       const std::function<void(uint64_t offset, uint32_t size)>& visit) {
    if (tables.stsz == 0)
        return 0;
    const ChunkTable chunks = chunkTable(in, chunkTablePos);
    // A nonzero size here holds for all samples and the box then lists none, so its length says
    // nothing about the count: only maxSamples limits it.
    const uint32_t constantSize = in.u32be(tables.stsz + 8);
    const uint64_t sampleCount = constantSize != 0 ? std::min<uint64_t>(in.u32be(tables.stsz + 12), maxSamples)
                                                   : boundedCount(in, tables.stsz, tables.stsz + 12, tables.stsz + 16, 4);
    const uint64_t stscCount = tables.stsc ? boundedCount(in, tables.stsc, tables.stsc + 8, tables.stsc + 12, 12) : 0;
    uint64_t sample = 0;
    uint64_t run = 0;  // stsc entry in force
    for (uint64_t chunk = 0; chunk < chunks.count && sample < sampleCount && sample < maxSamples && !stopFlag;
         ++chunk) {
        // stsc entries name their first chunk counting from 1
        while (run + 1 < stscCount && in.u32be(tables.stsc + 12 + static_cast<int64_t>(12 * (run + 1))) <= chunk + 1)
            ++run;
        // With entries (first chunk 1, three samples) and (first chunk 3, two samples), chunks 0
        // and 1 hold three each; chunk 2, which is number 3, moves run to the second entry and
        // holds two.
        const uint32_t perChunk = stscCount ? in.u32be(tables.stsc + 12 + static_cast<int64_t>(12 * run) + 4) : 1;
        uint64_t offset = chunks.entry(in, chunk);
        for (uint32_t k = 0; k < perChunk && sample < sampleCount && sample < maxSamples; ++k, ++sample) {
            const uint32_t size =
                constantSize != 0 ? constantSize : in.u32be(tables.stsz + 16 + static_cast<int64_t>(4 * sample));
            // Samples of a chunk lie end to end: a chunk at 1000 with sizes 50 and 70 gives
            // offsets 1000 and 1050.
            visit(offset, size);
            offset += size;
        }
    }
    return sample;
}

uint32_t commonSampleDelta(ByteReader& in, int64_t typePos) {
    const uint64_t entries = std::min(boundedCount(in, typePos, typePos + 8, typePos + 12, 8), VideoLimits::kMostTimeEntries);
    std::vector<std::pair<uint32_t, uint64_t>> totals;  // delta, samples
    for (uint64_t e = 0; e < entries; ++e) {
        const int64_t at = typePos + 12 + static_cast<int64_t>(8 * e);
        const uint32_t count = in.u32be(at), delta = in.u32be(at + 4);
        if (delta == 0 || count == 0)
            continue;
        // Runs of the same delta are added up wherever they stand: (10, 1000), (12, 1001), (10,
        // 1000) as count and delta give 1000, with 20 samples against 12.
        auto hit = std::find_if(totals.begin(), totals.end(), [delta](const auto& d) { return d.first == delta; });
        if (hit == totals.end())
            totals.emplace_back(delta, count);
        else
            hit->second += count;
    }
    const auto most = std::max_element(totals.begin(), totals.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    return most == totals.end() ? 0 : most->first;
}

std::vector<uint32_t> varyingSampleDeltas(ByteReader& in, int64_t typePos, uint64_t most) {
    const uint64_t entries = std::min(boundedCount(in, typePos, typePos + 8, typePos + 12, 8), VideoLimits::kMostTimeEntries);
    std::vector<uint32_t> lengths;
    bool varies = false;
    for (uint64_t e = 0; e < entries; ++e) {
        const int64_t at = typePos + 12 + static_cast<int64_t>(8 * e);
        const uint32_t count = in.u32be(at), delta = in.u32be(at + 4);
        // Tested before the insert, so a damaged count allocates nothing; lengths never holds more
        // than most, which keeps the unsigned subtraction from wrapping.
        if (count > most - lengths.size())
            return {};
        varies = varies || (!lengths.empty() && delta != lengths.front());
        lengths.insert(lengths.end(), count, delta);
    }
    return varies ? lengths : std::vector<uint32_t>{};
}

int64_t boxEndAt(ByteReader& in, int64_t typePos) {
    const IsoBox box = readBoxHeader(in, typePos - 4, in.size());
    return box.ok() && box.header == 8 && !box.toEnd ? box.end : typePos - 4;
}

int kindOfTrack(ByteReader& in, int64_t trakPos) {
    const int64_t end = boxEndAt(in, trakPos);
    int which = 0;
    const int64_t m = findEitherCode(in, trakPos, "vmhd", "smhd", &which, end);
    // A trakPos below 4 can make end negative, which the search takes as no limit, so the hit is
    // checked against end once more.
    return (m >= 0 && m < end) ? which : -1;
}

int64_t firstEditStart(ByteReader& in, int64_t typePos) {
    const bool wide = in.u8(typePos + 4) == 1;
    const uint32_t entries = in.u32be(typePos + 8);
    for (uint32_t e = 0; e < std::min<uint32_t>(entries, 4); ++e) {
        const int64_t entry = typePos + 12 + int64_t(e) * (wide ? 20 : 12);
        // The media time follows the entry's duration of 4 bytes, or 8 in version 1. The cast to
        // int32_t keeps 0xFFFFFFFF as -1; widened directly it would read 4294967295 and pass for a
        // start.
        const int64_t start = wide ? int64_t(in.u64be(entry + 8)) : int64_t(int32_t(in.u32be(entry + 4)));
        if (start >= 0)
            return start;
    }
    return -1;
}

std::vector<uint8_t> trackMatrix(ByteReader& in, int64_t typePos) {
    // After the full-box header: times, track id and duration (20 bytes, 32 in version 1),
    // then 8 reserved bytes, layer, group, volume and 2 reserved bytes.
    const int64_t at = typePos + 8 + (in.u8(typePos + 4) == 1 ? 32 : 20) + 16;
    constexpr uint32_t kMatrixBytes = 36;
    // In version 0 the matrix ends 80 bytes past typePos, so the box must state at least 84 bytes,
    // and 96 in version 1.
    if (typePos < 4 || at + kMatrixBytes > typePos - 4 + int64_t(in.u32be(typePos - 4)) || at + kMatrixBytes > in.size())
        return {};
    return in.bytesAt(at, kMatrixBytes);
}

namespace {

// Counts the zero runs of bytes[0, n), a run carried on from the bytes before them.
uint64_t zeroRunBytes(const uint8_t* bytes, size_t n, uint64_t& run, uint64_t shortestRun = kShortestZeroedRun) {
    uint64_t zeroed = 0;
    for (size_t i = 0; i < n; ++i) {
        run = bytes[i] == 0 ? run + 1 : 0;
        // A run counts only once it is long enough, then all at once: with a shortest run of 16,
        // 15 zeros add nothing and 18 add 16 + 1 + 1.
        if (run == shortestRun)
            zeroed += shortestRun;
        else if (run > shortestRun)
            ++zeroed;
    }
    return zeroed;
}

}  // namespace

uint64_t zeroedBytes(ByteReader& in, uint64_t from, uint64_t to, uint64_t shortestRun) {
    uint64_t zeroed = 0, run = 0;
    for (uint64_t pos = from; pos < to && !stopFlag; pos += VideoLimits::kChunk) {
        const size_t n = static_cast<size_t>(std::min<uint64_t>(VideoLimits::kChunk, to - pos));
        // run carries over from chunk to chunk, so ten zeros at the end of one and ten at the
        // start of the next count as one run of 20.
        zeroed += zeroRunBytes(in.window(static_cast<int64_t>(pos), n), n, run, shortestRun);
    }
    return zeroed;
}

uint64_t zeroedBytes(const uint8_t* bytes, size_t n) {
    uint64_t run = 0;
    return zeroRunBytes(bytes, n, run);
}

}  // namespace samplewalk
