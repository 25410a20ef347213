#include "video/engine/indexed_counts.h"

#include "common/byte_reader.h"
#include "video/engine/riff_format.h"

#include <algorithm>

namespace {

constexpr int64_t kChunkHead = 8;
constexpr int64_t kIndexEntry = 16;  // id, flags, offset, size

// What a sound stream list states: AAC sound, whose chunks are whole frames, and its
// length in frames where it counts in frames (no sample size); -1 where it does not.
struct SoundList {
    bool aac = false;
    int64_t frames = -1;
};

// The total of frames the header list names: the OpenDML one, else the main header's.
// Its lists nest two deep (stream lists, the OpenDML list); deeper ones are not read.
int64_t headerFrames(ByteReader& in, int64_t from, int64_t end, SoundList& sound, int depth = 0) {
    int64_t main = 0, extended = 0, soundLength = -1;
    bool soundList = false;  // this list is a sound stream's
    for (int64_t p = from; p + kChunkHead <= end;) {
        const int64_t size = in.u32le(p + 4);
        if (in.fourccAt(p, "LIST") && size >= 4 && depth < 2)
            extended =
                std::max(extended, headerFrames(in, p + 12, std::min(end, p + kChunkHead + size), sound, depth + 1));
        else if (in.fourccAt(p, "avih") && size >= 20)
            main = in.u32le(p + kChunkHead + 16);
        else if (in.fourccAt(p, "dmlh") && size >= 4)
            extended = in.u32le(p + kChunkHead);
        else if (in.fourccAt(p, "strh") && size >= 48 && in.fourccAt(p + kChunkHead, "auds")) {
            soundList = true;
            soundLength = in.u32le(p + kChunkHead + 44) == 0 ? int64_t(in.u32le(p + kChunkHead + 32)) : -1;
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

MediaCounts aviIndexedCounts(const QString& path) {
    MediaCounts counts;
    ByteReader in;
    if (!in.open(path, 4096) || !in.fourccAt(0, "RIFF") || !in.fourccAt(8, "AVI "))
        return counts;
    const int64_t size = in.size();
    int64_t header = 0, indexed = -1, indexedSound = 0;
    SoundList sound;
    // The top-level chunks by their sizes: zeroed media data between them changes none.
    for (int64_t p = 12; p + kChunkHead <= size;) {
        const int64_t length = in.u32le(p + 4);
        const int64_t end = std::min(size, p + kChunkHead + length);
        if (in.fourccAt(p, "LIST") && in.fourccAt(p + 8, "hdrl")) {
            header = headerFrames(in, p + 12, end, sound);
        } else if (in.fourccAt(p, "idx1") && p + kChunkHead + length <= size) {
            indexed = 0;
            for (int64_t e = p + kChunkHead; e + kIndexEntry <= end; e += kIndexEntry) {
                const uint8_t* id = in.window(e, 4);
                const bool picture = id[2] == 'd' && (id[3] == 'c' || id[3] == 'b');
                indexed += picture && in.u32le(e + 12) > 0;
                indexedSound += id[2] == 'w' && id[3] == 'b' && in.u32le(e + 12) > 0;
            }
        }
        p += kChunkHead + length + (length & 1);
    }
    if (indexed > 0)
        counts.pictures = indexed;
    else if (header > 0)
        counts.pictures = header;
    // AAC sound: a chunk is a frame, which the index lists, or the header counts.
    if (sound.aac)
        counts.soundFrames = indexed > 0 ? indexedSound : sound.frames;
    return counts;
}
