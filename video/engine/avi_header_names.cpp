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
                     int depth = 0) {
    int64_t main = 0, extended = 0, soundLength = -1;
    bool soundList = false;  // this list is a sound stream's
    for (int64_t p = from; p + kChunkHead <= end;) {
        const int64_t size = in.u32le(p + 4);
        if (in.fourccAt(p, "LIST") && size >= 4 && depth < 2)
            extended =
                std::max(extended, headerFrames(in, p + 12, std::min(end, p + kChunkHead + size), sound, frameSeconds, depth + 1));
        else if (in.fourccAt(p, "avih") && size >= 20) {
            main = in.u32le(p + kChunkHead + 16);
            frameSeconds = in.u32le(p + kChunkHead) / 1e6;
        }
        else if (in.fourccAt(p, "dmlh") && size >= 4)
            extended = in.u32le(p + kChunkHead);
        else if (in.fourccAt(p, "strh") && size >= 48 && in.fourccAt(p + kChunkHead, "auds")) {
            soundList = true;
            soundLength = in.u32le(p + kChunkHead + 44) == 0 ? int64_t(in.u32le(p + kChunkHead + 32)) : -1;
            if (!sound.present)
                sound.seconds = strhSeconds(in, p + kChunkHead);
            sound.present = true;
        } else if (in.fourccAt(p, "strf") && size >= 2 && soundList && !sound.aac &&
                   in.u16le(p + kChunkHead) == riff::kWaveAac) {
            sound.aac = true;
            sound.frames = soundLength;
        }
        p += kChunkHead + size + (size & 1);
    }
    return extended > 0 ? extended : main;
}

}  // namespace

AviNamed readAviNamed(const QString& path) {
    AviNamed n;
    ByteReader in;
    if (!in.open(path, 4096) || !in.fourccAt(0, "RIFF") || !in.fourccAt(8, "AVI "))
        return n;
    n.avi = true;
    const int64_t size = in.size();
    // The top-level chunks by their sizes: zeroed media data between them changes none.
    for (int64_t p = 12; p + kChunkHead <= size;) {
        const int64_t length = in.u32le(p + 4);
        const int64_t end = std::min(size, p + kChunkHead + length);
        if (in.fourccAt(p, "LIST") && in.fourccAt(p + 8, "hdrl")) {
            n.header = headerFrames(in, p + 12, end, n.sound, n.frameSeconds);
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
    return n;
}
