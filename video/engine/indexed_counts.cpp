#include "video/engine/indexed_counts.h"

#include "common/byte_reader.h"

#include <algorithm>

namespace {

constexpr int64_t kChunkHead = 8;
constexpr int64_t kIndexEntry = 16;  // id, flags, offset, size

// The total of frames the header list names: the OpenDML one, else the main header's.
// Its lists nest two deep (stream lists, the OpenDML list); deeper ones are not read.
int64_t headerFrames(ByteReader& in, int64_t from, int64_t end, int depth = 0) {
    int64_t main = 0, extended = 0;
    for (int64_t p = from; p + kChunkHead <= end;) {
        const int64_t size = in.u32le(p + 4);
        if (in.fourccAt(p, "LIST") && size >= 4 && depth < 2)
            extended = std::max(extended, headerFrames(in, p + 12, std::min(end, p + kChunkHead + size), depth + 1));
        else if (in.fourccAt(p, "avih") && size >= 20)
            main = in.u32le(p + kChunkHead + 16);
        else if (in.fourccAt(p, "dmlh") && size >= 4)
            extended = in.u32le(p + kChunkHead);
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
    int64_t header = 0, indexed = -1;
    // The top-level chunks by their sizes: zeroed media data between them changes none.
    for (int64_t p = 12; p + kChunkHead <= size;) {
        const int64_t length = in.u32le(p + 4);
        const int64_t end = std::min(size, p + kChunkHead + length);
        if (in.fourccAt(p, "LIST") && in.fourccAt(p + 8, "hdrl")) {
            header = headerFrames(in, p + 12, end);
        } else if (in.fourccAt(p, "idx1") && p + kChunkHead + length <= size) {
            indexed = 0;
            for (int64_t e = p + kChunkHead; e + kIndexEntry <= end; e += kIndexEntry) {
                const uint8_t* id = in.window(e, 4);
                const bool picture = id[2] == 'd' && (id[3] == 'c' || id[3] == 'b');
                indexed += picture && in.u32le(e + 12) > 0;
            }
        }
        p += kChunkHead + length + (length & 1);
    }
    if (indexed > 0)
        counts.pictures = indexed;
    else if (header > 0)
        counts.pictures = header;
    return counts;
}
