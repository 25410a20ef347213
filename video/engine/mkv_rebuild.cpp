#include "video/engine/mkv_rebuild.h"
#include "video/engine/video_limits.h"
#include "video/engine/rebuilt_output.h"
#include "video/engine/stated_length.h"

#include "common/byte_reader.h"
#include "common/output_file.h"
#include "video/engine/container_rebuild.h"
#include "video/engine/video_repair_thread.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr uint32_t kSegmentId = 0x18538067;
constexpr uint32_t kInfoId = 0x1549A966;
constexpr uint32_t kTracksId = 0x1654AE6B;
constexpr uint32_t kClusterId = 0x1F43B675;
constexpr uint32_t kCuesId = 0x1C53BB6B;
constexpr uint32_t kTagsId = 0x1254C367;
constexpr uint32_t kSeekHeadId = 0x114D9B74;
constexpr uint32_t kChaptersId = 0x1043A770;
constexpr uint32_t kAttachmentsId = 0x1941A469;
constexpr uint8_t kVoidId = 0xEC;
constexpr uint8_t kTimecodeId = 0xE7;
constexpr uint8_t kCrc32Id = 0xBF;
constexpr uint16_t kDurationId = 0x4489;
constexpr uint32_t kTimecodeScaleId = 0x2AD7B1;
constexpr uint32_t kDefaultDurationId = 0x23E383;

constexpr int kZeroedTail = 8;                    // zeros that end a block cut by a zeroed stretch
// The steps of a stream's pace, pictures' and sound's, the next cluster may start after the
// blocks before it where no bytes lie between them (a recording's clusters follow on at
// once; its sound runs without a pause).
constexpr double kMostStepsAcross[2] = {8, 2};
// The time one picture or one sound frame may last, in ns: what any recorder writes.
constexpr double kShortestFrame[2] = {1e6, 1e6}, kLongestFrame[2] = {1e10, 1e9};
constexpr uint64_t kCommonScale = 1000000;  // the format's own when the Segment states none

// The fixed head of every output: the SeekHead and the Void behind it fill the first 229
// bytes of the Segment's content, so Segment Information always starts at 229.
constexpr int64_t kSeekHeadAndVoid = 229;
constexpr int64_t kTracksBase = 248;  // 229 + Info header (12) + Duration (7)
constexpr uint8_t kEbmlHeader[] = {
    0x1A, 0x45, 0xDF, 0xA3, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x1F,  // EBML, size 31
    0x42, 0x86, 0x81, 0x01,                          // EBMLVersion 1
    0x42, 0xF7, 0x81, 0x01,                          // EBMLReadVersion 1
    0x42, 0xF2, 0x81, 0x04,                          // EBMLMaxIDLength 4
    0x42, 0xF3, 0x81, 0x08,                          // EBMLMaxSizeLength 8
    0x42, 0x82, 0x84, 'w', 'e', 'b', 'm',            // DocType
    0x42, 0x87, 0x81, 0x02,                          // DocTypeVersion 2
    0x42, 0x85, 0x81, 0x02,                          // DocTypeReadVersion 2
};
static_assert(sizeof kEbmlHeader == 43);
constexpr uint8_t kSeekHeadStart[] = {
    0x11, 0x4D, 0x9B, 0x74, 0x40, 0x1D,                          // SeekHead, size 29
    0x4D, 0xBB, 0x8B, 0x53, 0xAB, 0x84, 0x15, 0x49, 0xA9, 0x66,  // Seek: Segment Information
    0x53, 0xAC, 0x81, 0xE5,                                      //   at 229
    0x4D, 0xBB, 0x8C, 0x53, 0xAB, 0x84, 0x16, 0x54, 0xAE, 0x6B,  // Seek: Tracks
    0x53, 0xAC, 0x82,                                            //   at (2 bytes follow)
};
static_assert(sizeof kSeekHeadStart + 2 == 35);
constexpr uint8_t kVoidHead[] = {0xEC, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xB9};
constexpr int kVoidData = 0xB9;
static_assert(sizeof kVoidHead + kVoidData + sizeof kSeekHeadStart + 2 == kSeekHeadAndVoid);

// Children a Cluster may hold, by their ID: Timecode, Position, PrevSize, SimpleBlock,
// BlockGroup, EncryptedBlock, SilentTracks, CRC-32, Void.
constexpr uint32_t kClusterChildren[] = {0xE7, 0xA7, 0xAB, 0xA3, 0xA0, 0xAF, 0x5854, 0xBF, 0xEC};

bool isFollower(ByteReader& in, int64_t end, int64_t size, bool afterTracks) {
    // What follows must be real bytes of the source: zeros read past its end are not.
    if (end < size && in.u8(end) == kVoidId)
        return true;
    if (end + 4 > size)
        return false;
    const uint32_t id = in.u32be(end);
    if (id == kSegmentId || id == kTracksId || id == kClusterId || id == kInfoId || id == 0)
        return true;
    // Chapters, Attachments or a SeekHead follow the header elements of many muxers.
    if (id == kChaptersId || id == kAttachmentsId || id == kSeekHeadId)
        return true;
    return afterTracks && (id == kCuesId || id == kTagsId);
}

// Length of an EBML variable-size number from its first byte: the position of the
// first set bit (1 to 8), 0 for a zero byte.
int vintLength(uint8_t first) {
    for (int n = 1; n <= 8; ++n)
        if (first & (0x80 >> (n - 1)))
            return n;
    return 0;
}

// Where an element whose size is known ends, or -1 when that lies past the source's end.
int64_t elementEnd(int64_t dataStart, const EbmlSize& s, int64_t size) {
    if (s.unknown || s.value > uint64_t(size) || dataStart + int64_t(s.value) > size)
        return -1;
    return dataStart + int64_t(s.value);
}

// Where a cluster's whole children end, walking from pos but never past limit: the end
// of an open-ended cluster (live streams), or the proof that a known size is filled. The
// walk stops at anything that is not a cluster child, such as the next cluster.
int64_t openClusterEnd(ByteReader& in, int64_t pos, int64_t limit) {
    while (pos < limit && !stopFlag) {
        const int idLength = vintLength(in.u8(pos));
        if (idLength == 0 || idLength > 2)
            break;
        const uint32_t id = idLength == 1 ? in.u8(pos) : in.u16be(pos);
        if (std::find(std::begin(kClusterChildren), std::end(kClusterChildren), id) == std::end(kClusterChildren))
            break;
        const EbmlSize s = ReadEbmlSize(pos + idLength, in);
        const int64_t end = elementEnd(pos + idLength + s.length, s, limit);
        if (end < 0)
            break;
        pos = end;
    }
    return pos;
}

// An 8-byte EBML size: marker byte 01, then the value in the remaining 56 bits.
void putEbmlSize8(OutputFile& out, uint64_t value) {
    out.put8(0x01);
    for (int shift = 48; shift >= 0; shift -= 8)
        out.put8(uint8_t(value >> shift));
}

// A range of the source in the order the EBML reads give it (a negative length is damage).
bool copyRange(ByteReader& in, int64_t pos, int64_t length, OutputFile& out) {
    return length >= 0 && CopyFileRange(in, out, uint64_t(length), pos);
}

// A range of the Segment Information's data, with a false TimecodeScale in it stated anew
// in the same bytes: its value in the element's width, or, for the format's common scale
// that does not fit there, a Void of the element's length (a Segment that states no scale
// has the common one).
bool copyInfoRange(ByteReader& in, int64_t pos, int64_t length, const MkvLayout& layout, OutputFile& out) {
    if (!layout.scaleFalse || layout.scaleAt < pos || layout.scaleEnd > pos + length)
        return copyRange(in, pos, length, out);
    const int64_t width = layout.scaleEnd - layout.scaleDataAt;
    const uint64_t scale = layout.timecodeScale;
    const bool fits = width >= 8 || scale >> (8 * width) == 0;
    const int64_t keep = fits ? layout.scaleDataAt : layout.scaleAt;
    if (!copyRange(in, pos, keep - pos, out))
        return false;
    if (fits) {
        for (int64_t k = width - 1; k >= 0; --k)
            out.put8(uint8_t(k < 8 ? scale >> (8 * k) : 0));
    } else {
        const int64_t voidLength = layout.scaleEnd - layout.scaleAt;  // 5 to 19 bytes
        out.put8(kVoidId);
        out.put8(uint8_t(0x80 | (voidLength - 2)));
        out.writeZeros(uint64_t(voidLength - 2));
    }
    return copyRange(in, layout.scaleEnd, pos + length - layout.scaleEnd, out);
}

// The Duration among the first children of an accepted Segment Information's data, or
// the place behind its last child where a new one goes (live recorders write none); false
// when its children do not read as such. Only the children's heads are read (and the
// Duration's value), a bounded number of them, so a candidate costs the same however
// large it claims to be. A CRC-32 in front is left behind: the rebuilt element's new
// Duration would belie it.
bool takeDuration(ByteReader& in, MkvLayout& layout, int64_t dataStart, int64_t end, int64_t& c) {
    int64_t from = dataStart;
    c = dataStart;
    for (int child = 0; child < VideoLimits::kMkvInfoChildren && c + 2 < end && !stopFlag; ++child) {
        ++layout.durationSearchReads;
        const int idLength = vintLength(in.u8(c));
        if (idLength == 0 || idLength > 4)
            return false;
        uint32_t id = 0;
        for (int k = 0; k < idLength; ++k)
            id = id << 8 | in.u8(c + k);
        const EbmlSize s = ReadEbmlSize(c + idLength, in);
        const int64_t childData = c + idLength + s.length;
        if (s.unknown || s.value > uint64_t(end - childData))
            return false;
        const int64_t childEnd = childData + int64_t(s.value);
        if (id == kCrc32Id && c == dataStart) {
            from = childEnd;
        } else if (id == kTimecodeScaleId && s.value >= 1 && s.value <= 8) {
            uint64_t v = 0;
            for (int64_t k = childData; k < childEnd; ++k)
                v = v << 8 | in.u8(k);
            if (v > 0) {
                layout.timecodeScale = v;
                layout.scaleAt = c;
                layout.scaleDataAt = childData;
                layout.scaleEnd = childEnd;
            }
        } else if (id == kDurationId && (s.value == 4 || s.value == 8) && s.length == 1) {
            layout.floatSize = int(s.value);
            if (s.value == 4) {
                const uint32_t bits = in.u32be(childData);
                float f = 0;
                std::memcpy(&f, &bits, 4);
                layout.statedDuration = f;
            } else {
                const uint64_t bits = in.u64be(childData);
                std::memcpy(&layout.statedDuration, &bits, 8);
            }
            layout.infoDataStart = from;
            layout.durationOffset = c - from;
            layout.durationEnd = childEnd;
            layout.infoRemainder = end - childEnd;
            return true;
        }
        c = childEnd;
    }
    if (c != end)
        return false;
    layout.infoDataStart = from;
    layout.durationOffset = end - from;
    layout.durationEnd = end;
    layout.infoRemainder = 0;
    return true;
}

}  // namespace

void ScanMkvHeader(ByteReader& in, int64_t size, MkvLayout& layout) {
    // A header source smaller than the search window (a short sample, a header excerpt)
    // is searched to its end.
    const int64_t positions = std::min(VideoLimits::kMkvHeaderSearch, size);
    // What a candidate claims lies far ahead: it is read through a small window of its own,
    // so the scan's window stays where the scan is.
    ByteReader probe(in.path(), VideoLimits::kProbeWindow);
    ByteReader& far = probe.isOpen() ? probe : in;
    for (int64_t p = 0; p < positions && !stopFlag && !(layout.infoTaken && layout.tracksTaken); ++p) {
        const uint32_t id = in.u32be(p);
        if (id == kSegmentId && layout.segmentEnd < 0 && !layout.infoTaken) {
            const EbmlSize s = ReadEbmlSize(p + 4, in);
            if (!s.unknown && in.u8(p + 4) != 0 && s.value <= uint64_t(INT64_MAX / 2))
                layout.segmentEnd = p + 4 + s.length + int64_t(s.value);
            continue;
        }
        if (id != kInfoId && id != kTracksId)
            continue;
        // A SeekID inside the SeekHead names the element without being it.
        if (p >= 3 && in.u24be(p - 3) == 0x53AB84)
            continue;
        const EbmlSize s = ReadEbmlSize(p + 4, in);
        const int64_t dataStart = p + 4 + s.length;
        const int64_t end = elementEnd(dataStart, s, size);
        if (end < 0 || !isFollower(far, end, size, id == kTracksId))
            continue;
        if (id == kInfoId && !layout.infoTaken) {
            int64_t c = 0;
            if (!takeDuration(far, layout, dataStart, end, c))
                continue;
            layout.segmentContentSize += uint64_t(layout.infoRemainder + 19 + layout.durationOffset);
            layout.infoTaken = true;
            p = std::min(c, end - 1);  // the element behind it may be the Tracks
        } else if (id == kTracksId && !layout.tracksTaken) {
            layout.tracksPosition = p;
            layout.tracksSize = end - p;
            layout.segmentContentSize += uint64_t(layout.tracksSize);
            layout.tracksTaken = true;
        }
    }
}

namespace {

constexpr uint64_t kVideoTrack = 1;
constexpr uint64_t kAudioTrack = 2;
constexpr uint8_t kSimpleBlockId = 0xA3;
constexpr uint8_t kBlockGroupId = 0xA0;
constexpr uint8_t kBlockId = 0xA1;
constexpr uint8_t kReferenceBlockId = 0xFB;
// A cluster gathered from blocks starts with a Timecode of 4 bytes: E7 84 and the value.
constexpr int64_t kBuiltTimecodeSize = 6;
// A block's head: ID, a size of up to 8 bytes, track number, timecode and flags.
constexpr int64_t kBlockHead = 16;

// One element's head: its ID, size and where its data lies.
struct ElementHead {
    uint32_t id = 0;
    EbmlSize size;
    int64_t dataStart = 0;
    int64_t end = 0;  // past the data; beyond limit when the element does not fit
};

// The element head at pos; false when the ID or the size field is no EBML number or the
// size is unknown. end may lie beyond limit (a cut element): callers decide.
bool readHeadAnyEnd(ByteReader& in, int64_t pos, int64_t limit, ElementHead& e) {
    const int idLength = vintLength(in.u8(pos));
    if (idLength == 0 || idLength > 4 || pos + idLength >= limit || in.u8(pos + idLength) == 0)
        return false;
    e.id = 0;
    for (int i = 0; i < idLength; ++i)
        e.id = e.id << 8 | in.u8(pos + i);
    e.size = ReadEbmlSize(pos + idLength, in);
    if (e.size.unknown || e.size.value > uint64_t(INT64_MAX / 2))
        return false;
    e.dataStart = pos + idLength + e.size.length;
    e.end = e.dataStart + int64_t(e.size.value);
    return true;
}

// The element head at pos, when the whole element lies before limit.
bool readHead(ByteReader& in, int64_t pos, int64_t limit, ElementHead& e) {
    return readHeadAnyEnd(in, pos, limit, e) && e.end <= limit;
}

// Elements of the Segment's top level (and the EBML header of a second file).
bool isLevelOne(uint32_t id) {
    constexpr uint32_t ids[] = {kClusterId, kCuesId,     kTagsId,        kInfoId,       kTracksId,
                                kSegmentId, kSeekHeadId, kChaptersId, kAttachmentsId, 0x1A45DFA3 /* EBML */};
    return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
}

// Cluster children that carry no picture or sound of their own.
bool isSkippableChild(uint32_t id) {
    return id == 0xA7 || id == 0xAB || id == kCrc32Id || id == kVoidId || id == 0x5854;
}

uint64_t trackType(const MkvLayout& layout, uint64_t number) {
    for (const MkvTrack& track : layout.tracks)
        if (track.number == number)
            return track.type;
    return 0;
}

bool trackKnown(const MkvLayout& layout, uint64_t number) {
    // Without a readable track list any one-byte track number will do.
    if (layout.tracks.empty())
        return number > 0 && number < 0x80;
    return std::any_of(layout.tracks.begin(), layout.tracks.end(), [&](const MkvTrack& t) { return t.number == number; });
}

void countLeftOut(MkvLayout& layout, uint64_t track, int64_t bytes) {
    const uint64_t type = trackType(layout, track);
    if (type == kVideoTrack) {
        layout.pictureBytesLeftOut += uint64_t(bytes);
        ++layout.picturesLeftOut;
    } else if (type == kAudioTrack) {
        layout.soundBytesLeftOut += uint64_t(bytes);
        ++layout.soundFramesLeftOut;
    }
}

// What a block says of itself.
struct BlockFacts {
    int64_t end = 0;
    uint64_t track = 0;
    int relative = 0;  // timecode relative to its cluster's
    bool key = false;
    int frames = 1;    // a laced block carries several
};

// The track number, relative timecode and flags at the start of a (Simple)Block's data.
bool readBlockHeader(ByteReader& in, int64_t data, int64_t end, const MkvLayout& layout, BlockFacts& b, uint8_t& flags) {
    const uint8_t first = in.u8(data);
    const int length = vintLength(first);
    if (length == 0 || length > 4 || data + length + 3 > end)
        return false;
    uint64_t track = first & uint8_t((0x80 >> (length - 1)) - 1);
    for (int i = 1; i < length; ++i)
        track = track << 8 | in.u8(data + i);
    if (!trackKnown(layout, track))
        return false;
    b.track = track;
    b.relative = int16_t(in.u16be(data + length));
    flags = in.u8(data + length + 2);
    // Laced: the byte behind the flags counts the frames less one.
    b.frames = (flags & 0x06) && data + length + 3 < end ? in.u8(data + length + 3) + 1 : 1;
    return true;
}

// A SimpleBlock or BlockGroup of a known track at pos, whole before limit. With cutOk, a
// block whose head reads well but whose data runs past limit counts too (the last one of
// a cut file).
bool parseBlock(ByteReader& in, int64_t pos, int64_t limit, const MkvLayout& layout, BlockFacts& b,
                bool cutOk = false) {
    const uint8_t id = in.u8(pos);
    if (id != kSimpleBlockId && id != kBlockGroupId)
        return false;
    ElementHead e;
    if (!readHeadAnyEnd(in, pos, limit, e) || (e.end > limit && !cutOk))
        return false;
    b.end = e.end;
    const int64_t end = std::min(e.end, limit);
    uint8_t flags = 0;
    if (id == kSimpleBlockId) {
        // The three bits between the keyframe and the invisible flag are reserved (zero).
        if (!readBlockHeader(in, e.dataStart, e.end, layout, b, flags) || (flags & 0x70))
            return false;
        b.key = flags & 0x80;
        return true;
    }
    bool haveBlock = false;
    b.key = true;  // a Block without references stands alone
    int children = 0;
    for (int64_t q = e.dataStart; q < end;) {
        ElementHead c;
        if (++children > VideoLimits::kMkvBlockGroupChildren || !readHeadAnyEnd(in, q, end, c))
            return false;
        if (c.id == kBlockId) {
            if (haveBlock || !readBlockHeader(in, c.dataStart, c.end, layout, b, flags))
                return false;
            haveBlock = true;
        } else if (c.id == kReferenceBlockId) {
            b.key = false;
        }
        if (c.end > end)
            return cutOk && haveBlock;
        q = c.end;
    }
    return haveBlock;
}

// Whether a zeroed stretch runs over the end of the element that ends at end: its last
// bytes are zeros, and so is the byte behind it, which no element may begin with. (A
// single zero is a common last byte of a sound packet.)
bool zeroedOver(ByteReader& in, int64_t end, int64_t size) {
    if (end >= size || end < kZeroedTail || in.u8(end) != 0)
        return false;
    const uint8_t* tail = in.window(end - kZeroedTail, kZeroedTail);
    return std::all_of(tail, tail + kZeroedTail, [](uint8_t b) { return b == 0; });
}

// Whether a block ending at end inside a cluster walked from its head is whole: what
// follows is the cluster's end, another cluster child or a top-level element, the block
// stops where a zeroed stretch begins, or the next block was cut off with the file.
bool blockFollowed(ByteReader& in, int64_t end, int64_t limit, int64_t size, const MkvLayout& layout) {
    if (zeroedOver(in, end, size))
        return false;
    if (end == limit || end == size)
        return true;
    // The file was cut inside the head of the next block (or cluster).
    const uint8_t cutHead = in.u8(end);
    if (size - end < kBlockHead && (cutHead == kSimpleBlockId || cutHead == kBlockGroupId || cutHead == 0x1F))
        return true;
    if (end + 4 <= size && isLevelOne(in.u32be(end)))
        return true;
    BlockFacts next;
    if (parseBlock(in, end, size, layout, next, true))
        return true;
    ElementHead e;
    if (readHead(in, end, size, e) && isSkippableChild(e.id))
        return true;
    // Zeros from here on, but not over the block's own last byte.
    return in.u8(end) == 0 && in.u8(end - 1) != 0;
}

// Whether a block found by searching is real: the next element is a whole block too, or
// the file or the Segment's media ends there.
bool resyncFollowed(ByteReader& in, int64_t end, int64_t size, const MkvLayout& layout) {
    if (end == size)
        return true;
    if (end + 4 <= size && isLevelOne(in.u32be(end)))
        return true;
    BlockFacts next;
    return parseBlock(in, end, size, layout, next);
}

// A Cluster's head at p: its size, timecode, and its end when the cluster stands whole.
struct ClusterHead {
    EbmlSize size;
    int64_t dataStart = 0;
    int64_t timecodeEnd = 0;  // just past the Timecode element
    uint32_t timecode = 0;
    int64_t wholeEnd = 0;     // 0 when the cluster is cut or damaged
};

bool readClusterHead(ByteReader& in, int64_t p, int64_t size, ClusterHead& h) {
    if (in.u32be(p) != kClusterId)
        return false;
    // A SeekPosition behind the ID: a SeekID inside the SeekHead, not a cluster.
    const uint32_t after = in.u24be(p + 4);
    if (after == 0x53AC82 || after == 0x53AC83)
        return false;
    h.size = ReadEbmlSize(p + 4, in);
    if (in.u8(p + 4) == 0)
        return false;
    h.dataStart = p + 4 + h.size.length;
    // Muxers put a CRC-32 and sometimes a Void in front of the timecode.
    int64_t tc = h.dataStart;
    if (in.u8(tc) == kCrc32Id && in.u8(tc + 1) == 0x84)
        tc += 6;
    if (in.u8(tc) == kVoidId) {
        const EbmlSize v = ReadEbmlSize(tc + 1, in);
        const int64_t voidEnd = elementEnd(tc + 1 + v.length, v, size);
        if (voidEnd < 0)
            return false;
        tc = voidEnd;
    }
    if (in.u8(tc) != kTimecodeId)
        return false;
    const EbmlSize ts = ReadEbmlSize(tc + 1, in);
    const int64_t tcData = tc + 1 + ts.length;
    if (ts.unknown || ts.value > 8 || tcData + int64_t(ts.value) > size)
        return false;
    h.timecodeEnd = tcData + int64_t(ts.value);
    uint64_t timecode = 0;
    for (int64_t k = tcData; k < h.timecodeEnd; ++k)
        timecode = timecode << 8 | in.u8(k);
    h.timecode = uint32_t(std::min<uint64_t>(timecode, UINT32_MAX));
    if (h.size.unknown) {
        h.wholeEnd = openClusterEnd(in, h.dataStart, size);
        return true;
    }
    const int64_t end = elementEnd(h.dataStart, h.size, size);
    if (end < 0 || h.timecodeEnd > end)
        return true;
    // The cluster is whole when its own children fill it exactly, whatever follows: a
    // cluster before a gap, before Tags or at the end of the file is as whole as any
    // other, and one with a damaged stretch inside is not, though its neighbour stands.
    if (openClusterEnd(in, h.dataStart, end) == end && !zeroedOver(in, end, size))
        h.wholeEnd = end;
    return true;
}

// One cluster of the output: a whole one of the damaged file, or one gathered from blocks.
struct OutCluster {
    int64_t pos = -1;  // a whole cluster: where it stands and its size
    int64_t size = 0;
    int64_t dataAt = 0;  // and where its children behind the Timecode start
    bool openEnded = false;
    bool timecodeKnown = true;
    int64_t timecode = 0;
    int64_t declaredEnd = 0;  // blocks before this belong to the cluster
    int firstRelative = 0, lastRelative = 0;
    std::vector<std::pair<int64_t, int64_t>> ranges;  // source spans of its blocks
    int64_t blockBytes = 0;
    // The frames of its picture (0) and sound (1) blocks, and their earliest and latest
    // relative times.
    int64_t frames[2] = {0, 0};
    int earliest[2] = {0, 0}, latest[2] = {0, 0};
    int latestFrames[2] = {1, 1};  // the frames of the latest block

    void tally(const MkvLayout& layout, const BlockFacts& b);

    void add(int64_t p, const BlockFacts& b) {
        if (ranges.empty()) {
            firstRelative = lastRelative = b.relative;
        } else {
            firstRelative = std::min(firstRelative, b.relative);
            lastRelative = std::max(lastRelative, b.relative);
        }
        // Neighbouring blocks make one span.
        if (!ranges.empty() && ranges.back().second == p)
            ranges.back().second = b.end;
        else
            ranges.emplace_back(p, b.end);
        blockBytes += b.end - p;
    }
};

void OutCluster::tally(const MkvLayout& layout, const BlockFacts& b) {
    const uint64_t type = trackType(layout, b.track);
    if (type != kVideoTrack && type != kAudioTrack)
        return;
    const int k = type == kVideoTrack ? 0 : 1;
    earliest[k] = frames[k] == 0 ? b.relative : std::min(earliest[k], b.relative);
    if (frames[k] == 0 || b.relative >= latest[k]) {
        latest[k] = b.relative;
        latestFrames[k] = b.frames;
    }
    frames[k] += b.frames;
}

// The last relative block timecode in a whole cluster's data; each block is tallied in c.
int lastBlockTime(ByteReader& in, int64_t pos, int64_t end, const MkvLayout& layout, OutCluster& c) {
    int last = 0;
    while (pos < end && !stopFlag) {
        BlockFacts b;
        ElementHead e;
        if (parseBlock(in, pos, end, layout, b)) {
            last = std::max(last, b.relative);
            c.tally(layout, b);
            pos = b.end;
        } else if (readHead(in, pos, end, e)) {
            pos = e.end;
        } else {
            break;
        }
    }
    return last;
}

// Clusters whose head was lost get a timecode between their neighbours': just before the
// next cluster with a timecode of its own, never before the blocks already placed. Where
// both hold frames of a kind whose pace is known, its last frame here ends one step before
// the first there: a frame 1 unit before the next would play over it.
void placeClusters(std::vector<OutCluster>& clusters, const double (&pace)[2]) {
    int64_t placedUpTo = -1;  // the last block time of the clusters before
    for (size_t i = 0; i < clusters.size(); ++i) {
        OutCluster& c = clusters[i];
        if (!c.timecodeKnown) {
            int64_t timecode = placedUpTo + 1 - c.firstRelative;
            for (size_t k = i + 1; k < clusters.size(); ++k) {
                const OutCluster& next = clusters[k];
                if (!next.timecodeKnown)
                    continue;
                int64_t before = next.timecode - 1 - c.lastRelative;
                for (int kind = 0; kind < 2; ++kind)
                    if (c.frames[kind] > 0 && next.frames[kind] > 0 && pace[kind] >= 1)
                        before = std::min(before, next.timecode + next.earliest[kind] - c.latest[kind] -
                                                      int64_t(std::llround(double(c.latestFrames[kind]) * pace[kind])));
                timecode = std::max(timecode, before);
                break;
            }
            c.timecode = std::max<int64_t>(timecode, 0);
            c.timecodeKnown = true;
        }
        if (c.pos >= 0 || !c.ranges.empty())
            placedUpTo = std::max(placedUpTo, c.timecode + c.lastRelative);
    }
}

// Track numbers and types of the Tracks element at pos (its whole element).
void readTracks(ByteReader& in, int64_t pos, int64_t length, MkvLayout& layout) {
    ElementHead tracks;
    const int64_t limit = pos + length;
    if (!readHead(in, pos, limit, tracks))
        return;
    size_t entries = 0;
    for (int64_t p = tracks.dataStart; p < tracks.end && !stopFlag;) {
        ElementHead entry;
        if (!readHead(in, p, tracks.end, entry))
            break;
        if (entry.id == 0xAE) {
            MkvTrack track;
            uint64_t defaultDuration = 0;
            int64_t defaultDurationAt = 0, defaultDurationEnd = 0;
            for (int64_t q = entry.dataStart; q < entry.end;) {
                ElementHead field;
                if (!readHead(in, q, entry.end, field))
                    break;
                if (field.id == kDefaultDurationId) {
                    defaultDurationAt = q;
                    defaultDurationEnd = field.end;
                }
                if ((field.id == 0xD7 || field.id == 0x83 || field.id == kDefaultDurationId) && field.size.value <= 8) {
                    uint64_t v = 0;
                    for (int64_t k = field.dataStart; k < field.end; ++k)
                        v = v << 8 | in.u8(k);
                    (field.id == 0xD7 ? track.number : field.id == 0x83 ? track.type : defaultDuration) = v;
                }
                q = field.end;
            }
            if (track.type == kVideoTrack && layout.pictureDuration == 0) {
                layout.pictureDuration = defaultDuration;
                layout.pictureDurationAt = defaultDurationAt;
                layout.pictureDurationEnd = defaultDurationEnd;
            }
            const bool numberTaken =
                std::any_of(layout.tracks.begin(), layout.tracks.end(),
                            [&track](const MkvTrack& k) { return k.number == track.number; });
            if (track.number && !numberTaken && (track.type == kVideoTrack || track.type == kAudioTrack) &&
                layout.entriesKept.size() < VideoLimits::kMostTracks)
                layout.entriesKept.push_back({p, entry.end - p});
            if (track.number && layout.tracks.size() < 128)
                layout.tracks.push_back(track);
            ++entries;
        }
        p = entry.end;
    }
    layout.tracksThinned = entries > VideoLimits::kMostTracks && !layout.entriesKept.empty();
    if (layout.tracksThinned) {
        int64_t kept = 0;
        for (const auto& [at, bytes] : layout.entriesKept)
            kept += bytes;
        layout.segmentContentSize = layout.segmentContentSize - uint64_t(layout.tracksSize) + uint64_t(12 + kept);
    } else {
        layout.entriesKept.clear();
    }
}

// The walk over the damaged data that gathers the clusters of the output: whole clusters as
// they stand, and the whole blocks of cut or damaged ones (or of clusters whose head is
// lost) into clusters of their own.
class MkvBlockWalk {
public:
    MkvBlockWalk(QVideoRepairThread& t, MkvLayout& layout)
        : t_(t), in_(t.damagedFile), layout_(layout), size_(in_.size()) {}

    std::vector<OutCluster> run() {
        t_.setStageRange(static_cast<unsigned long>(size_));
        waitForKeys();
        for (int64_t p = 0; p < size_ && !stopFlag;) {
            ClusterHead head;
            if (readClusterHead(in_, p, size_, head))
                p = takeClusterHead(p, head);
            else if (built_)
                p = readInCluster(p);
            else
                p = resync(p);
        }
        endDamage(size_);
        return std::move(out_);
    }

private:
    // Blocks gathered after damage (or before the first whole cluster) start each picture
    // track again at a keyframe: the pictures before it depend on ones that are lost.
    void waitForKeys() {
        waitingForKey_.clear();
        for (const MkvTrack& track : layout_.tracks)
            if (track.type == kVideoTrack)
                waitingForKey_.push_back(track.number);
    }

    void endDamage(int64_t p) {
        if (damageStart_ >= 0 && t_.outputPlaces.pictures.size() < size_t(VideoLimits::kReadMostPlaces)) {
            int64_t pictures = 0;
            for (const OutCluster& c : out_)
                pictures += c.frames[0];
            t_.noteOutputPicture(pictures);
        }
        if (damageStart_ >= 0) {
            layout_.torn = layout_.torn || p >= size_;
            layout_.pictureBytesLeftOut += uint64_t(p - damageStart_);
            if (p < size_)
                ++layout_.picturesLeftOut;  // a stretch the file's end closes may be only a cut block
        }
        damageStart_ = -1;
    }

    // The first frame of a kind (0 pictures, 1 sound) kept: what was counted left out before it.
    void noteKept(int k, int64_t p) {
        if (layout_.keptFrom < 0)
            layout_.keptFrom = p;
        if (layout_.leftOutBeforeKept[k] < 0)
            layout_.leftOutBeforeKept[k] = int64_t(k == 0 ? layout_.picturesLeftOut : layout_.soundFramesLeftOut);
    }

    void addBlock(int64_t p, const BlockFacts& b) {
        const auto waiting = std::find(waitingForKey_.begin(), waitingForKey_.end(), b.track);
        if (waiting != waitingForKey_.end() && !b.key) {
            countLeftOut(layout_, b.track, b.end - p);
            return;
        }
        if (waiting != waitingForKey_.end())
            waitingForKey_.erase(waiting);
        built_->add(p, b);
        built_->tally(layout_, b);
        const uint64_t type = trackType(layout_, b.track);
        if (type == kVideoTrack || type == kAudioTrack)
            noteKept(type == kVideoTrack ? 0 : 1, p);
        if (!layout_.damageMet && (type == kVideoTrack || type == kAudioTrack))
            layout_.inputPlays[type == kVideoTrack ? 0 : 1] += b.frames;
    }

    // A cluster head at p; where the walk goes on.
    int64_t takeClusterHead(int64_t p, const ClusterHead& head) {
        endDamage(p);
        // A whole cluster is copied as it stands, like a plain remux keeps it, even when
        // its first pictures depend on ones lost before it.
        if (head.wholeEnd > 0) {
            OutCluster whole;
            whole.pos = p;
            whole.size = head.wholeEnd - p;
            whole.openEnded = head.size.unknown;
            whole.timecode = head.timecode;
            whole.dataAt = head.timecodeEnd;
            whole.lastRelative = lastBlockTime(in_, head.timecodeEnd, head.wholeEnd, layout_, whole);
            for (int k = 0; k < 2; ++k) {
                if (!layout_.damageMet)
                    layout_.inputPlays[k] += whole.frames[k];
                if (whole.frames[k] > 0)
                    noteKept(k, p);
            }
            out_.push_back(whole);
            built_ = nullptr;
            waitingForKey_.clear();
            found_ += uint64_t(whole.size);
            t_.reportProgress(static_cast<unsigned long>(found_));
            return head.wholeEnd;
        }
        // Cut or damaged: its whole blocks go into a cluster of the same timecode. Those ahead
        // of its damage a player plays as the file stands.
        out_.emplace_back();
        built_ = &out_.back();
        built_->timecode = head.timecode;
        built_->declaredEnd = head.dataStart + int64_t(std::min<uint64_t>(head.size.value, uint64_t(size_)));
        limit_ = std::min(built_->declaredEnd, size_);
        layout_.torn = layout_.torn || (!head.size.unknown && built_->declaredEnd > size_);
        return head.timecodeEnd;
    }

    // Inside the cluster being gathered: a block, a child to pass, its end, or damage.
    int64_t readInCluster(int64_t p) {
        BlockFacts b;
        if (p >= limit_) {
            built_ = nullptr;  // the cluster's own end
            return p;
        }
        if (parseBlock(in_, p, limit_, layout_, b) && blockFollowed(in_, b.end, limit_, size_, layout_)) {
            addBlock(p, b);
            return b.end;
        }
        if (p + 4 <= size_ && isLevelOne(in_.u32be(p))) {
            built_ = nullptr;  // the cluster ends early; what follows is read as it comes
            return p;
        }
        ElementHead e;
        if (readHead(in_, p, limit_, e) && isSkippableChild(e.id))
            return e.end;
        // Damage: skip ahead until a cluster or a chain of blocks shows up again.
        built_ = nullptr;
        damageStart_ = p;
        layout_.damageMet = true;
        waitForKeys();
        return p + 1;
    }

    // Outside any cluster: a chain of blocks starts a run of its own, else the search goes on.
    int64_t resync(int64_t p) {
        BlockFacts b;
        if (!parseBlock(in_, p, size_, layout_, b) || !resyncFollowed(in_, b.end, size_, layout_))
            return p + 1;
        endDamage(p);
        layout_.resyncedAfterKept = layout_.resyncedAfterKept || layout_.keptFrom >= 0;
        // Still inside a cut cluster whose head was read: the blocks keep its timecode.
        // (Blocks of a cluster whose head is lost never join another such run: past a
        // second damaged stretch they may belong to the next lost cluster.)
        OutCluster* owner =
            !out_.empty() && out_.back().pos < 0 && out_.back().timecodeKnown && p < out_.back().declaredEnd
                ? &out_.back()
                : nullptr;
        if (!owner) {
            out_.emplace_back();
            owner = &out_.back();
            owner->timecodeKnown = false;
            owner->declaredEnd = size_;
        }
        built_ = owner;
        limit_ = std::min(owner->declaredEnd, size_);
        return p;
    }

    QVideoRepairThread& t_;
    ByteReader& in_;
    MkvLayout& layout_;
    const int64_t size_;
    std::vector<OutCluster> out_;
    std::vector<uint64_t> waitingForKey_;
    OutCluster* built_ = nullptr;  // the cluster whose blocks are being gathered
    int64_t limit_ = 0;            // where that cluster's blocks must end
    int64_t damageStart_ = -1;     // first byte of the damaged stretch being skipped
    uint64_t found_ = 0;
};

// A TimecodeScale under which the blocks' pace is no frame's time (1 ns gives pictures a
// few ns apart) is no scale the recording was written with: the picture track's own
// DefaultDuration over that pace tells it, else the format's common scale, where either
// gives frames a recorder writes.
void boundTimecodeScale(MkvLayout& layout) {
    const int k = layout.pace[0] > 0 ? 0 : 1;
    const double pace = layout.pace[k];
    const auto fits = [&](double scale) {
        return pace * scale >= kShortestFrame[k] && pace * scale <= kLongestFrame[k];
    };
    // Only a scale the Segment Information states can be false (and restated in its place).
    if (pace <= 0 || layout.scaleEnd <= layout.scaleDataAt || fits(double(layout.timecodeScale)))
        return;
    const int64_t width = layout.scaleEnd - layout.scaleDataAt;
    const double stated = k == 0 && layout.pictureDuration > 0 ? std::round(double(layout.pictureDuration) / pace) : 0;
    const bool statedFits =
        stated >= 1 && stated < std::ldexp(1.0, int(8 * std::min<int64_t>(width, 6))) && fits(stated);
    const double scale = statedFits ? stated : double(kCommonScale);
    if (!fits(scale))
        return;
    layout.timecodeScale = uint64_t(scale);
    layout.scaleFalse = true;
}

// The pictures' own pace, from the whole clusters: a DefaultDuration far from it (one
// muxer writes 1 ms for every track) is no picture's time, and players would show its
// rate. The output then states none.
void measureMkvPace(const std::vector<OutCluster>& out, MkvLayout& layout) {
    for (int k = 0; k < 2; ++k) {
        double span = 0, steps = 0;
        for (const OutCluster& c : out)
            if (c.pos >= 0 && c.frames[k] > c.latestFrames[k]) {
                span += c.latest[k] - c.earliest[k];
                steps += double(c.frames[k] - c.latestFrames[k]);
            }
        layout.pace[k] = steps > 0 ? span / steps : 0;
    }
    boundTimecodeScale(layout);
    const double pace = layout.pace[0];
    const double stated = double(layout.pictureDuration) / double(layout.timecodeScale);
    if (layout.pictureDuration > 0 && pace > 0 && (stated < pace * 0.75 || stated > pace * 1.33)) {
        layout.pictureDuration = uint64_t(pace * double(layout.timecodeScale));
        layout.pictureDurationFalse = true;
    }
}

// Where a cluster's kept bytes start and end in the damaged file.
std::pair<int64_t, int64_t> sourceSpan(const OutCluster& c) {
    return c.pos >= 0 ? std::make_pair(c.pos, c.pos + c.size)
                      : std::make_pair(c.ranges.front().first, c.ranges.back().second);
}

// The shortest step of one kind's (0 pictures, 1 sound) kept blocks on their own times:
// within a cluster of several, the mean of its steps; across clusters, between the times
// of neighbouring blocks. 0 when fewer than two blocks are kept.
double shortestOwnStep(const std::vector<OutCluster>& out, int k) {
    std::vector<int64_t> times;
    double shortest = 0;
    const auto take = [&shortest](double step) {
        if (step > 0 && (shortest <= 0 || step < shortest))
            shortest = step;
    };
    for (const OutCluster& c : out) {
        if (c.frames[k] == 0 || (c.pos < 0 && c.ranges.empty()))
            continue;
        if (c.frames[k] > c.latestFrames[k])
            take(double(c.latest[k] - c.earliest[k]) / double(c.frames[k] - c.latestFrames[k]));
        times.push_back(c.timecode + c.earliest[k]);
        times.push_back(c.timecode + c.latest[k]);
    }
    std::sort(times.begin(), times.end());
    for (size_t i = 1; i < times.size(); ++i)
        take(double(times[i] - times[i - 1]));
    return shortest;
}

// Cluster timecodes that run back, stand still or leap further ahead than the bytes between
// two clusters could hold are no times the recording kept: such a cluster goes on one step
// of its streams' pace behind the blocks before it. A whole cluster so moved is written as
// one gathered from its blocks, under its new timecode.
void runClustersOn(std::vector<OutCluster>& out, MkvLayout& layout) {
    int64_t keptBytes = 0, keptFrames = 0;
    for (const OutCluster& c : out)
        if (c.pos >= 0 || !c.ranges.empty()) {
            keptBytes += c.pos >= 0 ? c.size : c.blockBytes;
            keptFrames += c.frames[0] + c.frames[1];
        }
    layout.keptBytes = uint64_t(keptBytes);
    const double bytesPerFrame = keptFrames > 0 ? double(keptBytes) / double(keptFrames) : 0;
    // Without whole clusters to measure, the pictures' stated DefaultDuration, else the
    // shortest step between the kept blocks' own times tells the pace; a kind whose pace
    // nothing tells is not judged by it (a 1 ms guess put pictures 1 ms apart).
    double step[2];
    for (int k = 0; k < 2; ++k) {
        step[k] = layout.pace[k] > 0 ? layout.pace[k]
                  : k == 0 && layout.pictureDuration > 0
                      ? double(layout.pictureDuration) / double(layout.timecodeScale)
                      : shortestOwnStep(out, k);
        step[k] = step[k] > 0 ? std::max(1.0, step[k]) : 0;
    }
    double latest[2] = {0, 0}, lasts[2] = {0, 0};  // the latest block of each kind: its time, how long it lasts
    bool seen[2] = {false, false};
    int64_t previousEnd = -1;
    for (OutCluster& c : out) {
        if (c.pos < 0 && c.ranges.empty())
            continue;
        const auto [start, end] = sourceSpan(c);
        // Pictures may be shown in another order than they are stored: a few steps of slack.
        const double slack[2] = {3 * step[0], 0};
        const double gapSteps = (bytesPerFrame > 0 && previousEnd >= 0
                                     ? 4.0 * double(std::max<int64_t>(0, start - previousEnd)) / bytesPerFrame
                                     : 0);
        // The sound, stored in the order it plays, judges where the cluster has any.
        bool back = false, leap = false, judged = false;
        for (const int k : {1, 0}) {
            if (c.frames[k] == 0 || !seen[k] || judged || step[k] <= 0)
                continue;
            const double first = double(c.timecode + c.earliest[k]);
            back = first + slack[k] <= latest[k];
            leap = first - latest[k] - lasts[k] > (kMostStepsAcross[k] + gapSteps) * step[k];
            judged = true;
        }
        if (back || leap) {
            // The pictures go on a step behind those before, where the cluster has any; the
            // sound never before its own latest.
            const int lead = c.frames[0] > 0 && seen[0] && step[0] > 0 ? 0 : 1;
            double timecode = latest[lead] + step[lead] - c.earliest[lead];
            if (lead == 0 && c.frames[1] > 0 && seen[1])
                timecode = std::max(timecode, latest[1] + 1 - c.earliest[1]);
            c.timecode = std::llround(std::min(timecode, double(UINT32_MAX)));
            if (c.pos >= 0) {
                c.ranges = {{c.dataAt, c.pos + c.size}};
                c.blockBytes = c.pos + c.size - c.dataAt;
                c.pos = -1;
            }
            ++layout.clustersRetimed;
        }
        for (int k = 0; k < 2; ++k)
            if (c.frames[k] > 0 && (!seen[k] || double(c.timecode + c.latest[k]) >= latest[k])) {
                latest[k] = double(c.timecode + c.latest[k]);
                lasts[k] = double(c.latestFrames[k]) * step[k];
                seen[k] = true;
            }
        previousEnd = end;
    }
}

// The heaviest whole cluster that another stands right behind, by its bytes and by its
// bytes over its time (to that one's timecode).
void measureClusterBounds(const std::vector<OutCluster>& out, MkvLayout& layout) {
    for (size_t i = 1; i < out.size(); ++i) {
        const OutCluster& a = out[i - 1];
        const OutCluster& b = out[i];
        if (a.pos < 0 || b.pos != a.pos + a.size || b.timecode <= a.timecode)
            continue;
        layout.heaviestCluster = std::max(layout.heaviestCluster, a.size);
        layout.heaviestPace = std::max(layout.heaviestPace, double(a.size) / double(b.timecode - a.timecode));
    }
}

// The clusters that hold more than a head: what they keep of each kind, their scan-log
// lines, the segment's size and how long it lasts.
void logMkvClusters(QVideoRepairThread& t, const std::vector<OutCluster>& out, MkvLayout& layout) {
    ByteReader& in = t.damagedFile;
    int64_t latestBlock = 0;
    for (const OutCluster& c : out) {
        if (c.pos < 0 && c.ranges.empty())
            continue;
        for (int k = 0; k < 2; ++k) {
            if (c.frames[k] == 0)
                continue;
            MkvLayout::Kept& kept = k == 0 ? layout.picturesKept : layout.soundKept;
            kept.first = kept.frames == 0 ? c.timecode + c.earliest[k] : std::min(kept.first, c.timecode + c.earliest[k]);
            if (kept.frames == 0 || c.timecode + c.latest[k] >= kept.last) {
                kept.last = c.timecode + c.latest[k];
                kept.lastFrames = c.latestFrames[k];
            }
            kept.frames += c.frames[k];
        }
        const uint32_t timecode = uint32_t(std::clamp<int64_t>(c.timecode, 0, UINT32_MAX));
        if (c.pos >= 0) {
            t.logHandle.writeLine(QStringLiteral("%1 %2").arg(c.pos).arg(c.size));
            // An open-ended cluster is written with its size (8 bytes): players refuse one of
            // unknown size inside a Segment of known size.
            const EbmlSize s = ReadEbmlSize(c.pos + 4, in);
            layout.segmentContentSize += uint64_t(c.openEnded ? 12 + c.size - 4 - s.length : c.size);
        } else {
            t.logHandle.writeLine(QStringLiteral("C %1 %2").arg(timecode).arg(kBuiltTimecodeSize + c.blockBytes));
            for (const auto& r : c.ranges)
                t.logHandle.writeLine(QStringLiteral("%1 %2").arg(r.first).arg(r.second - r.first));
            layout.segmentContentSize += uint64_t(12 + kBuiltTimecodeSize + c.blockBytes);
        }
        if (layout.clusterCount == 0)
            layout.firstTimecode = timecode;
        layout.lastTimecode = timecode;
        ++layout.clusterCount;
        latestBlock = std::max(latestBlock, int64_t(timecode) + c.lastRelative);
    }
    // The segment lasts to the end of its latest block, on the segment's own time line: a
    // picture's time past its start where the tracks state one.
    const int64_t lastLasts = int64_t(std::min<uint64_t>(layout.pictureDuration / layout.timecodeScale, 60000));
    layout.durationValue = uint32_t(std::clamp<int64_t>(latestBlock + lastLasts, 0, UINT32_MAX));
}

}  // namespace

uint32_t PickByte(const uint8_t* bytes, int n) {
    uint32_t v = 0;
    for (int i = 0; i < n && i < 4; ++i)
        v = v << 8 | bytes[i];
    return v;
}

EbmlSize ReadEbmlSize(int64_t pos, ByteReader& stream) {
    const uint8_t* b = stream.window(pos, 8);
    EbmlSize s;
    s.length = b[0] ? vintLength(b[0]) : 8;
    const uint8_t marker = uint8_t(0x80 >> (s.length - 1));
    uint64_t value = b[0] & uint8_t(marker - 1);
    bool allOnes = value == uint64_t(marker - 1);
    for (int i = 1; i < s.length; ++i) {
        value = value << 8 | b[i];
        allOnes = allOnes && b[i] == 0xFF;
    }
    s.value = value;
    s.unknown = allOnes && b[0] != 0;
    return s;
}

void ScanMkvBlocks(QVideoRepairThread& t, MkvLayout& layout) {
    std::vector<OutCluster> out = MkvBlockWalk(t, layout).run();
    measureMkvPace(out, layout);
    placeClusters(out, layout.pace);
    runClustersOn(out, layout);
    measureClusterBounds(out, layout);
    logMkvClusters(t, out, layout);
}

bool RebuildMkv(QVideoRepairThread& t, MkvLayout& layout, ByteReader& headerSource) {
    layout.segmentContentSize += uint64_t(kSeekHeadAndVoid);
    const QString outputPath = t.workFolder + QLatin1Char('/') + t.fileName;
    OutputFile out(outputPath);
    if (!out.isOpen())
        return false;

    out.write(kEbmlHeader, sizeof kEbmlHeader);
    // Eight size bytes, so a segment of 4 GiB or more keeps its true size.
    out.put32be(kSegmentId);
    putEbmlSize8(out, layout.segmentContentSize);
    out.write(kSeekHeadStart, sizeof kSeekHeadStart);
    out.put16be(uint16_t(kTracksBase + layout.durationOffset + layout.infoRemainder));
    out.write(kVoidHead, sizeof kVoidHead);
    out.writeZeros(kVoidData);

    out.put32be(kInfoId);
    out.put32be(0x01000000);
    out.put32be(uint32_t(layout.durationOffset + 7 + layout.infoRemainder));
    copyInfoRange(headerSource, layout.infoDataStart, layout.durationOffset, layout, out);
    out.put16be(kDurationId);
    out.put8(0x84);
    const float duration = float(layout.durationValue);
    uint32_t bits;
    std::memcpy(&bits, &duration, 4);
    out.put32be(bits);
    copyInfoRange(headerSource, layout.durationEnd, layout.infoRemainder, layout, out);
    // A stretch of the Tracks element as it stands, with a Void of the same length in a false
    // DefaultDuration's place.
    const auto copyTracks = [&](int64_t from, int64_t length) {
        const int64_t voided = layout.pictureDurationEnd - layout.pictureDurationAt;
        if (layout.pictureDurationFalse && layout.pictureDurationAt > from &&
            layout.pictureDurationEnd <= from + length && voided >= 2 && voided <= 0x7F) {
            copyRange(headerSource, from, layout.pictureDurationAt - from, out);
            out.put8(kVoidId);
            out.put8(uint8_t(0x80 | (voided - 2)));
            out.writeZeros(uint64_t(voided - 2));
            copyRange(headerSource, layout.pictureDurationEnd, from + length - layout.pictureDurationEnd, out);
        } else {
            copyRange(headerSource, from, length, out);
        }
    };
    if (layout.tracksThinned) {
        uint64_t kept = 0;
        for (const auto& [at, bytes] : layout.entriesKept)
            kept += uint64_t(bytes);
        out.put32be(kTracksId);
        putEbmlSize8(out, kept);
        for (const auto& [at, bytes] : layout.entriesKept)
            copyTracks(at, bytes);
    } else {
        copyTracks(layout.tracksPosition, layout.tracksSize);
    }

    t.logHandle.close();
    ByteReader& in = t.damagedFile;
    uint32_t clustersWritten = 0;
    for (const QString& line : readScanLogLines(t.logFilePath)) {
        if (stopFlag)
            break;
        const QStringList fields = line.split(QLatin1Char(' '));
        if (fields.size() == 3 && fields[0] == QLatin1String("C")) {
            // A cluster gathered from blocks: its head, then the blocks' lines.
            bool timeOk = false, sizeOk = false;
            const uint32_t timecode = fields[1].toUInt(&timeOk);
            const int64_t contentSize = fields[2].toLongLong(&sizeOk);
            if (!timeOk || !sizeOk || contentSize < kBuiltTimecodeSize)
                continue;
            out.put32be(kClusterId);
            putEbmlSize8(out, uint64_t(contentSize));
            out.put8(kTimecodeId);
            out.put8(0x84);
            out.put32be(timecode);
            ++clustersWritten;
            continue;
        }
        bool posOk = false, sizeOk = false;
        const int64_t pos = fields.value(0).toLongLong(&posOk);
        const int64_t length = fields.value(1).toLongLong(&sizeOk);
        if (fields.size() != 2 || !posOk || !sizeOk || pos < 0 || length <= 0 || length > in.remaining(pos))
            continue;
        const EbmlSize s = ReadEbmlSize(pos + 4, in);
        bool copied;
        if (in.u32be(pos) == kClusterId && s.unknown && 4 + s.length <= length) {
            out.put32be(kClusterId);
            putEbmlSize8(out, uint64_t(length - 4 - s.length));
            copied = copyRange(in, pos + 4 + s.length, length - 4 - s.length, out);
        } else {
            copied = copyRange(in, pos, length, out);
        }
        clustersWritten += copied;
    }
    const bool written = out.close();
    layout = MkvLayout{};
    t.mkvReferenceOpen = false;
    if (!written || clustersWritten == 0 || stopFlag) {
        if (!stopFlag)
            QFile::remove(outputPath);
        return false;
    }
    repairedVideoPaths.append(outputPath);
    return true;
}

bool RepairMkv(QVideoRepairThread& t, int64_t size, ByteReader& stream) {
    if (!t.damagedFile.isOpen() || !stream.isOpen()) {
        t.logHandle.close();
        return false;
    }
    MkvLayout layout;
    ScanMkvHeader(stream, std::min(size, stream.size()), layout);
    if (stopFlag || !layout.infoTaken || !layout.tracksTaken) {
        t.logHandle.close();
        return false;
    }
    readTracks(stream, layout.tracksPosition, layout.tracksSize, layout);
    ScanMkvBlocks(t, layout);
    // What the output keeps, and what a cut took: from where its frames end to the length
    // the damaged file's own Segment Information states (a sample's says nothing of it).
    const MkvLayout::Kept& pictures = layout.picturesKept;
    const MkvLayout::Kept& sound = layout.soundKept;
    const double pictureStep = layout.pictureDuration > 0 ? double(layout.pictureDuration) / double(layout.timecodeScale)
                               : layout.pace[0] > 0      ? layout.pace[0]
                                                         : pictures.step();
    const double soundStep = layout.pace[1] > 0 ? layout.pace[1] : sound.step();
    // The frames between the first and the last kept that are not there: holes.
    // Only where the walk met damage among the kept frames: frames of uneven lengths (Vorbis
    // sound) read as holes on a mean step where none are.
    const auto holes = [&layout](const MkvLayout::Kept& k, double step) -> uint64_t {
        if (k.frames == 0 || step <= 0 || !(layout.damageMet || layout.resyncedAfterKept))
            return 0;
        const int64_t expected = std::llround(double(k.last - k.first) / step) + k.lastFrames;
        return uint64_t(std::max<int64_t>(0, expected - k.frames));
    };
    // The damaged file's own statements: those of the header source, or, where that is the
    // sample, of the damaged file's surviving head.
    MkvLayout own;
    if (&stream != &t.damagedFile)
        ScanMkvHeader(t.damagedFile, t.damagedFile.size(), own);
    const MkvLayout& stating = &stream == &t.damagedFile ? layout : own;
    const double stated = stating.infoTaken && stating.statedDuration > 0 && stating.statedDuration < 1e15
                              ? stating.statedDuration * double(stating.timecodeScale) / double(layout.timecodeScale)
                              : 0;
    // The bytes a cut took, where the Segment states where it ends. At the kept frames' share
    // of the kept bytes they bound what a stated length says was cut; with no end stated, the
    // file's own size does (no cut takes many times what it leaves).
    const int64_t damagedSize = t.damagedFile.size();
    const int64_t cutBytes = stating.segmentEnd > damagedSize
                                 ? std::min(stating.segmentEnd - damagedSize, VideoLimits::kLargestCutShare * damagedSize)
                                 : 0;
    const double keptBytes = double(layout.keptBytes);
    const auto byBytes = [&](const MkvLayout::Kept& k, int64_t bytes) {
        return keptBytes > 0 ? double(bytes) * double(k.frames) / keptBytes : 0;
    };
    // Cues in front of the clusters name how far the recording ran, to the last picture they
    // name and its time: a live recorder's file states no Duration, and a false one is no
    // measure.
    const double cue = lastCueSeconds(t.damagedFile, stating.timecodeScale);
    const double cueEnd = cue > 0 ? cue * 1e9 / double(layout.timecodeScale) + pictureStep : 0;
    // A Duration tells what a cut took. Without one (or with one the kept frames run past),
    // the Segment's size tells only bytes, and a recording's bytes come at no steady pace (a
    // key picture weighs many, an encoder spends more on a busy stretch, the cut stretch may
    // hold more key pictures than the kept one): the clusters they held played at most at the
    // heaviest kept one's pace, but for the last, which may be one of a key picture cut short,
    // counted from where the earlier stream ends (the pictures' times run ahead of where they
    // are stored by their reordering).
    const double pictureEnd = pictures.end(pictureStep), soundEnd = sound.end(soundStep);
    const double keptEnd = std::max(pictureEnd, soundEnd);
    const double cutFrom = pictures.frames > 0 && sound.frames > 0 ? std::min(pictureEnd, soundEnd) : keptEnd;
    const double leastLost = cutBytes > layout.heaviestCluster && layout.heaviestPace > 0
                                 ? double(cutBytes - layout.heaviestCluster) / layout.heaviestPace
                                 : 0;
    bool leastOnly = false;
    // Each stream's frames from where its own last one ends: a cut's interleave leaves one
    // stream ahead of the other.
    const auto cut = [&](const MkvLayout::Kept& k, double step) -> uint64_t {
        const double end = k.end(step);
        const bool endStated = stating.segmentEnd >= 0;
        double frames = 0;
        if (stated > end && step > 0) {
            frames = (stated - end) / step;
        } else if (cutBytes > 0 && step > 0 && k.frames > 0) {
            frames = std::max(0.0, cutFrom + leastLost - end) / step;
            leastOnly = true;
        }
        if (!(stated > end) && cueEnd > end && step > 0)
            frames = std::max(frames, (cueEnd - end) / step);
        frames = std::min(frames, endStated ? 2 * byBytes(k, cutBytes) + kMostStepsAcross[0]
                                            : byBytes(k, VideoLimits::kLargestCutShare * damagedSize));
        return k.frames > 0 ? uint64_t(std::llround(frames)) : 0;
    };
    const uint64_t picturesCut = cut(pictures, pictureStep), soundCut = cut(sound, soundStep);
    // A head lost with the damaged file's Segment Information or Tracks (a sample gave
    // them): the recording started at time 0, so the kept frames' first time tells what went
    // before them at the kept frames' own pace (hidden pictures, which share a shown one's
    // time, included), less what the walk counted there already; the bytes ahead of the
    // first kept frame bound it as a stated length's cut is bound.
    const bool headLost = &stream != &t.damagedFile && !(own.infoTaken && own.tracksTaken);
    const auto lostHead = [&](const MkvLayout::Kept& k, double fallbackStep, int kind) -> uint64_t {
        const double step = k.step() > 0 ? k.step() : fallbackStep;
        if (!headLost || k.frames == 0 || step <= 0 || k.first <= 0 || layout.keptFrom <= 0)
            return 0;
        const double before = std::min(double(k.first) / step, 2 * byBytes(k, layout.keptFrom) + kMostStepsAcross[0]);
        return uint64_t(std::max<int64_t>(0, std::llround(before) - std::max<int64_t>(0, layout.leftOutBeforeKept[kind])));
    };
    const uint64_t picturesHead = lostHead(pictures, pictureStep, 0), soundHead = lostHead(sound, soundStep, 1);
    t.containerLeftOut = {layout.pictureBytesLeftOut, layout.soundBytesLeftOut, true,
                          std::max(layout.picturesLeftOut, holes(pictures, pictureStep)) + picturesCut + picturesHead,
                          std::max(layout.soundFramesLeftOut, holes(sound, soundStep)) + soundCut + soundHead};
    t.containerLeftOut.amountUnknown = leastOnly;
    const double unit = double(layout.timecodeScale) / 1e9;  // seconds per timecode unit
    t.containerWritten = {pictures.frames, sound.frames, pictureStep * unit, soundStep * unit};
    // A file that lost its Tracks no player opens: it plays nothing as it stands.
    t.containerInputPlays = headLost ? MediaCounts{0, 0, 0, 0}
                                     : MediaCounts{layout.inputPlays[0], layout.inputPlays[1], 0, 0};
    // A cut the Duration, the Segment's size or the Cues tell was counted.
    t.containerCut = layout.torn && !(stated > keptEnd || cutBytes > 0 || cueEnd > keptEnd);
    if (stopFlag || layout.clusterCount == 0) {
        // Header elements alone play nothing.
        t.logHandle.close();
        return false;
    }
    return RebuildMkv(t, layout, stream);
}

namespace {

bool mkvRebuildJob(QVideoRepairThread& t, const ContainerJob& job) {
    return callHandler(t.handlers.containers.RepairMkv, t, job.headerSourceSize(), job.headerSource());
}

}  // namespace

// Clusters whose pictures all depend on lost ones, or sound alone, show nothing: the
// picture is checked.
const ContainerRebuild kMkvRebuild = [] {
    ContainerRebuild c;
    c.path = videosuffixes::RepairPath::Mkv;
    c.sample = SampleUse::StreamWithName;
    c.sampleOpen = &QVideoRepairThread::mkvReferenceOpen;
    c.aviStatus = true;
    c.judgedAgainstInput = true;
    c.rebuild = mkvRebuildJob;
    return c;
}();
