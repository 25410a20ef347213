// AVI/DIVX rebuild. The header scan finds the video and audio stream headers (strl/strh
// followed by strf) in the header source, the chunk scan walks the damaged data for
// 00dc/00db/01wb chunks and records each in the scan log and in "Index.avi", and the
// writer lays out RIFF, a fresh hdrl, the chunks named by the log and idx1.
#include "video/engine/avi_rebuild.h"
#include "video/engine/video_limits.h"
#include "video/engine/work_file_names.h"

#include "video/engine/adts.h"
#include "video/engine/avi_stream_shape.h"
#include "video/engine/mpeg_audio.h"
#include "common/nal_length.h"
#include "video/engine/riff_format.h"

#include "common/byte_reader.h"
#include "common/copy_range.h"
#include "common/output_file.h"
#include "video/engine/container_rebuild.h"
#include "video/engine/rebuilt_output.h"
#include "video/engine/video_repair_thread.h"

#include <QByteArray>
#include <QFile>
#include <algorithm>
#include <cctype>
#include <cstring>
#include <vector>

namespace {

// Limits of this rebuilder, in one place.
constexpr uint64_t kRiffLimit = 0xFFFFFFFFull;
constexpr unsigned long kHeaderScanRange = 500000;
constexpr unsigned long kHeaderScanValue = 400000;

// Main-header words the rebuild does not learn from the source: 25 fps, no rate cap,
// AVIF_HASINDEX, and a buffer large enough for any frame of a camera file.
constexpr uint32_t kMicroSecPerFrame = 40000;
constexpr uint32_t kMaxBytesPerSec = 0;
constexpr uint32_t kMainFlags = 0x10;
constexpr uint32_t kSuggestedBuffer = 0x100000;

constexpr uint32_t kKeyFrameFlag = 0x10;

// Pictures of the start-code and entropy codes never hold this many zero bytes in a row
// (their codes keep start codes out of the data): such a run inside one is a zeroed
// stretch. Raw and screen pictures hold such runs wherever the picture is black.
constexpr uint32_t kZeroRun = 64;
// The most a screen code's "no change" picture holds (its end-of-picture code).
constexpr uint32_t kNoChangePicture = 2;
// A storage failure zeroes whole sectors: zeros between two chunks that fill less than one
// are padding a writer left, where no chunk was lost.
constexpr int64_t kLeastLostSpan = 512;
// An empty picture chunk repeats the picture before it, as a recorder keeps its pace over a
// picture it skipped. Without sound a run of them lasts this long at most: a flood of empty
// chunks holds no recording.
constexpr double kLongestHeldRun = 10.0;

// Chunks that can stand right after a strf chunk: the next list, a zeroed tail, and the
// optional chunks of a stream list or of hdrl after the last stream list.
constexpr const char* kFormatFollowers[] = {"LIST", "\0\0\0\0", "JUNK", "strd", "strn",
                                            "indx", "vprp", "IDIT", "ISMP", "junk"};

uint32_t le32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }

// The bytes the rebuilt header's stream fields are read from: a file (the damaged one or
// the sample), or the stand-in stream lists built in memory for a file whose header list
// is gone. Reads past the end give zeros, as a file's do.
class AviFieldSource {
public:
    AviFieldSource(ByteReader& file) : file_(&file) {}  // a file is a source as it stands
    explicit AviFieldSource(const QByteArray& bytes) : bytes_(&bytes) {}

    void readAt(int64_t pos, void* to, size_t len) {
        if (file_) {
            file_->readAt(pos, to, len);
            return;
        }
        auto* out = static_cast<uint8_t*>(to);
        for (size_t k = 0; k < len; ++k) {
            const int64_t at = pos + int64_t(k);
            out[k] = at >= 0 && at < bytes_->size() ? uint8_t((*bytes_)[int(at)]) : 0;
        }
    }
    std::vector<uint8_t> bytesAt(int64_t pos, size_t len) {
        std::vector<uint8_t> b(len);
        readAt(pos, b.data(), len);
        return b;
    }
    uint8_t u8(int64_t pos) {
        uint8_t b = 0;
        readAt(pos, &b, 1);
        return b;
    }
    uint16_t u16le(int64_t pos) {
        uint8_t b[2];
        readAt(pos, b, 2);
        return uint16_t(b[0] | b[1] << 8);
    }
    uint32_t u32le(int64_t pos) {
        uint8_t b[4];
        readAt(pos, b, 4);
        return le32(b);
    }

private:
    ByteReader* file_ = nullptr;
    const QByteArray* bytes_ = nullptr;
};

// Whether a chunk of the writer's own stands at pos: an id of letters, digits and spaces
// (an editor's "Cr8r" behind the header list) whose size stays inside the source.
bool writersChunkAt(ByteReader& src, int64_t pos) {
    if (pos + 8 > src.size())
        return false;
    const uint8_t* id = src.window(pos, 8);
    const bool named = std::all_of(id, id + 4, [](uint8_t c) { return std::isalnum(c) || c == ' '; }) && id[0] != ' ';
    return named && int64_t(le32(id + 4)) <= src.size() - pos - 8;
}

// Size of the strf chunk at s + 12, believed only when it is at least `minimum`, ends
// inside the source and a chunk follows it there: a known id, or a chunk of the writer's
// own (zeros read past the end of the file are no evidence); 0 otherwise. An odd-sized
// format (a sound format's extra bytes) is followed by RIFF's pad byte, or by a writer
// that left it out, by the next chunk at once.
uint32_t believableFormatSize(ByteReader& src, int64_t s, uint32_t minimum) {
    const uint32_t u = src.u32le(s + 16);
    if (u < minimum)
        return 0;
    for (const int64_t follower : {s + 20 + int64_t(u) + (u & 1), s + 20 + int64_t(u)}) {
        if (follower + 4 > src.size())
            continue;
        const uint8_t* id = src.window(follower, 4);
        const bool known = std::any_of(std::begin(kFormatFollowers), std::end(kFormatFollowers),
                                       [id](const char* cc) { return std::memcmp(id, cc, 4) == 0; });
        if (known || writersChunkAt(src, follower))
            return u;
    }
    return 0;
}

// A chunk's size on disk: its data and the pad byte that keeps the next chunk on an even place.
uint64_t onDisk(uint32_t size) { return uint64_t(size) + (size & 1); }

// The AAC LC layout the audio format's AudioSpecificConfig names (object type 2, an
// indexed rate, a channel configuration); left at 0 for other sound or other configs.
void readAacConfig(AviFieldSource src, AviHeaderInfo& info) {
    const int64_t f = info.audioFormatPos;
    if (src.u16le(f) != riff::kWaveAac || info.audioFormatSize < 20 || src.u16le(f + 16) < 2)
        return;
    const uint8_t b0 = src.u8(f + 18), b1 = src.u8(f + 19);
    const int rateIndex = (b0 & 7) << 1 | b1 >> 7;
    const int channels = (b1 >> 3) & 15;
    const auto& rates = aacSampleRates();
    if (b0 >> 3 != 2 || rateIndex >= int(rates.size()) || channels < 1 || channels > 7)
        return;
    info.aacChannels = channels;
    info.aacRate = rates[size_t(rateIndex)];
}

// Where the fields of a stream list whose "strl" stands at i lie, and those of its format
// whose "strf" stands at s + 12 (u bytes of format data).
void recordVideoList(AviHeaderInfo& info, int64_t i, int stream) {
    info.videoStream = stream;
    info.videoHandlerPos = i + 16;
    info.videoRatePos = i + 32;
    info.videoBufferPos = i + 48;
    info.videoFramePos = i + 64;
}

void recordVideoFormat(AviFieldSource src, AviHeaderInfo& info, int64_t s, uint32_t u) {
    info.videoFormatSize = u;
    info.videoFormatPos = s + 20;
    src.readAt(s + 20 + 16, info.videoCodec, 4);
    // An avcC behind the bitmap header: version 1, then the length size in its fifth byte.
    constexpr uint32_t kBitmapHeader = 40;
    info.avcLengthSize = 0;
    if (u >= kBitmapHeader + 7) {
        const std::vector<uint8_t> c = src.bytesAt(s + 20 + kBitmapHeader, 5);
        if (c.size() == 5 && c[0] == 1)
            info.avcLengthSize = uint32_t(nallength::statedSize(c.data(), c.size(), false));
    }
    info.videoPictureSizePos = s + 24;
    info.videoFormatRestPos = s + 32;
}

void recordAudioList(AviHeaderInfo& info, int64_t i, int stream) {
    info.audioStream = stream;
    info.audioHandlerPos = i + 16;
    info.audioBufferPos = i + 48;
}

void recordAudioFormat(AviFieldSource src, AviHeaderInfo& info, int64_t s, uint32_t u2) {
    info.audioFormatSize = u2;
    info.audioFormatPos = s + 20;
    readAacConfig(src, info);
    const uint16_t tag = src.u16le(info.audioFormatPos);
    if (tag == riff::kWavePcm || tag == riff::kWaveFloat)
        info.pcmBlockAlign = src.u16le(info.audioFormatPos + 12);
}

bool scanAviHeader(QVideoRepairThread& t, ByteReader& src, bool hasAudio, bool withProgress, AviHeaderInfo& info) {
    const int64_t n = src.size() / 10;
    bool videoHeader = false, videoFormat = false, audioHeader = false, audioFormat = false;
    int streamLists = 0;  // stream lists met so far: the number of the next one
    for (int64_t i = 0; i < n && !stopFlag; ++i) {
        // The value never changes during the scan; asking the throttle at every byte
        // would cost more than the scan itself.
        if (withProgress && (i & 0xFFFF) == 0)
            t.reportProgress(kHeaderScanValue);
        const uint8_t* w = src.window(i, 12);
        if (std::memcmp(w, "strlstrh", 8) != 0)
            continue;
        const uint32_t e = le32(w + 8);
        if (e != 56 && e != 64)
            continue;
        const int64_t s = i + e;
        const int stream = streamLists++;
        if (src.fourccAt(i + 12, "vids")) {
            if (src.fourccAt(s + 12, "strf")) {
                videoHeader = true;
                recordVideoList(info, i, stream);
                if (const uint32_t u = believableFormatSize(src, s, riff::kBitmapInfoSize)) {
                    videoFormat = true;
                    recordVideoFormat(src, info, s, u);
                }
            }
            // The audio stream list may have come first: the scan ends once both are known.
            if (!hasAudio || audioFormat)
                break;
            continue;
        }
        if (hasAudio && src.fourccAt(i + 12, "auds") && src.fourccAt(s + 12, "strf")) {
            audioHeader = true;
            recordAudioList(info, i, stream);
            // Sound of no channel or no rate plays nowhere: such a format is no sound stream's.
            const uint32_t u2 = believableFormatSize(src, s, riff::kWaveFormatSize);
            if (u2 && src.u16le(s + 20 + 2) > 0 && src.u32le(s + 20 + 4) > 0) {
                audioFormat = true;
                recordAudioFormat(src, info, s, u2);
                if (videoFormat)
                    break;
            }
        }
    }
    if (stopFlag)
        return false;
    return videoHeader && videoFormat && (!hasAudio || (audioHeader && audioFormat));
}

// Where the data chunks begin: after the movi list's type when the list head survived,
// else at 0. The header list can hold chunk ids that are no chunks (ffmpeg's index
// placeholder in JUNK names "00dc" with a zero size).
int64_t moviDataStart(ByteReader& d) {
    const int64_t limit = std::min(d.size(), std::max<int64_t>(d.size() / 10, VideoLimits::kAviMoviSearch));
    for (int64_t p = 8; p + 4 <= limit && !stopFlag; ++p)
        if (d.fourccAt(p, "movi") && d.fourccAt(p - 8, "LIST"))
            return p + 4;
    return 0;
}

// The data chunk ids of the source's video and audio streams ("00dc", "00db", "01wb"
// when video comes first).
struct ChunkIds {
    explicit ChunkIds(const AviHeaderInfo& info) {
        auto make = [](char* id, int stream, const char* kind) {
            id[0] = char('0' + stream / 10 % 10);
            id[1] = char('0' + stream % 10);
            id[2] = kind[0];
            id[3] = kind[1];
        };
        make(compressed, info.videoStream, "dc");
        make(uncompressed, info.videoStream, "db");
        make(audio, info.audioStream, "wb");
    }
    char compressed[4], uncompressed[4], audio[4];
};

// The rebuilt header lists video as stream 0 and audio as stream 1; a chunk found under
// its source number is written under that one.
const char* rebuiltChunkId(const uint8_t* id) {
    if (id[2] == 'w')
        return "01wb";
    return id[3] == 'b' ? "00db" : "00dc";
}

// The picture period the video stream header states (scale / rate seconds), for the main
// header; the fixed period when the header states none.
uint32_t microSecPerFrame(AviFieldSource src, int64_t ratePos) {
    const uint32_t scale = src.u32le(ratePos), rate = src.u32le(ratePos + 4);
    if (scale == 0 || rate == 0)
        return kMicroSecPerFrame;
    return uint32_t(std::min<uint64_t>((uint64_t(scale) * 1000000 + rate / 2) / rate, UINT32_MAX));
}

// The sound's sample size: the stream header's, but none for AAC, whose chunks are whole
// frames of varying size (a stream copy may state the block size there, and players
// then time the sound by bytes).
uint32_t audioSampleSize(AviFieldSource src, const AviHeaderInfo& info) {
    return src.u16le(info.audioFormatPos) == riff::kWaveAac ? 0 : src.u32le(info.audioBufferPos + 8);
}

// The sound stream's length in its own units: whole frames (one a chunk) without a sample
// size, else samples of that size, counted from the bytes the chunks hold.
uint32_t audioLength(uint32_t sampleSize, const AviChunkTotals& totals) {
    const uint64_t units = sampleSize == 0 ? totals.audioChunkCount : totals.audioDataBytes / sampleSize;
    return uint32_t(std::min<uint64_t>(units, UINT32_MAX));
}

double period(AviFieldSource src, int64_t scalePos) {
    const uint32_t scale = src.u32le(scalePos), rate = src.u32le(scalePos + 4);
    return scale > 0 && rate > 0 ? double(scale) / double(rate) : 0;
}

// What the rebuilt file holds as a player reads it, from the index the rebuild wrote: a
// picture a video chunk that holds data (an empty one repeats the picture before), at the
// stream header's pace, and where the sound is AAC (whole frames, each checked) a frame a
// sound chunk. Other sound goes by the byte and a player cuts it its own way: its count is
// left to the player.
MediaCounts writtenCounts(AviFieldSource src, const AviHeaderInfo& info, const AviChunkTotals& totals, bool sound) {
    MediaCounts held;
    held.pictures = totals.videoChunkCount - totals.emptyPictureChunks;
    held.pictureSeconds = period(src, info.videoRatePos);
    if (!sound) {
        held.soundFrames = 0;
    } else if (info.aacChannels > 0) {
        held.soundFrames = totals.audioChunkCount - totals.emptySoundChunks;
        held.soundFrameSeconds = period(src, info.audioHandlerPos + 16);
    }
    return held;
}

// How the pictures of a compression code tell a picture that stands alone.
// Unknown codes are the screen and delta codes (a picture paints over the one before).
// ZMBV is a delta code whose pictures say themselves whether they stand alone.
enum class KeyRule { Unknown, Avc, Hevc, MpegFourVisual, EveryPicture, Zmbv };

KeyRule keyRule(const char* codec) {
    char c[4];
    for (int k = 0; k < 4; ++k)
        c[k] = char(std::toupper(static_cast<unsigned char>(codec[k])));
    const auto is = [&c](const char* cc) { return std::memcmp(c, cc, 4) == 0; };
    if (is("H264") || is("X264") || is("AVC1") || is("DAVC"))
        return KeyRule::Avc;
    if (is("HEVC") || is("HEV1") || is("HVC1") || is("H265") || is("X265"))
        return KeyRule::Hevc;
    if (is("DIVX") || is("DX50") || is("XVID") || is("FMP4") || is("MP4V") || is("3IV2") || is("M4S2"))
        return KeyRule::MpegFourVisual;
    if (is("MJPG") || is("DMB1") || is("AVRN") || std::memcmp(codec, "\0\0\0\0", 4) == 0)
        return KeyRule::EveryPicture;
    if (is("ZMBV"))
        return KeyRule::Zmbv;
    return KeyRule::Unknown;
}

// Whether a run of zeros inside a picture of this code is damage: only where the code keeps
// such runs out of its data (start codes, JPEG's entropy data, ZMBV's deflate stream).
bool zeroRunsMeanDamage(const char* codec, KeyRule rule) {
    return rule == KeyRule::Avc || rule == KeyRule::Hevc || rule == KeyRule::MpegFourVisual || rule == KeyRule::Zmbv ||
           (rule == KeyRule::EveryPicture && std::memcmp(codec, "\0\0\0\0", 4) != 0);
}

// Whether the H.264 picture at data, its units each behind a big-endian length of
// lengthSize bytes, holds an IDR slice ahead of any other slice.
bool lengthPrefixedAvcIsKey(ByteReader& d, int64_t data, uint32_t size, uint32_t lengthSize) {
    for (int64_t q = data, end = data + size; q + int64_t(lengthSize) < end;) {
        const uint64_t length = nallength::at(d.window(q, lengthSize), int(lengthSize));
        q += lengthSize;
        if (length == 0 || length > uint64_t(end - q))
            return false;
        const int type = d.u8(q) & 0x1F;
        if (type == 5)
            return true;
        if (type == 1)
            return false;
        q += int64_t(length);
    }
    return false;
}

// Whether the compressed picture at data (size bytes) stands alone: an IDR slice in an
// H.264 stream (behind start codes, or lengths where avcLengthSize says so), an HEVC
// random-access picture (IDR, CRA or BLA) ahead of any other slice, an intra-coded object plane, or any picture of an intra-only code. Unknown codes keep the
// fixed pattern (the first of every 1024).
bool pictureIsKey(ByteReader& d, int64_t data, uint32_t size, KeyRule rule, uint32_t pictureNumber,
                  uint32_t avcLengthSize) {
    switch (rule) {
    case KeyRule::EveryPicture: return true;
    case KeyRule::Unknown: return pictureNumber % 1024 == 1;
    case KeyRule::Zmbv: return size > 0 && (d.u8(data) & 1) != 0;  // the picture's intra flag
    case KeyRule::Avc:
        if (avcLengthSize > 0)
            return lengthPrefixedAvcIsKey(d, data, size, avcLengthSize);
        break;
    default: break;
    }
    uint32_t zeros = 0;
    for (int64_t q = data, end = data + size; q + 1 < end; ++q) {
        const uint8_t b = d.u8(q);
        if (b == 0) {
            ++zeros;
            continue;
        }
        const bool startCode = b == 1 && zeros >= 2;
        zeros = 0;
        if (!startCode)
            continue;
        const uint8_t code = d.u8(q + 1);
        if (rule == KeyRule::Avc) {
            const int type = code & 0x1F;
            if (type == 5)
                return true;
            if (type == 1)
                return false;  // the picture's first slice: it depends on others
        } else if (rule == KeyRule::Hevc) {
            const int type = (code >> 1) & 0x3F;
            if (type >= 16 && type <= 21)
                return true;
            if (type < 16)
                return false;
        } else if (code == 0xB6) {
            return q + 2 < end && d.u8(q + 2) >> 6 == 0;  // coding type I
        }
    }
    return false;
}

// Whether the JPEG picture at data codes a flat block as zero bits: its own Huffman tables
// give the all-zero code (a table's first symbol) to a DC difference of 0 and to the end of
// block, as tables fitted to a flat picture (a black start, a title card, a still) do. Its
// flat stretches are then runs of zero bytes. With the fixed tables Motion JPEG leaves out
// the end of block is 1010, and no run of zeros is a picture's. A picture whose end the
// damage zeroed lost its end-of-image marker (a writer pads behind it with a few zeros at
// most): its zeros are damage whatever its tables.
bool jpegCodesFlatBlocksAsZeros(ByteReader& d, int64_t data, uint32_t size) {
    constexpr int64_t kMostPadding = 16;
    const int64_t end = data + size;
    if (size < 4 || d.u8(data) != 0xFF || d.u8(data + 1) != 0xD8)
        return false;
    int64_t last = end;
    while (last > data + 2 && end - last < kMostPadding && d.u8(last - 1) == 0)
        --last;
    if (d.u8(last - 2) != 0xFF || d.u8(last - 1) != 0xD9)
        return false;
    bool dcZero = false, acZero = false;
    for (int64_t p = data + 2; p + 4 <= end && !(dcZero && acZero);) {
        if (d.u8(p) != 0xFF)
            return false;
        const uint8_t marker = d.u8(p + 1);
        if (marker == 0xFF) {
            ++p;  // fill byte
            continue;
        }
        if (marker == 0xDA || marker == 0xD9)
            break;  // the tables stand ahead of the scan
        const int64_t segmentEnd = p + 2 + d.u16be(p + 2);
        if (segmentEnd <= p + 3 || segmentEnd > end)
            return false;
        for (int64_t q = p + 4; marker == 0xC4 && q + 17 <= segmentEnd;) {
            int64_t symbols = 0;
            for (int k = 1; k <= 16; ++k)
                symbols += d.u8(q + k);
            if (symbols == 0 || q + 17 + symbols > segmentEnd)
                break;
            if (d.u8(q + 17) == 0)
                (d.u8(q) >> 4 == 0 ? dcZero : acZero) = true;
            q += 17 + symbols;
        }
        p = segmentEnd;
    }
    return dcZero && acZero;
}

// Whether a whole chunk's data decodes: a sound frame by its syntax where the sound is
// AAC, a compressed picture unless a zeroed stretch runs through it (one whose code writes
// its flat stretches as zeros shows none that way). Other chunks (plain sound, where zeros
// are silence; uncompressed pictures) are taken as they stand.
bool chunkDecodes(ByteReader& d, int64_t data, uint32_t size, bool audio, bool compressed, const AviHeaderInfo& info,
                  bool zeroRunsDamage) {
    if (audio) {
        if (info.aacChannels == 0 || size == 0 || size > kMaxAdtsPayload)
            return true;
        const std::vector<uint8_t> frame = d.bytesAt(data, size);
        return aacBlockLength(frame.data(), frame.size(), info.aacChannels, info.aacRate) == size;
    }
    if (!compressed || !zeroRunsDamage)
        return true;
    // A run of kZeroRun zeros covers one of every kZeroRun-th bytes: only those are read,
    // and the zeros around one that is zero are counted.
    const int64_t end = data + size;
    for (int64_t q = data + kZeroRun - 1; q < end; q += kZeroRun) {
        if (d.u8(q) != 0)
            continue;
        uint32_t run = 1;
        for (int64_t b = q - 1; b >= data && run < kZeroRun && d.u8(b) == 0; --b)
            ++run;
        for (int64_t f = q + 1; f < end && run < kZeroRun && d.u8(f) == 0; ++f)
            ++run;
        if (run >= kZeroRun)
            return jpegCodesFlatBlocksAsZeros(d, data, size);
    }
    return true;
}

// Whether [from, to) is a writer's zero padding between two chunks: all zeros, shorter than
// the least a storage failure takes.
bool zeroPadding(ByteReader& d, int64_t from, int64_t to) {
    if (to - from >= kLeastLostSpan)
        return false;
    for (int64_t q = from; q < to; ++q)
        if (d.u8(q) != 0)
            return false;
    return true;
}

// Whether a chunk chain goes on at `at` (or one pad byte later): the end of the file, or the
// id of a stream's chunk or of a layout chunk. Header fields that happen to spell a chunk id
// with a small size are followed by none.
bool chunkChainAt(ByteReader& d, int64_t at, const char* const* ids) {
    // Zero padding may stand between two chunks.
    int64_t padded = at;
    while (padded < d.size() && padded - at < kLeastLostSpan && d.u8(padded) == 0)
        ++padded;
    const bool padding = padded > at + 1 && padded < d.size() && padded - at < kLeastLostSpan;
    for (const int64_t q : {at, at + 1, padding ? padded : at}) {
        if (q >= d.size())
            return true;
        const uint8_t* w = d.window(q, 4);
        for (const char* cc : {"JUNK", "LIST", "idx1", "RIFF", "indx"})
            if (std::memcmp(w, cc, 4) == 0)
                return true;
        if (std::memcmp(w, "ix", 2) == 0)
            return true;
        for (int k = 0; k < 3; ++k)
            if (std::memcmp(w, ids[k], 4) == 0)
                return true;
    }
    return false;
}

// A chunk the damaged file's own index names: where its header stands, its id and size.
struct IndexedChunk {
    int64_t at = 0;
    char id[4] = {0, 0, 0, 0};
    uint32_t size = 0;
};

// The entries of the damaged file's own index (idx1, behind the movi list at movi), sorted
// by place; empty when it did not survive. Offsets count from the list's type or, as some
// muxers write them, from the file's start.
std::vector<IndexedChunk> indexedChunks(ByteReader& d, int64_t movi) {
    std::vector<IndexedChunk> chunks;
    if (movi < 8)
        return chunks;
    const uint32_t moviSize = d.u32le(movi - 4);
    const int64_t index = movi - 8 + 8 + int64_t(moviSize) + (moviSize & 1);
    if (index + 8 > d.size() || !d.fourccAt(index, "idx1"))
        return chunks;
    const uint32_t entries = std::min<uint32_t>(d.u32le(index + 4) / 16, VideoLimits::kAviMostIndexEntries);
    if (index + 8 + int64_t(entries) * 16 > d.size() || entries == 0)
        return chunks;
    const int64_t first = index + 8;
    char firstId[4];
    std::memcpy(firstId, d.window(first, 4), 4);
    const int64_t base = d.fourccAt(movi + int64_t(d.u32le(first + 8)), firstId) ? movi : 0;
    chunks.reserve(entries);
    for (uint32_t k = 0; k < entries; ++k) {
        const int64_t e = first + int64_t(k) * 16;
        IndexedChunk c;
        std::memcpy(c.id, d.window(e, 4), 4);
        c.at = base + int64_t(d.u32le(e + 8));
        c.size = d.u32le(e + 12);
        chunks.push_back(c);
    }
    std::sort(chunks.begin(), chunks.end(), [](const IndexedChunk& a, const IndexedChunk& b) { return a.at < b.at; });
    return chunks;
}

// Where the index says pictures that paint something stood (a screen code's "no change"
// picture paints nothing), sorted.
std::vector<int64_t> indexedPictureChunks(const std::vector<IndexedChunk>& chunks) {
    std::vector<int64_t> at;
    for (const IndexedChunk& c : chunks)
        if (c.id[2] == 'd' && (c.id[3] == 'c' || c.id[3] == 'b') && c.size > kNoChangePicture)
            at.push_back(c.at);
    return at;
}

QString indexWorkPath(const QVideoRepairThread& t) { return workfiles::in(t.workFolder, workfiles::kAviIndex); }

bool writeAviOutput(QVideoRepairThread& t, const AviHeaderInfo& info, const AviChunkTotals& totals, bool hasAudio,
                    AviFieldSource videoFormatSrc, AviFieldSource videoHeaderSrc, AviFieldSource audioHeaderSrc,
                    AviFieldSource audioFormatSrc);

// The chunk scan and the output, with the stream fields read from headerSource.
bool rebuildAviWith(QVideoRepairThread& t, AviFieldSource headerSource, AviHeaderInfo info, bool sound) {
    AviChunkTotals totals;
    info.picturePeriod = period(headerSource, info.videoRatePos);
    info.soundBytesPerSecond = sound ? headerSource.u32le(info.audioFormatPos + 8) : 0;
    if (!IndexAviChunks(t, totals, info)) {
        QFile::remove(indexWorkPath(t));
        return false;
    }
    sound = sound && totals.audioChunkCount > 0;
    if (!writeAviOutput(t, info, totals, sound, headerSource, headerSource, headerSource, headerSource))
        return false;
    t.containerLeftOut = {totals.pictureBytesLeftOut, totals.soundBytesLeftOut, true, totals.picturesLeftOut,
                          totals.soundFramesLeftOut};
    t.containerWritten = writtenCounts(headerSource, info, totals, sound);
    t.containerCut = totals.torn;
    return true;
}

// A file whose header list is gone: the stream lists its chunks show stand in for it, read
// from memory as a header is read from a file.
bool repairAviFromChunks(QVideoRepairThread& t) {
    ByteReader& d = t.damagedFile;
    AviStreamShape shape;
    if (!shapeAviFromChunks(d, moviDataStart(d), shape))
        return false;
    AviFieldSource lists(shape.lists);
    AviHeaderInfo info;
    const auto formatSize = [&lists](int64_t s) { return lists.u32le(s + 16); };
    constexpr int64_t kListToFormat = riff::kStreamHeaderSize;  // the stand-in's stream headers
    recordVideoList(info, 0, shape.videoStream);
    recordVideoFormat(lists, info, kListToFormat, formatSize(kListToFormat));
    const bool sound = shape.soundListAt >= 0;
    if (sound) {
        const int64_t s = shape.soundListAt + kListToFormat;
        recordAudioList(info, shape.soundListAt, shape.audioStream);
        recordAudioFormat(lists, info, s, formatSize(s));
    }
    const bool repaired = rebuildAviWith(t, lists, info, sound);
    t.containerTimingGuessed = repaired && shape.timingGuessed;
    return repaired;
}

bool repairAviFrom(QVideoRepairThread& t, ByteReader& headerSource, bool hasAudio, bool fromDamaged) {
    AviHeaderInfo info;
    // Sound chunks may lie only past the stretch the driver searched (behind a lost head):
    // a header source that describes a sound stream has the chunk scan look for them.
    const bool sound = scanAviHeader(t, headerSource, true, fromDamaged, info);
    if (!sound) {
        info = AviHeaderInfo();
        const bool video = scanAviHeader(t, headerSource, false, fromDamaged, info);
        // Without a video stream list the chunks tell what they hold; a sound stream list
        // that does not read is no reason to guess.
        if (!video)
            return fromDamaged && !stopFlag && repairAviFromChunks(t);
        if (hasAudio)
            return false;
    }
    return rebuildAviWith(t, headerSource, info, sound);
}

// The header bytes, some copied as they stand in a header source.
class HeaderBytes : public riff::Writer {
public:
    void copy(AviFieldSource src, int64_t pos, uint32_t len) {
        const std::vector<uint8_t> b = src.bytesAt(pos, len);
        bytes.append(reinterpret_cast<const char*>(b.data()), int(b.size()));
    }
};

// The chunk scan's walk over the damaged data: where the chunk chain stands, what the
// stretches between chunks cost, and which chunks go into the index.
class AviChunkWalk {
public:
    AviChunkWalk(QVideoRepairThread& t, AviChunkTotals& totals, const AviHeaderInfo& info)
        : t_(t), d_(t.damagedFile), totals_(totals), info_(info), ids_(info), size_(d_.size()),
          index_(indexWorkPath(t)), rule_(keyRule(info.videoCodec)),
          zeroRunsDamage_(zeroRunsMeanDamage(info.videoCodec, rule_)), delta_(rule_ == KeyRule::Unknown || rule_ == KeyRule::Zmbv) {}

    bool run() {
        t_.setStageRange(static_cast<unsigned long>(size_));
        totals_.moviSize = 4;
        p_ = chainEnd_ = moviDataStart(d_);
        // A chunk whose header the damage broke is found where the file's own index puts it.
        if (p_ > 0)
            indexedChunks_ = indexedChunks(d_, p_ - 4);
        // A hole the file's own index shows held no picture (only sound) costs no picture.
        if (delta_)
            indexed_ = indexedPictureChunks(indexedChunks_);
        while (p_ < size_ && !stopFlag) {
            uint8_t w[8];
            std::memcpy(w, d_.window(p_, 8), 8);
            if (std::memcmp(w, "idx1", 4) == 0)
                break;
            if (passLayoutChunk(w))
                continue;
            const bool audio = std::memcmp(w, ids_.audio, 4) == 0;
            const bool video = std::memcmp(w, ids_.compressed, 4) == 0 || std::memcmp(w, ids_.uncompressed, 4) == 0;
            uint32_t chunkSize = 0;
            if ((!audio && !video) || !chunkFits(w, audio, chunkSize)) {
                if (!takeIndexedChunk())
                    ++p_;
                continue;
            }
            takeChunk(w, chunkSize, audio, video);
        }
        // A writer's zero padding behind the last chunk is no cut.
        // So is a sound chunk kept to its last whole block: the file was cut inside it.
        totals_.torn = (p_ >= size_ && chainEnd_ < size_ && !zeroPadding(d_, chainEnd_, size_)) || soundCutShort_;
        gapBefore(std::min(p_, size_), false);
        const bool written = index_.close();
        return written && !stopFlag;
    }

private:
    // The stretch from where the last chunk ended up to `at` held no chunk.
    void gapBefore(int64_t at, bool dataFollows) {
        if (at <= chainEnd_ || (dataFollows && zeroPadding(d_, chainEnd_, at)))
            return;
        totals_.pictureBytesLeftOut += uint64_t(at - chainEnd_);
        // The end of a cut file takes only the piece of a chunk.
        totals_.picturesLeftOut += dataFollows;
        t_.noteOutputPicture(int64_t(totals_.videoChunkCount));
    }

    bool pictureIn(int64_t from, int64_t to) const {
        const auto it = std::lower_bound(indexed_.begin(), indexed_.end(), from);
        return indexed_.empty() || (it != indexed_.end() && *it < to);
    }

    // A delta code's picture paints over the one before. Behind a stretch that took
    // pictures, the walk goes on at the next chunk as a player of the damaged file does;
    // where the code tells its pictures that stand alone, the ones before the next of them
    // would paint over a picture the output lacks: they are held as empty chunks (the last
    // whole picture stays on screen, the sound beside them plays on in step).
    void lostBetween(int64_t at, bool dataFollows) {
        if (rule_ == KeyRule::Zmbv && pictureKept_ && dataFollows && at > chainEnd_ && pictureIn(chainEnd_, at) &&
            !zeroPadding(d_, chainEnd_, at))
            resuming_ = true;
        gapBefore(at, dataFollows);
    }

    // Chunks of the layout that carry no stream data: padding, record lists, OpenDML's
    // per-stream indexes and the heads of its further RIFF and movi lists; and, where the
    // chain goes on, any other chunk that is none of the streams' (an editor's own, a list
    // of tags, a stream the rebuild does not carry). True when the walk went past one.
    bool passLayoutChunk(const uint8_t* w) {
        const bool listHead =
            (std::memcmp(w, "LIST", 4) == 0 && (d_.fourccAt(p_ + 8, "rec ") || d_.fourccAt(p_ + 8, "movi"))) ||
            (std::memcmp(w, "RIFF", 4) == 0 && d_.fourccAt(p_ + 8, "AVIX"));
        const bool layout =
            listHead || std::memcmp(w, "JUNK", 4) == 0 || std::memcmp(w, "ix", 2) == 0 || std::memcmp(w, "indx", 4) == 0;
        const bool streamId = std::memcmp(w, ids_.audio, 4) == 0 || std::memcmp(w, ids_.compressed, 4) == 0 ||
                              std::memcmp(w, ids_.uncompressed, 4) == 0;
        if (!layout && (streamId || p_ != chainEnd_ || !writersChunkAt(d_, p_)))
            return false;
        const int64_t next = p_ + (listHead ? 12 : 8 + int64_t(le32(w + 4)) + (le32(w + 4) & 1));
        if (next > size_ || p_ < chainEnd_)
            return false;
        lostBetween(p_, true);
        chainEnd_ = p_ = next;
        return true;
    }

    // The size of the stream chunk at the walk's position, when it is one.
    bool chunkFits(const uint8_t* w, bool audio, uint32_t& chunkSize) {
        chunkSize = le32(w + 4);
        // The PCM chunk a cut file ends in holds whole blocks of sound still.
        if (audio && info_.pcmBlockAlign > 0 && p_ == chainEnd_ && chunkSize < uint64_t(size_ / 4) &&
            p_ + 8 + int64_t(chunkSize) > size_ && size_ - p_ - 8 >= int64_t(info_.pcmBlockAlign)) {
            chunkSize = uint32_t((size_ - p_ - 8) / info_.pcmBlockAlign * info_.pcmBlockAlign);
            soundCutShort_ = true;
        }
        // A chunk must lie inside the file. Header fields can spell a chunk id with a small
        // size, but so do screen codes' "no change" pictures (0 or 2 bytes) and short sound
        // frames: a small chunk counts where the chunk chain goes on behind it. So does one
        // that takes a quarter of the file (a second of sound in a short or cut file).
        const char* const idList[] = {ids_.compressed, ids_.uncompressed, ids_.audio};
        const bool small = chunkSize <= 18;
        const bool large = chunkSize >= uint64_t(size_ / 4);
        return p_ + 8 + int64_t(chunkSize) <= size_ &&
               !((small || large) && !chunkChainAt(d_, p_ + 8 + int64_t(chunkSize), idList));
    }

    // The chunk the file's own index puts at the walk's position, whose header the damage
    // broke: taken at the index's id and size where that id still stands there or its data
    // starts as its stream's units do. True when it was taken (or left out as one).
    bool takeIndexedChunk() {
        while (nextIndexed_ < indexedChunks_.size() && indexedChunks_[nextIndexed_].at < p_)
            ++nextIndexed_;
        if (nextIndexed_ == indexedChunks_.size() || indexedChunks_[nextIndexed_].at != p_)
            return false;
        const IndexedChunk& c = indexedChunks_[nextIndexed_];
        const bool audio = std::memcmp(c.id, ids_.audio, 4) == 0;
        const bool video = std::memcmp(c.id, ids_.compressed, 4) == 0 || std::memcmp(c.id, ids_.uncompressed, 4) == 0;
        // What the damage took stays with the stretch it broke, counted there as before.
        const bool compressed = std::memcmp(c.id, ids_.compressed, 4) == 0;
        if ((!audio && !video) || p_ + 8 + int64_t(c.size) > size_ ||
            (!d_.fourccAt(p_, c.id) && !startsAsUnits(p_ + 8, c.size, audio)) ||
            !chunkDecodes(d_, p_ + 8, c.size, audio, compressed, info_, zeroRunsDamage_))
            return false;
        uint8_t w[8];
        std::memcpy(w, c.id, 4);
        for (int k = 0; k < 4; ++k)
            w[4 + k] = uint8_t(c.size >> (8 * k));
        takeChunk(w, c.size, audio, video);
        return true;
    }

    // Whether the data at `data` begins as a unit of its stream does: an AAC block of just
    // that size, an MPEG audio frame head, a start code or a unit behind its length, a
    // JPEG's start, a screen-code picture's flags. Sound of no such form (PCM) and codes
    // not known here tell nothing.
    bool startsAsUnits(int64_t data, uint32_t size, bool audio) {
        if (size < 4)
            return false;
        // Held here: the sound's syntax check below reads on through the same reader.
        uint8_t h[4];
        std::memcpy(h, d_.window(data, 4), 4);
        if (audio) {
            MpegAudioHeader m;
            return (info_.aacChannels > 0 && size <= kMaxAdtsPayload &&
                    chunkDecodes(d_, data, size, true, false, info_, false)) ||
                   readMpegAudioHeader(h, m);
        }
        switch (rule_) {
        case KeyRule::Avc:
            if (info_.avcLengthSize > 0) {
                const int n = int(info_.avcLengthSize);
                const uint32_t length = nallength::at(h, n);
                return length > 0 && length <= size - uint32_t(n) && (d_.u8(data + n) & 0x80) == 0;
            }
            return h[0] == 0 && h[1] == 0 && (h[2] == 1 || (h[2] == 0 && h[3] == 1));
        case KeyRule::Hevc: return h[0] == 0 && h[1] == 0 && (h[2] == 1 || (h[2] == 0 && h[3] == 1));
        case KeyRule::MpegFourVisual: return h[0] == 0 && h[1] == 0 && h[2] == 1;
        case KeyRule::EveryPicture: return h[0] == 0xFF && h[1] == 0xD8;
        case KeyRule::Zmbv: return (h[0] & 0xFC) == 0 && (!(h[0] & 1) || (h[1] == 0 && h[2] == 1));
        default: return false;
        }
    }

    // Whether one more empty picture chunk keeps the pace: the pictures run no further ahead
    // of the sound than the interleave (a sound chunk, two pictures), or without sound, the
    // run stays short.
    bool emptyPictureHolds() const {
        const double period = info_.picturePeriod > 0 ? info_.picturePeriod : kMicroSecPerFrame / 1e6;
        if (soundSeconds_ > 0)
            return double(totals_.videoChunkCount + 1) * period <=
                   soundSeconds_ + std::max(longestSoundChunk_, 2 * period);
        return double(heldRun_ + 1) * period <= kLongestHeldRun;
    }

    // A stream chunk met: left out where it does not decode or cannot be shown, else indexed.
    void takeChunk(const uint8_t* w, uint32_t chunkSize, bool audio, bool video) {
        const uint64_t step = uint64_t(chunkSize) + 8 + (chunkSize & 1);
        const bool compressed = std::memcmp(w, ids_.compressed, 4) == 0;
        if (p_ > chainEnd_) {
            lostBetween(p_, true);
            chainEnd_ = p_;
        }
        const bool decodes = chunkDecodes(d_, p_ + 8, chunkSize, audio, compressed, info_, zeroRunsDamage_);
        bool key = audio;
        if (video && decodes) {
            key = !compressed ||
                  pictureIsKey(d_, p_ + 8, chunkSize, rule_, totals_.videoChunkCount + 1, info_.avcLengthSize);
            keyMet_ = keyMet_ || key || rule_ == KeyRule::Unknown;
            skipping_ = !keyMet_;
            resuming_ = resuming_ && !key;
        }
        if (!decodes || skipping_) {
            // A broken delta picture takes from every picture after it, as a lost one does.
            resuming_ = resuming_ || (video && rule_ == KeyRule::Zmbv && pictureKept_);
            gapBefore(p_, true);
            (audio ? totals_.soundBytesLeftOut : totals_.pictureBytesLeftOut) += step;
            ++(audio ? totals_.soundFramesLeftOut : totals_.picturesLeftOut);
            t_.noteOutputPicture(int64_t(totals_.videoChunkCount));
            chainEnd_ = p_ += int64_t(step);
            return;
        }
        if (p_ >= chainEnd_) {
            gapBefore(p_, true);
            chainEnd_ = p_ + int64_t(step);
        }
        if (video && chunkSize == 0 && !emptyPictureHolds()) {
            p_ += 8;
            return;
        }
        if (video && resuming_) {
            totals_.pictureBytesLeftOut += chunkSize;
            ++totals_.picturesLeftOut;
            t_.noteOutputPicture(int64_t(totals_.videoChunkCount));
            indexChunk(w, 0, false, true, false, 8);
            p_ += 8 + int64_t(chunkSize);
            return;
        }
        indexChunk(w, chunkSize, audio, video, key, step);
        // The next id starts right after the data (or its pad byte); searching on from
        // there keeps the tail of a payload from passing as a chunk.
        p_ += 8 + int64_t(chunkSize);
    }

    // The kept chunk's scan-log line, its index entry and the totals.
    void indexChunk(const uint8_t* w, uint32_t chunkSize, bool audio, bool video, bool key, uint64_t step) {
        // A chunk found by the file's own index under a broken header names its stream too.
        if (t_.logHandle.isOpen())
            t_.logHandle.writeLine(d_.fourccAt(p_, reinterpret_cast<const char*>(w))
                                       ? QStringLiteral("%1 %2").arg(p_).arg(chunkSize)
                                       : QStringLiteral("%1 %2 %3").arg(p_).arg(chunkSize).arg(
                                             QLatin1String(rebuiltChunkId(w), 4)));
        t_.reportProgress(static_cast<unsigned long>(progressed_));
        if (video) {
            ++totals_.videoChunkCount;
            heldRun_ = chunkSize == 0 ? heldRun_ + 1 : 0;
        }
        if (audio && chunkSize > 0) {
            const double seconds = info_.aacRate > 0                ? 1024.0 / info_.aacRate
                                   : info_.soundBytesPerSecond > 0 ? double(chunkSize) / info_.soundBytesPerSecond
                                                                   : 0;
            soundSeconds_ += seconds;
            longestSoundChunk_ = std::max(longestSoundChunk_, seconds);
        }
        pictureKept_ = pictureKept_ || video;
        if (chunkSize == 0)
            ++(audio ? totals_.emptySoundChunks : totals_.emptyPictureChunks);
        index_.write(rebuiltChunkId(w), 4);
        index_.put32le(key ? kKeyFrameFlag : 0);
        index_.put32le(static_cast<uint32_t>(totals_.moviSize));
        index_.put32le(chunkSize);
        totals_.moviSize += step;
        if (audio) {
            totals_.audioByteTotal += step;
            totals_.audioDataBytes += chunkSize;
            ++totals_.audioChunkCount;
        }
        progressed_ += chunkSize;
    }

    QVideoRepairThread& t_;
    ByteReader& d_;
    AviChunkTotals& totals_;
    const AviHeaderInfo& info_;
    const ChunkIds ids_;
    const int64_t size_;
    OutputFile index_;
    const KeyRule rule_;
    const bool zeroRunsDamage_;
    const bool delta_;
    std::vector<int64_t> indexed_;
    std::vector<IndexedChunk> indexedChunks_;
    size_t nextIndexed_ = 0;  // the first entry not behind the walk
    int64_t p_ = 0;
    int64_t chainEnd_ = 0;  // where the last chunk met ended: a stretch from there held none
    bool soundCutShort_ = false;  // the file ends inside a sound chunk, kept to its last whole block
    uint64_t progressed_ = 0;
    // Pictures met before the first one that stands alone depend on lost ones: they and
    // the sound beside them are left out, as the damage took what they need.
    bool keyMet_ = false, skipping_ = false;
    bool pictureKept_ = false;
    double soundSeconds_ = 0;  // what the sound kept so far plays
    double longestSoundChunk_ = 0;
    uint32_t heldRun_ = 0;     // empty picture chunks kept since the last picture with data
    bool resuming_ = false;  // behind lost pictures of a delta code, before the next that stands alone
};

}  // namespace

bool RepairAvi(QVideoRepairThread& t, bool hasAudio) {
    t.setStageRange(kHeaderScanRange);
    return repairAviFrom(t, t.damagedFile, hasAudio, true);
}

bool RepairAviWithReference(QVideoRepairThread& t, bool hasAudio) {
    const bool repaired = t.referenceFile.isOpen() && repairAviFrom(t, t.referenceFile, hasAudio, false);
    t.referenceFile.close();
    t.aviReferenceOpen = false;
    return repaired;
}

bool IndexAviChunks(QVideoRepairThread& t, AviChunkTotals& totals, const AviHeaderInfo& info) {
    return AviChunkWalk(t, totals, info).run();
}

bool RebuildAvi(QVideoRepairThread& t, const AviHeaderInfo& info, const AviChunkTotals& totals, bool hasAudio,
                bool videoFormatFromDamaged, bool videoHeaderFromDamaged, bool audioHeaderFromDamaged,
                bool audioFormatFromDamaged) {
    auto source = [&t](bool fromDamaged) -> ByteReader& { return fromDamaged ? t.damagedFile : t.referenceFile; };
    return writeAviOutput(t, info, totals, hasAudio, source(videoFormatFromDamaged), source(videoHeaderFromDamaged),
                          source(audioHeaderFromDamaged), source(audioFormatFromDamaged));
}

namespace {

// Where each part of the rebuilt header is read from: the damaged file or the sample.
struct AviHeaderSources {
    AviFieldSource videoFormat;
    AviFieldSource videoHeader;
    AviFieldSource audioHeader;
    AviFieldSource audioFormat;
};

void appendAviMainHeader(HeaderBytes& h, const AviHeaderInfo& info, const AviChunkTotals& totals, bool hasAudio,
                         uint64_t riffSize, uint64_t headerSize, const AviHeaderSources& src) {
    h.id("RIFF");
    h.u32(static_cast<uint32_t>(riffSize));
    h.id("AVI ");
    h.id("LIST");
    h.u32(static_cast<uint32_t>(headerSize));
    h.id("hdrl");
    h.id("avih");
    h.u32(riff::kMainHeaderSize);
    h.u32(microSecPerFrame(src.videoHeader, info.videoRatePos));
    h.u32(kMaxBytesPerSec);
    h.u32(0);
    h.u32(kMainFlags);
    h.u32(totals.videoChunkCount);
    h.u32(0);
    h.u32(hasAudio ? 2 : 1);
    h.u32(kSuggestedBuffer);
    h.copy(src.videoFormat, info.videoPictureSizePos, 8);
    h.zeros(16);
}

// A stream list: "strl", the stream header, the format as the header source has it and a name.
void appendAviStreamList(HeaderBytes& h, const riff::StreamHeader& header, AviFieldSource format, int64_t formatPos,
                         uint32_t formatSize, const char* name) {
    h.id("LIST");
    h.u32(uint32_t(4 + 8 + riff::kStreamHeaderSize + 8 + onDisk(formatSize) + 8 + 6));
    h.id("strl");
    riff::appendStreamHeader(h, header);
    h.id("strf");
    h.u32(formatSize);
    h.copy(format, formatPos, formatSize);  // format id, picture size and the rest, in file order
    if (formatSize & 1)
        h.zeros(1);
    h.id("strn");
    h.u32(6);
    h.bytes.append(name, 6);
}

void appendAviVideoList(HeaderBytes& h, const AviHeaderInfo& info, const AviChunkTotals& totals,
                        const AviHeaderSources& src) {
    AviFieldSource from = src.videoHeader;
    riff::StreamHeader v;
    std::memcpy(v.type, "vids", 4);
    from.readAt(info.videoHandlerPos, v.handler, 4);
    v.scale = from.u32le(info.videoRatePos);
    v.rate = from.u32le(info.videoRatePos + 4);
    v.start = from.u32le(info.videoRatePos + 8);
    v.length = totals.videoChunkCount;
    v.buffer = from.u32le(info.videoBufferPos);
    v.quality = from.u32le(info.videoBufferPos + 4);
    v.frame[2] = from.u16le(info.videoFramePos);
    v.frame[3] = from.u16le(info.videoFramePos + 2);
    appendAviStreamList(h, v, src.videoFormat, info.videoFormatPos, info.videoFormatSize, "Video ");
}

void appendAviAudioList(HeaderBytes& h, const AviHeaderInfo& info, const AviChunkTotals& totals,
                        const AviHeaderSources& src) {
    AviFieldSource from = src.audioHeader;
    const int64_t at = info.audioHandlerPos;
    riff::StreamHeader a;
    std::memcpy(a.type, "auds", 4);
    from.readAt(at, a.handler, 4);
    a.flags = from.u32le(at + 4);
    a.priorityLanguage = from.u32le(at + 8);
    a.initialFrames = from.u32le(at + 12);
    a.scale = from.u32le(at + 16);
    a.rate = from.u32le(at + 20);
    a.start = from.u32le(at + 24);
    a.sampleSize = audioSampleSize(from, info);
    a.length = audioLength(a.sampleSize, totals);
    a.buffer = from.u32le(info.audioBufferPos);
    a.quality = from.u32le(info.audioBufferPos + 4);
    for (int k = 0; k < 4; ++k)
        a.frame[k] = from.u16le(info.audioBufferPos + 12 + 2 * k);
    appendAviStreamList(h, a, src.audioFormat, info.audioFormatPos, info.audioFormatSize, "Audio ");
}

// The chunks, in the order the scan logged them. Chunks that lie one after the other
// under the ids the rebuilt header gives them go out as one copy.
bool copyLoggedAviChunks(QVideoRepairThread& t, OutputFile& out, uint64_t allChunks) {
    ByteReader& damaged = t.damagedFile;
    t.logHandle.close();
    const QStringList lines = readScanLogLines(t.logFilePath);
    uint64_t copied = 0;
    SpanJoin chunks(damaged, out, [] { return stopFlag.load(); });
    for (const QString& line : lines) {
        if (stopFlag)
            return false;
        const QStringList fields = line.split(QLatin1Char(' '));
        if (fields.size() < 2)
            continue;
        bool offsetOk = false, sizeOk = false;
        const qint64 offset = fields[0].toLongLong(&offsetOk);
        const uint32_t chunkSize = fields[1].trimmed().toUInt(&sizeOk);
        if (!offsetOk || !sizeOk || offset < 0 || offset + 8 + int64_t(chunkSize) > damaged.size())
            continue;
        // The id as the rebuilt header numbers the streams, then size and data as found;
        // where the header was broken, the id the scan named and the size it took.
        const QByteArray named = fields.size() >= 3 ? fields[2].trimmed().toLatin1() : QByteArray();
        const char* id = named.size() == 4 ? rebuiltChunkId(reinterpret_cast<const uint8_t*>(named.constData()))
                                           : rebuiltChunkId(damaged.window(offset, 4));
        int64_t from = offset;
        // A chunk the scan shortened (the end of a cut file) gets its own size.
        const bool ownSize = damaged.u32le(offset + 4) != chunkSize;
        if (std::memcmp(damaged.window(offset, 4), id, 4) != 0 || ownSize) {
            if (!chunks.flush() || !out.write(id, 4) || (ownSize && !out.put32le(chunkSize)))
                return false;
            from += ownSize ? 8 : 4;
        }
        const int64_t end = offset + 8 + int64_t(chunkSize);
        // The pad byte of an odd chunk may be missing at the very end of the file.
        const bool padHeld = (chunkSize & 1) && end < damaged.size();
        if (!chunks.append(from, uint64_t(end - from + padHeld)))
            return false;
        if ((chunkSize & 1) && !padHeld && !(chunks.flush() && out.put8(0)))
            return false;
        ++copied;
    }
    return chunks.flush() && copied == allChunks;
}

// idx1 from the index work file the chunk scan wrote.
bool appendAviIndex(OutputFile& out, const QString& indexPath, uint64_t indexSize) {
    ByteReader index(indexPath, VideoLimits::kChunk);
    if (!index.isOpen() || uint64_t(index.size()) != indexSize)
        return false;
    HeaderBytes h;
    h.id("idx1");
    h.u32(static_cast<uint32_t>(indexSize));
    return out.write(h.bytes) &&
           appendSpan(index, 0, indexSize, out, VideoLimits::kChunk, [] { return stopFlag.load(); }) == indexSize;
}

bool writeAviOutput(QVideoRepairThread& t, const AviHeaderInfo& info, const AviChunkTotals& totals, bool hasAudio,
                    AviFieldSource videoFormatSrc, AviFieldSource videoHeaderSrc, AviFieldSource audioHeaderSrc,
                    AviFieldSource audioFormatSrc) {
    const QString indexPath = indexWorkPath(t);

    const uint32_t u = info.videoFormatSize;
    const uint32_t u2 = hasAudio ? info.audioFormatSize : 0;
    const uint64_t allChunks = uint64_t(totals.videoChunkCount) + totals.audioChunkCount;
    const uint64_t headerSize = hasAudio ? 264 + onDisk(u) + onDisk(u2) : 166 + onDisk(u);
    const uint64_t indexSize = 16 * allChunks;
    const uint64_t riffSize = 4 + (8 + headerSize) + (8 + totals.moviSize) + (8 + indexSize);
    // AVI 1.0 sizes are 32-bit: a bigger file would carry wrapped sizes no player can follow.
    if (riffSize > kRiffLimit || u < riff::kBitmapInfoSize) {
        QFile::remove(indexPath);
        return false;
    }

    RebuiltOutput output(t);
    OutputFile& out = output.file;
    auto fail = [&] {
        QFile::remove(indexPath);
        return output.abandon();
    };
    if (!output.isOpen())
        return fail();

    const AviHeaderSources src{videoFormatSrc, videoHeaderSrc, audioHeaderSrc, audioFormatSrc};
    HeaderBytes h;
    appendAviMainHeader(h, info, totals, hasAudio, riffSize, headerSize, src);
    appendAviVideoList(h, info, totals, src);
    if (hasAudio)
        appendAviAudioList(h, info, totals, src);
    h.id("LIST");
    h.u32(static_cast<uint32_t>(totals.moviSize));
    h.id("movi");
    if (!out.write(h.bytes) || !copyLoggedAviChunks(t, out, allChunks) || !appendAviIndex(out, indexPath, indexSize))
        return fail();
    QFile::remove(indexPath);
    return output.finish();
}

constexpr unsigned long kAudioSearchRange = 500000;
constexpr unsigned long kAudioSearchValue = 400000;

// Audio chunks are "01wb" behind a video stream, "00wb" when the audio stream list comes first.
bool findAudioChunk(QVideoRepairThread& t, ContainerJob& job) {
    t.setStageRange(kAudioSearchRange);
    if (job.damaged.isOpen()) {
        const auto isAudioChunk = [](const uint8_t* b) {
            return b[0] == '0' && (b[1] == '1' || b[1] == '0') && b[2] == 'w' && b[3] == 'b';
        };
        job.hasAudio = findPosition(job.damaged, std::max<int64_t>(job.damagedSize, 0) / 10, isAudioChunk,
                                    [&t] { t.reportProgress(kAudioSearchValue); }) >= 0;
    }
    return !stopFlag;
}

bool aviRebuildJob(QVideoRepairThread& t, const ContainerJob& job) {
    return job.sample ? callHandler(t.handlers.containers.RepairAviWithReference, t, job.hasAudio)
                      : callHandler(t.handlers.containers.RepairAvi, t, job.hasAudio);
}

}  // namespace

// Chunks found by their ids alone may hold nothing that decodes: the picture is checked.
const ContainerRebuild kAviRebuild = [] {
    ContainerRebuild c;
    c.path = videosuffixes::RepairPath::Avi;
    c.sample = SampleUse::StreamFirst;
    c.sampleOpen = &QVideoRepairThread::aviReferenceOpen;
    c.aviStatus = true;
    c.indexNamesRecording = true;
    c.preScan = findAudioChunk;
    c.rebuild = aviRebuildJob;
    return c;
}();
