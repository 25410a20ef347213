#include "video/engine/stated_length.h"

#include "common/byte_reader.h"
#include "video/engine/avi_header_names.h"
#include "video/engine/flv_rebuild.h"
#include "video/engine/mkv_rebuild.h"
#include "video/engine/video_limits.h"
#include "video/engine/video_state.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

// A week: no camera or capture file plays longer, so a longer stated length is a lie.
constexpr double kLongestRecording = 7 * 24 * 3600.0;

double believed(double seconds) { return std::isfinite(seconds) && seconds > 0 && seconds <= kLongestRecording ? seconds : -1; }

// A place in a file's kept media: where a unit starts and when it is sent or played.
struct PacedMark {
    int64_t at = 0;
    double seconds = 0;
};

// What the costliest second of a file's kept media cost in bytes, over marks in the order
// they stand (-1: none a second apart). A recording's bytes come at no steady pace (a key
// picture weighs many, an encoder spends more on a busy stretch): its costliest second
// bounds what one took. Times that step back start the count anew.
double heaviestBytesASecond(const std::vector<PacedMark>& marks) {
    double most = -1;
    size_t from = 0;
    for (size_t to = 1; to < marks.size(); ++to) {
        if (marks[to].seconds < marks[to - 1].seconds || marks[to].at < marks[to - 1].at) {
            from = to;
            continue;
        }
        while (from + 1 < to && marks[to].seconds - marks[from + 1].seconds >= 1.0)
            ++from;
        const double span = marks[to].seconds - marks[from].seconds;
        if (span >= 1.0)
            most = std::max(most, double(marks[to].at - marks[from].at) / span);
    }
    return most;
}

// Where the first RIFF's movi list holds its chunks: its first chunk and its end, the end
// -1 where no movi list follows among the header's first few chunks.
struct Movi {
    int64_t first = 12, end = -1;
};
Movi firstMovi(ByteReader& in) {
    constexpr int kMostChunksAhead = 64;
    const int64_t riffEnd = std::min<int64_t>(int64_t(in.u32le(4)) + 8, in.size());
    Movi m;
    int64_t& p = m.first;
    for (int k = 0; k < kMostChunksAhead && p + 12 <= riffEnd; ++k) {
        const uint32_t size = in.u32le(p + 4);
        if (in.fourccAt(p, "LIST") && in.fourccAt(p + 8, "movi")) {
            m.end = std::min(p + 8 + int64_t(size), in.size());
            p += 12;
            break;
        }
        p += 8 + int64_t(size) + (size & 1);
    }
    return m;
}

// How many empty picture chunks (a capture's dropped frames) follow the last picture in the
// first RIFF's movi, where the walk of its chunks reaches the movi's or the file's end
// unbroken (0: it does not, or none). A chunk the end cut holds bytes: no dropped frame.
int64_t trailingEmptyPictureChunks(ByteReader& in) {
    const Movi movi = firstMovi(in);
    const int64_t moviEnd = movi.end;
    if (moviEnd < 0)
        return 0;
    int64_t trailing = 0;
    const bool whole = walkMoviChunks(in, movi.first, moviEnd, [&](const MoviChunk& c) {
        if (stopFlag)
            return false;
        if (c.id[2] == 'd' && (c.id[3] == 'c' || c.id[3] == 'b'))
            trailing = c.size == 0 ? trailing + 1 : 0;
        return true;
    });
    return whole ? trailing : 0;  // after damage, what follows it nothing tells
}

// What the costliest second of the pictures the first RIFF's movi still holds costs in
// bytes, up to the end of the last whole chunk (-1: fewer than a few pictures, or no frame
// time). Each picture chunk, an empty one too, is a frame time; damage ends the walk, which
// is bounded by the file.
double heaviestAviBytesASecond(ByteReader& in, double frameSeconds) {
    constexpr size_t kFewestPictures = 8;
    if (!(frameSeconds > 0))
        return -1;
    const Movi movi = firstMovi(in);
    int64_t p = movi.first;
    const int64_t moviEnd = movi.end;
    if (moviEnd < 0)
        return -1;
    // Where every stride-th picture chunk starts: the stride doubles as the list fills, so
    // that an hours-long file keeps a few thousand.
    constexpr size_t kMostKept = 4096;
    std::vector<int64_t> starts;
    uint64_t stride = 1, pictures = 0;
    int64_t wholeEnd = p;
    walkMoviChunks(in, p, moviEnd, [&](const MoviChunk& c) {
        if (stopFlag || c.end > moviEnd)
            return false;  // the chunk the cut went through
        if (c.id[2] == 'd' && (c.id[3] == 'c' || c.id[3] == 'b') && pictures++ % stride == 0) {
            if (starts.size() == kMostKept) {
                for (size_t k = 0; k < kMostKept / 2; ++k)
                    starts[k] = starts[2 * k];
                starts.resize(kMostKept / 2);
                stride *= 2;
            }
            if ((pictures - 1) % stride == 0)
                starts.push_back(c.at);
        }
        wholeEnd = c.end;
        return true;
    });
    if (pictures < kFewestPictures)
        return -1;
    std::vector<PacedMark> marks;
    marks.reserve(starts.size() + 1);
    for (size_t k = 0; k < starts.size(); ++k)
        marks.push_back({starts[k], double(k * stride) * frameSeconds});
    marks.push_back({wholeEnd, double(pictures) * frameSeconds});
    return heaviestBytesASecond(marks);
}

// How long its header says the pictures (its frame count, or what its index lists, at its
// frame time) and the sound (the sound stream's length at its rate) play, and whether it
// names a sound stream.
StatedLength aviLength(const QString& path, ByteReader& in, double& frameSeconds) {
    StatedLength stated;
    const AviNamed n = readAviNamed(path);
    if (!n.avi)
        return stated;
    int64_t pictures = n.indexed > 0 ? n.indexed : n.header;
    // The frame count counts empty chunks (dropped frames) too: those that end the movi the
    // file still holds are no pictures a cut took.
    if (n.indexed <= 0 && pictures > 0)
        pictures -= std::min(pictures - 1, trailingEmptyPictureChunks(in));
    if (pictures > 0 && n.frameSeconds > 0)
        stated.pictureSeconds = double(pictures) * n.frameSeconds;
    stated.sound = n.sound.present ? 1 : 0;
    stated.soundSeconds = n.sound.seconds;
    // A sound's length in frames (AAC, AC-3, MP3 a frame a chunk) counts its empty chunks
    // too (frames the encoder did not give), which no player plays: those the file still
    // holds are no sound a cut took.
    if (stated.soundSeconds > 0 && n.sound.frames > 0 && n.emptySound > 0)
        stated.soundSeconds *= double(n.sound.frames - std::min(n.sound.frames, n.emptySound)) / double(n.sound.frames);
    frameSeconds = n.frameSeconds;
    return stated;
}

// Where the first RIFF's movi list states its media end, else the RIFF's own end (-1: not
// stated). The index behind movi holds no picture or sound: a cut inside it took none. A
// writer to a pipe leaves its sizes open (all ones, or 0), which states nothing.
int64_t aviMediaEnd(ByteReader& in) {
    constexpr int kMostChunksAhead = 64;  // header lists and padding before movi
    const auto stated = [](uint32_t size) { return size != 0 && size != 0xFFFFFFFFu; };
    if (!stated(in.u32le(4)))
        return -1;
    const int64_t riffEnd = int64_t(in.u32le(4)) + 8;
    int64_t p = 12;
    for (int k = 0; k < kMostChunksAhead && p + 12 <= std::min(riffEnd, in.size()); ++k) {
        const uint32_t size = in.u32le(p + 4);
        if (in.fourccAt(p, "LIST") && in.fourccAt(p + 8, "movi"))
            return stated(size) ? std::min(p + 8 + int64_t(size), riffEnd) : -1;
        p += 8 + int64_t(size) + (size & 1);
    }
    return riffEnd;
}

// A Matroska element's head at pos, bounded by limit: its id, where its data starts and ends
// (an element cut by limit ends there; open: its size is unknown).
struct CueWalkElement {
    uint32_t id = 0;
    int64_t data = 0, end = 0;
    bool open = false;
};

bool readCueWalkElement(ByteReader& in, int64_t pos, int64_t limit, CueWalkElement& e) {
    if (pos < 0 || pos + 2 > limit)
        return false;
    const uint8_t first = in.u8(pos);
    const int idLength = first >= 0x80 ? 1 : first >= 0x40 ? 2 : first >= 0x20 ? 3 : first >= 0x10 ? 4 : 0;
    if (idLength == 0 || in.u8(pos + idLength) == 0)
        return false;
    e.id = 0;
    for (int i = 0; i < idLength; ++i)
        e.id = e.id << 8 | in.u8(pos + i);
    const EbmlSize size = ReadEbmlSize(pos + idLength, in);
    e.data = pos + idLength + size.length;
    if (e.data > limit)
        return false;
    e.open = size.unknown;
    e.end = size.unknown ? limit : e.data + int64_t(std::min<uint64_t>(size.value, uint64_t(limit - e.data)));
    return true;
}

}  // namespace

double lastCueSeconds(ByteReader& in, uint64_t timecodeScale) {
    constexpr uint32_t kEbml = 0x1A45DFA3, kSegment = 0x18538067, kCluster = 0x1F43B675, kCues = 0x1C53BB6B;
    constexpr uint32_t kCuePoint = 0xBB, kCueTime = 0xB3;
    constexpr int kMostElementsAhead = 64;  // top-level elements before the first cluster
    const int64_t size = in.size();
    CueWalkElement head, segment;
    if (!readCueWalkElement(in, 0, size, head) || head.id != kEbml ||
        !readCueWalkElement(in, head.end, size, segment) || segment.id != kSegment)
        return -1;
    CueWalkElement top;
    int64_t p = segment.data;
    for (int k = 0; k < kMostElementsAhead; ++k, p = top.end) {
        if (!readCueWalkElement(in, p, segment.end, top) || top.id == kCluster)
            return -1;
        if (top.id != kCues)
            continue;
        int64_t latest = -1;
        CueWalkElement point, child;
        for (int64_t q = top.data; q < top.end && readCueWalkElement(in, q, top.end, point); q = point.end) {
            if (point.id != kCuePoint)
                continue;
            for (int64_t c = point.data; c < point.end && readCueWalkElement(in, c, point.end, child); c = child.end) {
                const int64_t bytes = child.end - child.data;
                if (child.id != kCueTime || bytes < 1 || bytes > 7)
                    continue;
                int64_t time = 0;
                for (int64_t i = 0; i < bytes; ++i)
                    time = time << 8 | in.u8(child.data + i);
                latest = std::max(latest, time);
            }
        }
        return latest >= 0 ? double(latest) * double(timecodeScale) / 1e9 : -1;
    }
    return -1;
}

namespace {

StatedLength matroskaLength(ByteReader& in) {
    StatedLength stated;
    MkvLayout layout;
    ScanMkvHeader(in, in.size(), layout);
    if (layout.infoTaken && layout.statedDuration > 0)
        stated.pictureSeconds = stated.soundSeconds =
            layout.statedDuration * double(layout.timecodeScale) / 1e9;
    // Without a Duration, the index names how far the recording ran.
    if (!(stated.pictureSeconds > 0) && layout.infoTaken) {
        const double cue = believed(lastCueSeconds(in, layout.timecodeScale));
        if (cue > 0)
            stated.pictureSeconds = stated.soundSeconds = cue;
    }
    // The Segment's size tells bytes, not time: its rebuild counts the least they held itself.
    if (layout.tracksTaken) {
        stated.sound = 0;
        for (const MkvTrack& track : layout.tracks)
            stated.sound = stated.sound || track.type == 2;
    }
    return stated;
}

// Whether a whole FLV picture or sound tag starts at p: stream id 0, a trailer that names
// it, and a tag (or the file's end) behind it.
bool flvWholeAvTagAt(ByteReader& in, int64_t p) {
    constexpr int64_t kTagHeader = 11;
    const uint8_t type = in.u8(p);
    if ((type != 8 && type != 9) || p + kTagHeader > in.size() || in.u24be(p + 8) != 0)
        return false;
    const int64_t data = in.u24be(p + 1), next = p + kTagHeader + data + 4;
    if (next > in.size() || int64_t(in.u32be(next - 4)) != data + kTagHeader)
        return false;
    return next == in.size() || in.u8(next) == 8 || in.u8(next) == 9 || in.u8(next) == 18;
}

// What the costliest second of a cut FLV's kept tags costs in bytes, by the times of its
// picture tags along the chain of whole tags from its head (-1: no two a second apart).
// The walk is bounded by the file and by a count of tags.
double flvHeaviestBytesASecond(ByteReader& in) {
    constexpr size_t kMostMarks = size_t(1) << 20;
    constexpr int64_t kTagHeader = 11;
    const int64_t size = in.size();
    std::vector<PacedMark> marks;
    for (int64_t p = int64_t(in.u32be(5)) + 4; p + kTagHeader <= size && marks.size() < kMostMarks && !stopFlag;
         p += kTagHeader + int64_t(in.u24be(p + 1)) + 4) {
        const uint8_t type = in.u8(p);
        if (type != 18 && !flvWholeAvTagAt(in, p))
            break;
        if (type == 9)
            marks.push_back({p, double(in.u24be(p + 4) | uint32_t(in.u8(p + 7)) << 24) / 1e3});
    }
    return heaviestBytesASecond(marks);
}

// The header's sound flag, and what onMetaData states: the recording's length, which the FLV
// rebuild counts a cut from per stream (the pictures may end before the sound), and the whole
// file's size, else its tags' data, which the file holds at the least.
StatedLength flvLength(ByteReader& in) {
    constexpr double kMostBytes = 1e15;
    StatedLength stated;
    stated.sound = (in.u8(4) & 0x04) ? 1 : 0;
    const FlvDescription d = ReadFlvDescription(in, in, in.size());
    stated.pictureSeconds = stated.soundSeconds = d.statedDuration;
    stated.countedByRebuild = true;
    const double bytes = d.statedFileSize >= 1 ? d.statedFileSize : d.statedDataSize;
    if (bytes >= 1 && bytes < kMostBytes)
        stated.bytes = int64_t(bytes);
    if (stated.bytes > in.size())
        stated.bytesASecond = flvHeaviestBytesASecond(in);
    return stated;
}

// A data packet's send time in milliseconds (-1: its header does not read as one): behind
// its error correction data, its length type and property flags, and the packet length,
// sequence and padding fields they size.
int64_t asfSendTime(ByteReader& in, int64_t packet) {
    int64_t at = packet;
    const uint8_t first = in.u8(at);
    if (first & 0x80) {
        if ((first & 0x60) != 0)
            return -1;  // error correction of a kind no writer uses
        at += 1 + (first & 0x0F);
    }
    const uint8_t lengthFlags = in.u8(at);
    if (lengthFlags & 0x80)
        return -1;
    const auto bytes = [](int code) { return code == 3 ? 4 : code; };
    at += 2 + bytes((lengthFlags >> 5) & 3) + bytes((lengthFlags >> 1) & 3) + bytes((lengthFlags >> 3) & 3);
    return int64_t(in.u32le(at));
}

// What the costliest second of the whole data packets a cut ASF file still holds costs in
// bytes, by their send times (-1: too few packets, or none a second apart). Packets are of
// one size, from behind the data object's head on; a long file's are read at a stride.
double asfHeaviestBytesASecond(ByteReader& in, int64_t dataObject, int64_t packetSize) {
    constexpr int64_t kDataHead = 50;  // GUID, size, file id, packet count, reserved
    constexpr int64_t kFewestPackets = 8;
    constexpr int64_t kMostRead = int64_t(1) << 12;
    if (packetSize <= 0 || dataObject < 0)
        return -1;
    const int64_t first = dataObject + kDataHead;
    const int64_t whole = first < in.size() ? (in.size() - first) / packetSize : 0;
    if (whole < kFewestPackets)
        return -1;
    const int64_t stride = (whole + kMostRead - 1) / kMostRead;
    std::vector<PacedMark> marks;
    marks.reserve(size_t(whole / stride + 1));
    for (int64_t k = 0; k < whole && !stopFlag; k += stride) {
        const int64_t at = first + k * packetSize, time = asfSendTime(in, at);
        if (time < 0)
            break;
        marks.push_back({at, double(time) / 1e3});
    }
    return heaviestBytesASecond(marks);
}

// The File Properties object among the header object's children: its play duration (in
// 100 ns) less the preroll (in ms); and whether a stream is sound.
StatedLength asfLength(ByteReader& in) {
    static const uint8_t kFileProperties[16] = {0xA1, 0xDC, 0xAB, 0x8C, 0x47, 0xA9, 0xCF, 0x11,
                                                0x8E, 0xE4, 0x00, 0xC0, 0x0C, 0x20, 0x53, 0x65};
    static const uint8_t kStreamProperties[16] = {0x91, 0x07, 0xDC, 0xB7, 0xB7, 0xA9, 0xCF, 0x11,
                                                  0x8E, 0xE6, 0x00, 0xC0, 0x0C, 0x20, 0x53, 0x65};
    static const uint8_t kAudioMedia[16] = {0x40, 0x9E, 0x69, 0xF8, 0x4D, 0x5B, 0xCF, 0x11,
                                            0xA8, 0xFD, 0x00, 0x80, 0x5F, 0x5C, 0x44, 0x2B};
    StatedLength stated;
    const int64_t headerEnd = std::min<int64_t>(int64_t(std::min<uint64_t>(in.u64le(16), INT64_MAX)),
                                                std::min(in.size(), VideoLimits::kAsfHeaderSearch));
    bool streams = false;
    int sound = 0;
    for (int64_t p = 30; p + 24 <= headerEnd;) {
        const uint64_t size = in.u64le(p + 16);
        if (size < 24 || size > uint64_t(headerEnd - p))
            break;
        // A broadcast's size, duration and packet count are left unset: they state nothing.
        const bool broadcast = size >= 104 && (in.u32le(p + 88) & 1);
        if (std::memcmp(in.window(p, 16), kFileProperties, 16) == 0 && size >= 104 && !broadcast) {
            const double play = double(in.u64le(p + 64)) / 1e7, preroll = double(in.u64le(p + 80)) / 1e3;
            stated.pictureSeconds = stated.soundSeconds = play - preroll;
            const uint64_t bytes = in.u64le(p + 40);
            stated.bytes = bytes > 0 ? int64_t(std::min<uint64_t>(bytes, INT64_MAX)) : -1;
            // Packets of one size (the least and the most the object states) are what a
            // cut file's kept part is paced by.
            if (stated.bytes > in.size() && in.u32le(p + 92) == in.u32le(p + 96))
                stated.bytesASecond = asfHeaviestBytesASecond(in, int64_t(std::min<uint64_t>(in.u64le(16), INT64_MAX)),
                                                                int64_t(in.u32le(p + 96)));
        } else if (std::memcmp(in.window(p, 16), kStreamProperties, 16) == 0 && size >= 40) {
            streams = true;
            sound = sound || std::memcmp(in.window(p + 24, 16), kAudioMedia, 16) == 0;
        }
        p += int64_t(size);
    }
    if (streams)
        stated.sound = sound;
    return stated;
}

}  // namespace

StatedLength statedLength(const QString& path) {
    static const uint8_t kAsfHeader[16] = {0x30, 0x26, 0xB2, 0x75, 0x8E, 0x66, 0xCF, 0x11,
                                           0xA6, 0xD9, 0x00, 0xAA, 0x00, 0x62, 0xCE, 0x6C};
    StatedLength stated;
    ByteReader in;
    if (!in.open(path, VideoLimits::kProbeWindow))
        return stated;
    if (in.fourccAt(0, "RIFF")) {
        double frameSeconds = 0;
        stated = aviLength(path, in, frameSeconds);
        if (stated.pictureSeconds > 0 || stated.sound >= 0)
            stated.bytes = aviMediaEnd(in);
        if (stated.bytes > in.size())
            stated.bytesASecond = heaviestAviBytesASecond(in, frameSeconds);
        // A writer that could not go back to its RIFF size (a pipe) could not to its frame
        // counts and stream lengths either: what they hold was written before the stream
        // was, a placeholder.
        if (in.u32le(4) == 0 || in.u32le(4) == 0xFFFFFFFFu) {
            stated.pictureSeconds = stated.soundSeconds = -1;
            stated.bytes = -1;
        }
    }
    else if (in.u32be(0) == 0x1A45DFA3)
        stated = matroskaLength(in);
    else if (in.fourccAt(0, "FLV\x01"))
        stated = flvLength(in);
    else if (std::memcmp(in.window(0, 16), kAsfHeader, 16) == 0)
        stated = asfLength(in);
    stated.pictureSeconds = believed(stated.pictureSeconds);
    stated.soundSeconds = believed(stated.soundSeconds);
    return stated;
}
