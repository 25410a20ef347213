#include "video/engine/avi_header_names.h"

#include "common/byte_reader.h"
#include "video/engine/riff_format.h"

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
            if (!sound.present)
                sound.seconds = strhSeconds(in, p + kChunkHead);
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
// walk ending at damage (no chunk id) or a chunk the file's end cut. Each step moves on by at
// least a chunk head: the walk is bounded by the list.
int64_t countEmptySoundChunks(ByteReader& in, int64_t from, int64_t end, int stream) {
    if (stream < 0 || stream > 99)
        return 0;
    const char tens = char('0' + stream / 10), units = char('0' + stream % 10);
    int64_t empty = 0;
    for (int64_t p = from; p + kChunkHead <= end;) {
        uint8_t h[kChunkHead];
        std::memcpy(h, in.window(p, kChunkHead), kChunkHead);
        const uint32_t size = uint32_t(h[4]) | uint32_t(h[5]) << 8 | uint32_t(h[6]) << 16 | uint32_t(h[7]) << 24;
        if (std::memcmp(h, "LIST", 4) == 0) {
            p += 12;
            continue;
        }
        if (!isChunkIdChar(h[0]) || !isChunkIdChar(h[1]) || !isChunkIdChar(h[2]) || !isChunkIdChar(h[3]))
            break;
        empty += size == 0 && h[0] == tens && h[1] == units && h[2] == 'w' && h[3] == 'b';
        p += kChunkHead + int64_t(size) + (size & 1);
    }
    return empty;
}

}  // namespace

AviNamed readAviNamed(const QString& path) {
    AviNamed n;
    ByteReader in;
    if (!in.open(path, 4096) || !in.fourccAt(0, "RIFF") || !in.fourccAt(8, "AVI "))
        return n;
    n.avi = true;
    const int64_t size = in.size();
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
            n.indexed = 0;
            for (int64_t e = p + kChunkHead; e + kIndexEntry <= end; e += kIndexEntry) {
                uint8_t id[4];
                std::memcpy(id, in.window(e, 4), 4);  // the size read below may move the window
                const bool picture = id[2] == 'd' && (id[3] == 'c' || id[3] == 'b');
                n.indexed += picture && in.u32le(e + 12) > 0;
                n.indexedSound += id[2] == 'w' && id[3] == 'b' && in.u32le(e + 12) > 0;
            }
        }
        p += kChunkHead + length + (length & 1);
    }
    if (n.indexed < 0 && n.sound.frames > 0 && moviFrom > 0)
        n.emptySound = countEmptySoundChunks(in, moviFrom, moviEnd, n.sound.stream);
    return n;
}
