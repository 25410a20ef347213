#include "video/engine/avi_header_names.h"

#include "common/byte_reader.h"
#include "video/engine/adts.h"
#include "video/engine/mpeg_audio.h"
#include "video/engine/riff_format.h"
#include "video/engine/video_limits.h"
#include "video/engine/video_suffixes.h"

#include <QFileInfo>

#include <algorithm>
#include <cstring>

namespace {

constexpr int64_t kChunkHead = 8;
constexpr int64_t kIndexEntry = 16;  // id, flags, offset, size

// The seconds a stream header states its stream plays: its length in its own units.
double strhSeconds(ByteReader& in, int64_t data) {
    const double scale = in.u32le(data + 20), rate = in.u32le(data + 24), length = in.u32le(data + 32);
    return scale > 0 && rate > 0 ? length * scale / rate : -1;
}

// The total of frames the header list names: the OpenDML one, else the main header's.
// Its lists nest two deep (stream lists, the OpenDML list); deeper ones are not read.
int64_t headerFrames(ByteReader& in, int64_t from, int64_t end, AviSoundList& sound, double& frameSeconds,
                     int& streams, int depth = 0) {
    int64_t main = 0, extended = 0, soundLength = -1;
    bool soundList = false;  // this list is a sound stream's
    for (int64_t p = from; p + kChunkHead <= end;) {
        const int64_t size = in.u32le(p + 4);
        if (in.fourccAt(p, "LIST") && size >= 4 && depth < 2)
            extended =
                std::max(extended, headerFrames(in, p + 12, std::min(end, p + kChunkHead + size), sound, frameSeconds, streams,
                                                 depth + 1));
        else if (in.fourccAt(p, "avih") && size >= 20) {
            main = in.u32le(p + kChunkHead + 16);
            frameSeconds = in.u32le(p + kChunkHead) / 1e6;
        }
        else if (in.fourccAt(p, "dmlh") && size >= 4)
            extended = in.u32le(p + kChunkHead);
        else if (in.fourccAt(p, "strh") && size >= 48 && in.fourccAt(p + kChunkHead, "auds")) {
            soundList = true;
            if (!sound.present)
                sound.stream = streams;
            soundLength = in.u32le(p + kChunkHead + 44) == 0 ? int64_t(in.u32le(p + kChunkHead + 32)) : -1;
            if (!sound.present) {
                sound.seconds = strhSeconds(in, p + kChunkHead);
                sound.frames = soundLength;
            }
            sound.present = true;
        } else if (in.fourccAt(p, "strf") && size >= 2 && soundList && !sound.aac &&
                   in.u16le(p + kChunkHead) == riff::kWaveAac) {
            sound.aac = true;
            sound.frames = soundLength;
        }
        streams += in.fourccAt(p, "strh");
        p += kChunkHead + size + (size & 1);
    }
    return extended > 0 ? extended : main;
}

bool isChunkIdChar(uint8_t c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The empty chunks of sound stream `stream` between from and end (a movi list's data), the
// walk ending at damage.
int64_t countEmptySoundChunks(ByteReader& in, int64_t from, int64_t end, int stream) {
    if (stream < 0 || stream > 99)
        return 0;
    const uint8_t tens = uint8_t('0' + stream / 10), units = uint8_t('0' + stream % 10);
    int64_t empty = 0;
    walkMoviChunks(in, from, end, [&](const MoviChunk& c) {
        empty += c.size == 0 && c.id[0] == tens && c.id[1] == units && c.id[2] == 'w' && c.id[3] == 'b';
        return true;
    });
    return empty;
}

// Counts the pictures and sound chunks with data that the idx1 entries from `from` to `end`
// list.
void countIndexEntries(ByteReader& in, int64_t from, int64_t end, AviNamed& n) {
    n.indexed = 0;
    for (int64_t e = from; e + kIndexEntry <= end; e += kIndexEntry) {
        uint8_t id[4];
        std::memcpy(id, in.window(e, 4), 4);  // the size read below may move the window
        const bool picture = id[2] == 'd' && (id[3] == 'c' || id[3] == 'b');
        n.indexed += picture && in.u32le(e + 12) > 0;
        n.indexedSound += id[2] == 'w' && id[3] == 'b' && in.u32le(e + 12) > 0;
    }
}

// Where the idx1 whose entries run to the file's end starts (-1: none): a file whose head
// is lost, and with it the RIFF and movi heads, still keeps the index behind its last
// chunk. The walk goes back entry by entry while they read as entries, a block at a time,
// and no further than the most entries an index holds.
int64_t tailIndex(ByteReader& in) {
    constexpr int64_t kBlockEntries = 4096;
    const int64_t size = in.size();
    const int64_t most = std::min<int64_t>(VideoLimits::kAviMostIndexEntries, (size - kChunkHead) / kIndexEntry);
    int64_t behind = 0;  // entries met, counted from the file's end
    while (behind < most) {
        const int64_t count = std::min(kBlockEntries, most - behind);
        const int64_t from = size - (behind + count) * kIndexEntry;
        const uint8_t* b = in.window(from, size_t(count * kIndexEntry));
        for (int64_t k = count - 1; k >= 0; --k, ++behind) {
            const uint8_t* slot = b + k * kIndexEntry;
            // The index's own head in the slot's later half, sized for the entries behind it.
            const uint32_t stated = uint32_t(slot[12]) | uint32_t(slot[13]) << 8 | uint32_t(slot[14]) << 16 |
                                    uint32_t(slot[15]) << 24;
            if (behind > 0 && std::memcmp(slot + 8, "idx1", 4) == 0 && int64_t(stated) == behind * kIndexEntry)
                return from + k * kIndexEntry + 8;
            // A record list's entry ("rec ") ends in a space.
            if (!isChunkIdChar(slot[0]) || !isChunkIdChar(slot[1]) || !isChunkIdChar(slot[2]) ||
                !(isChunkIdChar(slot[3]) || slot[3] == ' '))
                return -1;
        }
    }
    return -1;
}

// Whether the last sound chunks a tail index lists (a few, where the file still holds them
// under their ids) each hold one whole frame, as `whole` reads one: the sound's kind and
// layout, which the lost header named. Offsets count from the lost movi list's type or the
// file's start: the last entry's chunk ends where the index starts, which tells which.
template <class Whole>
bool indexedSoundChunksAre(ByteReader& in, int64_t index, int64_t end, Whole whole) {
    constexpr int kFramesTried = 3;
    if (end - index - kChunkHead < kIndexEntry)
        return false;
    const int64_t last = end - kIndexEntry;
    const uint32_t lastSize = in.u32le(last + 12);
    const int64_t base = index - (int64_t(in.u32le(last + 8)) + kChunkHead + lastSize + (lastSize & 1));
    if (base < 0)
        return false;
    int tried = 0;
    for (int64_t e = last; e >= index + kChunkHead && tried < kFramesTried; e -= kIndexEntry) {
        uint8_t id[4];
        std::memcpy(id, in.window(e, 4), 4);
        const uint32_t size = in.u32le(e + 12);
        const int64_t at = base + int64_t(in.u32le(e + 8));
        if (id[2] != 'w' || id[3] != 'b' || size == 0)
            continue;
        if (size > kMaxAdtsPayload || at + kChunkHead + int64_t(size) > index ||
            !in.fourccAt(at, reinterpret_cast<const char*>(id)) || !whole(in.window(at + kChunkHead, size), size))
            return false;
        ++tried;
    }
    return tried > 0;
}

bool indexedSoundIsAac(ByteReader& in, int64_t index, int64_t end) {
    const auto& rates = aacSampleRates();
    return indexedSoundChunksAre(in, index, end, [&rates](const uint8_t* data, uint32_t size) {
        for (int c = 1; c <= 2; ++c)
            for (size_t r = 0; r < 12; ++r)
                if (aacBlockLength(data, size, c, rates[r]) == size)
                    return true;
        return false;
    });
}

// ... each one whole MPEG audio frame (MP3 or MP2 as a muxer writes it a frame a chunk).
bool indexedSoundIsMpegFrames(ByteReader& in, int64_t index, int64_t end) {
    return indexedSoundChunksAre(in, index, end, [](const uint8_t* data, uint32_t size) {
        MpegAudioHeader m;
        return size >= 4 && readMpegAudioHeader(data, m) && m.length == size;
    });
}

// Whether the sound chunks with data the index entries from `from` to `end` list are all of
// one size, the last no larger: uncompressed sound in blocks a muxer sized alike, which a
// player reads a chunk a packet (MP3 and AC-3 frames of one bit rate differ by a padding
// byte, or are parsed apart).
bool indexedSoundAlike(ByteReader& in, int64_t from, int64_t end) {
    constexpr uint32_t kUnset = 0;
    uint32_t alike = kUnset, last = kUnset;
    int64_t chunks = 0;
    for (int64_t e = from; e + kIndexEntry <= end; e += kIndexEntry) {
        const uint8_t* entry = in.window(e, size_t(kIndexEntry));
        const uint32_t size = uint32_t(entry[12]) | uint32_t(entry[13]) << 8 | uint32_t(entry[14]) << 16 |
                              uint32_t(entry[15]) << 24;
        if (entry[2] != 'w' || entry[3] != 'b' || size == 0)
            continue;
        if (last != kUnset && alike != kUnset && last != alike)
            return false;  // a smaller one before the last
        if (alike == kUnset)
            alike = size;
        if (size > alike)
            return false;
        last = size;
        ++chunks;
    }
    return chunks >= 2;
}

}  // namespace

AviNamed readAviNamed(const QString& path) {
    AviNamed n;
    ByteReader in;
    if (!in.open(path, 4096))
        return n;
    const int64_t size = in.size();
    if (!in.fourccAt(0, "RIFF") || !in.fourccAt(8, "AVI ")) {
        // A lost head: the index at the end of an AVI file still names the recording.
        if (videosuffixes::repairPathFor(QFileInfo(path).suffix().toLower()) != videosuffixes::RepairPath::Avi)
            return n;
        ByteReader tail;
        if (!tail.open(path, size_t(4096 * kIndexEntry)))
            return n;
        const int64_t index = tailIndex(tail);
        if (index < 0)
            return n;
        countIndexEntries(tail, index + kChunkHead, size, n);
        n.headerLost = true;
        n.sound.aac = n.indexedSound > 0 && indexedSoundIsAac(tail, index, size);
        n.soundInBlocks = !n.sound.aac && indexedSoundAlike(tail, index + kChunkHead, size);
        n.soundInFrames = !n.sound.aac && n.indexedSound > 0 && indexedSoundIsMpegFrames(tail, index, size);
        return n;
    }
    n.avi = true;
    int64_t moviFrom = -1, moviEnd = -1;
    // The top-level chunks by their sizes: zeroed media data between them changes none.
    for (int64_t p = 12; p + kChunkHead <= size;) {
        const int64_t length = in.u32le(p + 4);
        const int64_t end = std::min(size, p + kChunkHead + length);
        if (in.fourccAt(p, "LIST") && in.fourccAt(p + 8, "hdrl")) {
            int streams = 0;
            n.header = headerFrames(in, p + 12, end, n.sound, n.frameSeconds, streams);
        } else if (in.fourccAt(p, "LIST") && in.fourccAt(p + 8, "movi") && moviFrom < 0) {
            moviFrom = p + 12;
            moviEnd = end;
        } else if (in.fourccAt(p, "idx1") && p + kChunkHead + length <= size) {
            countIndexEntries(in, p + kChunkHead, end, n);
        }
        p += kChunkHead + length + (length & 1);
    }
    if (n.indexed < 0 && n.sound.frames > 0 && moviFrom > 0)
        n.emptySound = countEmptySoundChunks(in, moviFrom, moviEnd, n.sound.stream);
    return n;
}

bool walkMoviChunks(ByteReader& in, int64_t from, int64_t end, const std::function<bool(const MoviChunk&)>& visit) {
    for (int64_t p = from; p + kChunkHead <= end;) {
        MoviChunk c;
        c.at = p;
        const uint8_t* h = in.window(p, kChunkHead);
        std::memcpy(c.id, h, 4);
        c.size = uint32_t(h[4]) | uint32_t(h[5]) << 8 | uint32_t(h[6]) << 16 | uint32_t(h[7]) << 24;
        if (std::memcmp(c.id, "LIST", 4) == 0) {
            p += 12;
            continue;
        }
        if (!isChunkIdChar(c.id[0]) || !isChunkIdChar(c.id[1]) || !isChunkIdChar(c.id[2]) || !isChunkIdChar(c.id[3]))
            return false;
        c.end = p + kChunkHead + int64_t(c.size) + (c.size & 1);
        if (!visit(c))
            return true;
        p = c.end;
    }
    return true;
}
