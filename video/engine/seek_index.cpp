#include "video/engine/seek_index.h"

#include "common/byte_reader.h"
#include "video/engine/avi_header_names.h"
#include "video/engine/video_limits.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Top-level elements, objects or boxes walked before the search gives up: far more than any
// recording's, and bounded whatever sizes a damaged file states.
constexpr int kSeekIndexMostSteps = 1 << 20;

// An EBML number at pos: its length in bytes (0: none), with its value; `unknown` where every
// value bit is set (a size that is not stated).
int seekEbmlNumber(ByteReader& in, int64_t pos, bool keepMarker, uint64_t& value, bool& unknown) {
    if (in.remaining(pos) < 1)
        return 0;
    const uint8_t first = in.u8(pos);
    int n = 1;
    while (n <= 8 && !(first & (0x80 >> (n - 1))))
        ++n;
    if (n > 8 || in.remaining(pos) < n)
        return 0;
    const uint8_t marker = uint8_t(0x80 >> (n - 1));
    value = keepMarker ? first : first & (marker - 1);
    bool allOnes = (first & (marker - 1)) == (marker - 1);
    for (int k = 1; k < n; ++k) {
        const uint8_t b = in.u8(pos + k);
        value = value << 8 | b;
        allOnes = allOnes && b == 0xFF;
    }
    unknown = !keepMarker && allOnes;
    return n;
}

// Cues among the Segment's top-level elements, whole within the file. A cluster of no stated
// size cannot be stepped over: what lies behind it is not looked for.
bool matroskaCues(ByteReader& in) {
    const int64_t size = in.size();
    uint64_t id = 0, length = 0;
    bool unknown = false;
    int64_t pos = 0;
    for (int step = 0; step < kSeekIndexMostSteps && pos < size; ++step) {
        const int idBytes = seekEbmlNumber(in, pos, true, id, unknown);
        if (idBytes == 0)
            return false;
        const int sizeBytes = seekEbmlNumber(in, pos + idBytes, false, length, unknown);
        if (sizeBytes == 0)
            return false;
        const int64_t data = pos + idBytes + sizeBytes;
        if (id == 0x18538067) {  // the Segment: its children follow
            pos = data;
            continue;
        }
        if (unknown || length > uint64_t(size - data))
            return false;
        if (id == 0x1C53BB6B)
            return length > 0;
        pos = data + int64_t(length);
    }
    return false;
}

// The keyframes the first script tag (onMetaData) lists, by their file positions.
bool flvKeyframes(ByteReader& in) {
    const int64_t size = in.size();
    if (size < 13)
        return false;
    const int64_t tag = int64_t(in.u32be(5)) + 4;
    if (in.remaining(tag) < 11 || in.u8(tag) != 18)
        return false;
    const int64_t length = std::min<int64_t>(in.u24be(tag + 1), in.remaining(tag + 11));
    const std::vector<uint8_t> data = in.bytesAt(tag + 11, size_t(length));
    static const char kName[] = "\x00\x0d" "filepositions\x0a";
    const size_t nameBytes = sizeof kName - 1;
    for (size_t k = 0; k + nameBytes + 4 <= data.size(); ++k)
        if (std::memcmp(data.data() + k, kName, nameBytes) == 0) {
            const uint8_t* n = data.data() + k + nameBytes;
            return (uint32_t(n[0]) << 24 | uint32_t(n[1]) << 16 | uint32_t(n[2]) << 8 | n[3]) > 0;
        }
    return false;
}

constexpr uint8_t kAsfHeaderGuid[16] = {0x30, 0x26, 0xB2, 0x75, 0x8E, 0x66, 0xCF, 0x11,
                                        0xA6, 0xD9, 0x00, 0xAA, 0x00, 0x62, 0xCE, 0x6C};
constexpr uint8_t kAsfSimpleIndexGuid[16] = {0x90, 0x08, 0x00, 0x33, 0xB1, 0xE5, 0xCF, 0x11,
                                             0x89, 0xF4, 0x00, 0xA0, 0xC9, 0x03, 0x49, 0xCB};
constexpr uint8_t kAsfIndexGuid[16] = {0xD3, 0x29, 0xE2, 0xD6, 0xDA, 0x35, 0xD1, 0x11,
                                       0x90, 0x34, 0x00, 0xA0, 0xC9, 0x03, 0x49, 0xBE};

// A simple index or index object among the top-level objects, whole within the file.
bool asfIndex(ByteReader& in) {
    const int64_t size = in.size();
    int64_t pos = 0;
    for (int step = 0; step < kSeekIndexMostSteps && in.remaining(pos) >= 24; ++step) {
        const uint8_t* guid = in.window(pos, 16);
        const bool index = std::memcmp(guid, kAsfSimpleIndexGuid, 16) == 0 || std::memcmp(guid, kAsfIndexGuid, 16) == 0;
        const uint64_t length = in.u64le(pos + 16);
        if (length < 24 || length > uint64_t(size - pos))
            return false;
        if (index)
            return length > 24;
        pos += int64_t(length);
    }
    return false;
}

// A movie box among the top-level boxes, whole within the file.
bool isoMovieBox(ByteReader& in) {
    const int64_t size = in.size();
    int64_t pos = 0;
    for (int step = 0; step < kSeekIndexMostSteps && in.remaining(pos) >= 8; ++step) {
        uint64_t length = in.u32be(pos);
        if (length == 1 && in.remaining(pos) >= 16)
            length = in.u64be(pos + 8);
        else if (length == 0)
            length = uint64_t(size - pos);
        if (length < 8 || length > uint64_t(size - pos))
            return false;
        if (in.fourccAt(pos + 4, "moov"))
            return true;
        pos += int64_t(length);
    }
    return false;
}

// A transport stream's packet size (188, or 192 with a camera's time code ahead), told by
// four sync bytes in a row within its first packets, which a damaged head may have lost;
// 0: no transport stream.
int tsPacketSize(ByteReader& in) {
    constexpr int kLookedAt = 64;
    for (const int packet : {188, 192})
        for (int n = 0; n < kLookedAt; ++n) {
            bool synced = true;
            for (int k = 0; k < 4 && synced; ++k) {
                const int64_t at = int64_t(n + k) * packet + (packet - 188);
                synced = in.remaining(at) > 0 && in.u8(at) == 0x47;
            }
            if (synced)
                return packet;
        }
    return 0;
}

// Whether a transport stream's first program association table comes before the first
// packet that starts a picture, over the packets a player reads before it gives up.
bool tsTablesFirst(ByteReader& in, int packet, int lead) {
    constexpr int64_t kMostPackets = 1 << 16;
    for (int64_t n = 0; n < kMostPackets; ++n) {
        const int64_t at = n * packet + lead;
        if (in.remaining(at) < 188)
            return false;
        const uint8_t* p = in.window(at, 188);
        if (p[0] != 0x47 || !(p[1] & 0x40))
            continue;  // lost to damage, or no unit starts here
        const int pid = (p[1] & 0x1F) << 8 | p[2];
        if (pid == 0)
            return true;
        const int adaptation = (p[3] >> 4) & 3;
        const int payload = 4 + ((adaptation & 2) ? 1 + p[4] : 0);
        if ((adaptation & 1) && payload + 4 <= 188 && p[payload] == 0 && p[payload + 1] == 0 && p[payload + 2] == 1 &&
            (p[payload + 3] & 0xF0) == 0xE0)
            return false;
    }
    return false;
}

}  // namespace

SeekIndex seekIndexOf(const QString& path) {
    SeekIndex s;
    // Read-only. The walk hops from element head to element head: a small window reads
    // what it looks at, not a megabyte behind each head.
    ByteReader in;
    if (!in.open(path, VideoLimits::kProbeWindow) || in.size() < 16)
        return s;
    const int packet = tsPacketSize(in);
    if (in.u32be(0) == 0x000001BA || packet > 0) {
        s.byBytes = true;
        if (packet > 0)
            s.tablesFirst = tsTablesFirst(in, packet, packet - 188);
        return s;
    }
    if (in.fourccAt(0, "RIFF") && in.fourccAt(8, "AVI ")) {
        in.close();
        const AviNamed named = readAviNamed(path);
        s.found = named.indexed >= 0;
        s.pictures = named.indexed;
        return s;
    }
    if (in.u32be(0) == 0x1A45DFA3)
        s.found = matroskaCues(in);
    else if (in.fourccAt(0, "FLV\x01"))
        s.found = flvKeyframes(in);
    else if (std::memcmp(in.window(0, 16), kAsfHeaderGuid, 16) == 0)
        s.found = asfIndex(in);
    else
        s.found = isoMovieBox(in);
    return s;
}
