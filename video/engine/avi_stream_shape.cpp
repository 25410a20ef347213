#include "video/engine/avi_stream_shape.h"

#include "video/engine/ac3_audio.h"
#include "video/engine/adts.h"
#include "video/engine/mpeg_audio.h"
#include "video/engine/riff_format.h"
#include "video/engine/video_state.h"
#include "video/engine/avc_sps.h"
#include "common/nal_length.h"

#include "common/byte_reader.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstring>
#include <numeric>
#include <vector>

namespace {

// How far the survey reads: enough chunks for the sound's pace over many seconds, and
// the parameter sets of a key picture, without walking a whole long recording twice.
constexpr int64_t kSurveySpan = int64_t(64) << 20;
constexpr size_t kSoundSamples = 8;
constexpr size_t kSpsBytes = 256;
// A pace is taken from the sound only over this much of it, with this many pictures.
constexpr double kLeastSoundSeconds = 1.0;
constexpr uint32_t kLeastPictures = 10;
// A measured pace this close to a recorder's rate is that rate (the interleave runs ahead
// or behind by a fraction of a second).
constexpr double kRateRoom = 0.02;

bool isStreamChunkId(const uint8_t* w) {
    return std::isdigit(w[0]) && std::isdigit(w[1]) &&
           ((w[2] == 'd' && (w[3] == 'c' || w[3] == 'b')) || (w[2] == 'w' && w[3] == 'b'));
}

int streamNumberOf(const uint8_t* w) { return (w[0] - '0') * 10 + (w[1] - '0'); }

// Whether the chunk chain goes on at `at` or one pad byte later.
bool surveyChainAt(ByteReader& d, int64_t at) {
    for (const int64_t q : {at, at + 1}) {
        if (q >= d.size())
            return true;
        const uint8_t* w = d.window(q, 4);
        if (isStreamChunkId(w) || std::memcmp(w, "ix", 2) == 0)
            return true;
        for (const char* cc : {"JUNK", "LIST", "idx1", "RIFF"})
            if (std::memcmp(w, cc, 4) == 0)
                return true;
    }
    return false;
}

struct AvcPicture {
    uint32_t width = 0, height = 0;
    uint32_t tickUnits = 0, timeScale = 0;  // the VUI's timing, 0 when it states none
    // Units behind lengths of this many bytes (0: behind start codes), with the parameter
    // sets the picture carries, which the stand-in's avcC then holds.
    int lengthSize = 0;
    std::vector<uint8_t> sps, pps;
};

// The picture size (cropping applied) and timing of a sequence parameter set (its unit
// header byte first); false when it does not read as one.
bool readAvcPicture(const uint8_t* unit, size_t n, AvcPicture& pic) {
    AvcSps sps;
    if (!readAvcSps(unit, n, sps) || !sps.sizeRead || sps.widthMbs > 512 || sps.heightMapUnits > 512 ||
        sps.width < 16 || sps.height < 16)
        return false;
    pic.width = sps.width;
    pic.height = sps.height;
    pic.tickUnits = sps.tickUnits;
    pic.timeScale = sps.timeScale;
    return true;
}

// A picture whose units each stand behind a big-endian length of n bytes, as an MP4's do
// (a stream remuxed from one keeps them, its avcC lost with the header): the lengths must
// fill the chunk exactly, and a sequence and a picture parameter set must be among the
// units (an encoder that repeats them at each key picture).
bool findLengthPrefixedAvcPicture(ByteReader& d, int64_t data, uint32_t size, int n, AvcPicture& pic) {
    AvcPicture found;
    const int64_t end = data + size;
    int64_t q = data;
    while (q + n < end) {
        const uint32_t length = nallength::at(d.window(q, size_t(n)), n);
        q += n;
        if (length == 0 || length > uint64_t(end - q) || (d.u8(q) & 0x80))
            return false;
        const int type = d.u8(q) & 0x1F;
        std::vector<uint8_t>& set = type == 7 ? found.sps : found.pps;
        // The avcC takes its profile and level from the sequence set's first bytes.
        if ((type == 7 || type == 8) && set.empty() && length >= (type == 7 ? 4u : 2u) && length <= kSpsBytes) {
            set = d.bytesAt(q, length);
            if (type == 7 && !readAvcPicture(set.data(), set.size(), found))
                set.clear();
        }
        q += int64_t(length);
    }
    if (q != end || found.sps.empty() || found.pps.empty())
        return false;
    found.lengthSize = n;
    pic = std::move(found);
    return true;
}

// The first sequence parameter set a picture at data holds that reads as one: behind a
// start code, else behind lengths of 4, 2 or 1 bytes.
bool findAvcPicture(ByteReader& d, int64_t data, uint32_t size, AvcPicture& pic) {
    uint32_t zeros = 0;
    for (int64_t q = data, end = data + size; q + 1 < end; ++q) {
        const uint8_t b = d.u8(q);
        if (b == 0) {
            ++zeros;
            continue;
        }
        const bool startCode = b == 1 && zeros >= 2;
        zeros = 0;
        const uint8_t head = d.u8(q + 1);
        if (!startCode || (head & 0x9F) != 7)
            continue;
        const std::vector<uint8_t> unit = d.bytesAt(q + 1, size_t(std::min<int64_t>(end - q - 1, kSpsBytes)));
        if (unit.size() >= 4 && readAvcPicture(unit.data(), unit.size(), pic))
            return true;
    }
    for (const int n : {4, 2, 1})
        if (findLengthPrefixedAvcPicture(d, data, size, n, pic))
            return true;
    return false;
}

// The avcC of a stream whose units stand behind lengths: its own parameter sets, the
// profile and level its sequence parameter set states, and the length size.
QByteArray avcConfiguration(const AvcPicture& pic) {
    QByteArray c;
    c.append(char(1)).append(char(pic.sps[1])).append(char(pic.sps[2])).append(char(pic.sps[3]));
    c.append(char(0xFC | (pic.lengthSize - 1))).append(char(0xE1));
    c.append(char(pic.sps.size() >> 8)).append(char(pic.sps.size() & 0xFF));
    c.append(reinterpret_cast<const char*>(pic.sps.data()), int(pic.sps.size()));
    c.append(char(1)).append(char(pic.pps.size() >> 8)).append(char(pic.pps.size() & 0xFF));
    c.append(reinterpret_cast<const char*>(pic.pps.data()), int(pic.pps.size()));
    return c;
}

// What the walk over the chunks saw.
struct ChunkSurvey {
    int videoStream = -1, audioStream = -1;
    uint32_t pictures = 0, soundChunks = 0, largestPicture = 0, largestSound = 0;
    // Sound chunks met by the first and by the last picture: the pace is measured over the
    // span both streams cover (a track may start earlier or run on after the other).
    uint32_t soundAtFirstPicture = 0, soundAtLastPicture = 0;
    uint64_t soundBytes = 0;
    bool pictureFound = false;
    AvcPicture picture;
    std::vector<std::vector<uint8_t>> sound;  // the first sound chunks that hold data
};

void surveyChunk(ByteReader& d, int64_t p, uint32_t size, ChunkSurvey& s) {
    const uint8_t* w = d.window(p, 4);
    const int stream = streamNumberOf(w);
    if (w[2] == 'd') {
        if (s.videoStream < 0)
            s.videoStream = stream;
        if (stream != s.videoStream)
            return;
        if (s.pictures++ == 0)
            s.soundAtFirstPicture = s.soundChunks;
        s.soundAtLastPicture = s.soundChunks;
        s.largestPicture = std::max(s.largestPicture, size);
        if (!s.pictureFound && w[3] == 'c')
            s.pictureFound = findAvcPicture(d, p + 8, size, s.picture);
        return;
    }
    if (s.audioStream < 0)
        s.audioStream = stream;
    if (stream != s.audioStream)
        return;
    ++s.soundChunks;
    s.soundBytes += size;
    s.largestSound = std::max(s.largestSound, size);
    if (size > 0 && s.sound.size() < kSoundSamples)
        s.sound.push_back(d.bytesAt(p + 8, std::min<uint32_t>(size, kMaxAdtsPayload)));
}

// Walks the chunk chain from `from`, finding it again byte by byte behind damage.
ChunkSurvey surveyChunks(ByteReader& d, int64_t from) {
    ChunkSurvey s;
    const int64_t size = d.size();
    const int64_t end = std::min(size, from + kSurveySpan);
    int64_t p = std::max<int64_t>(from, 0);
    while (p + 8 <= end && !stopFlag) {
        const uint8_t* w = d.window(p, 8);
        if (std::memcmp(w, "idx1", 4) == 0)
            break;
        const uint32_t chunkSize = uint32_t(w[4]) | uint32_t(w[5]) << 8 | uint32_t(w[6]) << 16 | uint32_t(w[7]) << 24;
        // Taken before the list check reads on and may move the window.
        const bool stream = isStreamChunkId(w);
        const bool layout = std::memcmp(w, "JUNK", 4) == 0 || std::memcmp(w, "ix", 2) == 0;
        if (std::memcmp(w, "LIST", 4) == 0 && (d.fourccAt(p + 8, "movi") || d.fourccAt(p + 8, "rec "))) {
            p += 12;
            continue;
        }
        const int64_t next = p + 8 + int64_t(chunkSize);
        if ((!stream && !layout) || chunkSize >= uint64_t(size / 4) || next > size || !surveyChainAt(d, next)) {
            ++p;
            continue;
        }
        if (stream)
            surveyChunk(d, p, chunkSize, s);
        p = next + (chunkSize & 1 && !isStreamChunkId(d.window(next, 4)) ? 1 : 0);
    }
    return s;
}

// How the sound's frames are laid out and timed.
struct SoundShape {
    uint16_t tag = 0;
    int channels = 0, rate = 0;
    uint32_t frameSamples = 0;  // samples a chunk holds (one frame a chunk)
    uint32_t byteRate = 0;      // bytes a second, where the sound goes by the byte instead
    QByteArray extra;           // the format's bytes behind its 18-byte head
};

uint32_t mpegFrameBytes(const uint8_t* h, int& rate, int& channels, uint32_t& frameSamples, uint32_t& bitRate) {
    MpegAudioHeader m;
    if (!readMpegAudioHeader(h, m))
        return 0;
    rate = m.rate;
    channels = m.channels;
    frameSamples = m.samples;
    bitRate = m.bitRate;
    return m.length;
}

// MPEG audio: every chunk begins with a frame head of one rate and layout; one frame a
// chunk is timed by the frame, else the sound goes by the byte at its bit rate.
bool mpegSoundShape(const ChunkSurvey& s, SoundShape& shape) {
    bool oneEach = true;
    for (const std::vector<uint8_t>& c : s.sound) {
        int rate = 0, channels = 0;
        uint32_t samples = 0, bitRate = 0;
        const uint32_t bytes = c.size() >= 4 ? mpegFrameBytes(c.data(), rate, channels, samples, bitRate) : 0;
        if (bytes == 0 || (shape.rate != 0 && (rate != shape.rate || channels != shape.channels)))
            return false;
        shape.rate = rate;
        shape.channels = channels;
        shape.frameSamples = samples;
        shape.byteRate = shape.byteRate == 0 ? bitRate / 8 : shape.byteRate;
        shape.tag = (c[1] >> 1 & 3) == 1 ? riff::kWaveMp3 : riff::kWaveMpeg;
        oneEach = oneEach && c.size() == bytes;
    }
    if (oneEach)
        shape.byteRate = 0;
    if (shape.tag == riff::kWaveMp3) {
        // MPEGLAYER3WAVEFORMAT: the id, padding flags, block size, frames a block, delay.
        const uint16_t words[] = {12, 1, 2, 0, uint16_t(shape.frameSamples), 1, 0};
        for (const uint16_t v : words)
            shape.extra.append(char(v & 0xFF)).append(char(v >> 8));
    } else {
        shape.extra.append(2, '\0');
    }
    return true;
}

// AC-3: every chunk begins with a frame of one rate and layout; one frame a chunk is timed
// by the frame, else the sound goes by the byte at its bit rate.
bool ac3SoundShape(const ChunkSurvey& s, SoundShape& shape) {
    bool oneEach = true;
    for (const std::vector<uint8_t>& c : s.sound) {
        Ac3Header a;
        if (c.size() < 7 || !readAc3Header(c.data(), a) ||
            (shape.rate != 0 && (a.rate != shape.rate || a.channels != shape.channels)))
            return false;
        shape.rate = a.rate;
        shape.channels = a.channels;
        shape.frameSamples = 1536;
        shape.byteRate = shape.byteRate == 0 ? a.bitRate / 8 : shape.byteRate;
        oneEach = oneEach && c.size() == a.length;
    }
    if (oneEach)
        shape.byteRate = 0;
    shape.tag = riff::kWaveAc3;
    return shape.rate > 0;
}

// AAC LC frames with no header of their own: the layout and the band tables they parse
// with. Rates that share tables parse alike: each is a candidate the pace chooses from.
std::vector<int> aacSoundRates(const ChunkSurvey& s, int& channels) {
    const auto& rates = aacSampleRates();
    for (int c = 1; c <= 2; ++c) {
        std::vector<int> fit;
        for (int r = 0; r < 12; ++r) {
            const bool all = std::all_of(s.sound.begin(), s.sound.end(), [&](const std::vector<uint8_t>& f) {
                return aacBlockLength(f.data(), f.size(), c, rates[size_t(r)]) == f.size();
            });
            if (all)
                fit.push_back(rates[size_t(r)]);
        }
        if (!fit.empty()) {
            channels = c;
            return fit;
        }
    }
    return {};
}

struct Pace {
    uint32_t scale = 0, rate = 0;
    double miss = 1;  // how far the measure lay from the rate taken
};

// The recorders' picture rates a measured pace snaps to.
Pace paceNear(double fps) {
    static const std::array<std::pair<uint32_t, uint32_t>, 11> kRates{
        {{1, 10}, {1, 15}, {1001, 24000}, {1, 24}, {1, 25}, {1001, 30000}, {1, 30}, {1, 50}, {1001, 60000}, {1, 60}, {1, 120}}};
    Pace best;
    for (const auto& [scale, rate] : kRates) {
        const double miss = std::fabs(fps * scale / rate - 1);
        if (miss < best.miss)
            best = {scale, rate, miss};
    }
    if (best.miss > kRateRoom && fps >= 1 && fps <= 240)
        best = {1000, uint32_t(std::lround(fps * 1000)), best.miss};
    return best;
}

// The pictures' pace the sound beside them shows: pictures over the sound's seconds, from
// the first picture to the last. Sound that goes by the byte is taken at its mean chunk.
Pace paceFromSound(const ChunkSurvey& s, const SoundShape& sound) {
    const double chunks = double(s.soundAtLastPicture - s.soundAtFirstPicture);
    const double seconds = sound.byteRate > 0
                               ? chunks * (double(s.soundBytes) / std::max<uint32_t>(s.soundChunks, 1)) / sound.byteRate
                               : chunks * sound.frameSamples / sound.rate;
    if (seconds < kLeastSoundSeconds || s.pictures < kLeastPictures)
        return {};
    return paceNear((s.pictures - 1) / seconds);
}

// "strl" and the stream header.
void streamList(riff::Writer& b, const char* type, const char* handler, uint32_t scale, uint32_t rate, uint32_t length,
                uint32_t buffer, uint32_t sampleSize, uint32_t width, uint32_t height) {
    riff::StreamHeader h;
    std::memcpy(h.type, type, 4);
    std::memcpy(h.handler, handler, 4);
    h.scale = scale;
    h.rate = rate;
    h.length = length;
    h.buffer = buffer;
    h.sampleSize = sampleSize;
    h.frame[2] = uint16_t(width);
    h.frame[3] = uint16_t(height);
    b.id("strl");
    riff::appendStreamHeader(b, h);
}

void soundLists(riff::Writer& b, const ChunkSurvey& s, const SoundShape& sound) {
    const bool byBytes = sound.byteRate > 0;
    streamList(b, "auds", "\0\0\0\0", byBytes ? 1 : sound.frameSamples, byBytes ? sound.byteRate : uint32_t(sound.rate),
                 byBytes ? uint32_t(std::min<uint64_t>(s.soundBytes, UINT32_MAX)) : s.soundChunks, s.largestSound,
                 byBytes ? 1 : 0, 0, 0);
    b.id("strf");
    b.u32(riff::kWaveFormatExSize + uint32_t(sound.extra.size()));
    b.u16(sound.tag);
    b.u16(uint32_t(sound.channels));
    b.u32(uint32_t(sound.rate));
    b.u32(sound.byteRate);
    b.u16(byBytes ? 1 : uint32_t(sound.tag == riff::kWaveAac ? 768 * sound.channels : sound.frameSamples));
    b.u16(sound.tag == riff::kWaveAac ? 16 : 0);
    b.bytes.append(sound.extra);
}

}  // namespace

bool shapeAviFromChunks(ByteReader& d, int64_t from, AviStreamShape& shape) {
    const ChunkSurvey s = surveyChunks(d, from);
    if (stopFlag || !s.pictureFound || s.videoStream < 0)
        return false;
    SoundShape sound;
    Pace pace;
    SoundShape mpeg;
    SoundShape ac3;
    int aacChannels = 0;
    if (!s.sound.empty() && mpegSoundShape(s, mpeg)) {
        sound = mpeg;
        pace = paceFromSound(s, sound);
    } else if (!s.sound.empty() && ac3SoundShape(s, ac3)) {
        sound = ac3;
        pace = paceFromSound(s, sound);
    } else if (const std::vector<int> aacRates = s.sound.empty() ? std::vector<int>() : aacSoundRates(s, aacChannels);
               !aacRates.empty()) {
        sound.tag = riff::kWaveAac;
        sound.channels = aacChannels;
        sound.frameSamples = 1024;
        // The rate whose pace lies nearest a recorder's picture rate; without a pace to
        // tell, the commonest of them.
        for (const int rate : aacRates) {
            SoundShape candidate = sound;
            candidate.rate = rate;
            const Pace p = paceFromSound(s, candidate);
            if (p.rate > 0 && (pace.rate == 0 || p.miss < pace.miss)) {
                pace = p;
                sound.rate = rate;
            }
        }
        for (const int common : {48000, 44100})
            if (sound.rate == 0 && std::find(aacRates.begin(), aacRates.end(), common) != aacRates.end())
                sound.rate = common;
        sound.rate = sound.rate == 0 ? aacRates.front() : sound.rate;
        const auto& rates = aacSampleRates();
        const int index = int(std::find(rates.begin(), rates.end(), sound.rate) - rates.begin());
        const uint16_t config = uint16_t(2 << 11 | index << 7 | aacChannels << 3);
        sound.extra.append(char(2)).append(char(0)).append(char(config >> 8)).append(char(config & 0xFF));
    }
    shape.timingGuessed = false;
    // The stream's own timing (two ticks a picture) is exact where the sound's measure
    // cannot tell 30 from 29.97; it stands alone without sound, but a file whose chunks
    // keep another pace than the encoder stated plays at the chunks' pace.
    if (s.picture.timeScale > 0) {
        uint64_t scale = uint64_t(s.picture.tickUnits) * 2, rate = s.picture.timeScale;
        const uint64_t g = std::gcd(scale, rate);
        scale /= g;
        rate /= g;
        const double fps = double(rate) / double(scale);
        const bool agrees = pace.rate == 0 || std::fabs(fps * pace.scale / pace.rate - 1) <= kRateRoom;
        if (scale <= UINT32_MAX && rate <= UINT32_MAX && fps <= 240 && fps >= 1 && agrees)
            pace = {uint32_t(scale), uint32_t(rate), 0};
    }
    // A measure that lies near no recorder's rate keeps the pictures beside their sound,
    // but whether they play as recorded is a guess; so is the fixed pace.
    if (pace.rate == 0)
        pace = {1, 25, 1};
    shape.timingGuessed = pace.miss > kRateRoom;
    const AvcPicture& pic = s.picture;
    // Units behind lengths go as "avc1" with the avcC a decoder needs to read them.
    const QByteArray config = pic.lengthSize > 0 ? avcConfiguration(pic) : QByteArray();
    const char* code = pic.lengthSize > 0 ? "avc1" : "H264";
    riff::Writer b;
    streamList(b, "vids", code, pace.scale, pace.rate, s.pictures, s.largestPicture, 0, pic.width, pic.height);
    b.id("strf");
    b.u32(riff::kBitmapInfoSize + uint32_t(config.size() + (config.size() & 1)));
    b.u32(riff::kBitmapInfoSize + uint32_t(config.size()));
    b.u32(pic.width);
    b.u32(pic.height);
    b.u16(1);   // planes
    b.u16(24);  // bits a pixel
    b.id(code);
    b.u32(pic.width * pic.height * 3);
    b.zeros(16);
    b.bytes.append(config);
    if (config.size() & 1)
        b.bytes.append('\0');  // the chunk's pad byte
    shape.videoStream = s.videoStream;
    shape.soundListAt = -1;
    if (sound.rate > 0 && s.audioStream >= 0 && s.audioStream != s.videoStream) {
        shape.soundListAt = b.bytes.size();
        shape.audioStream = s.audioStream;
        soundLists(b, s, sound);
    }
    shape.lists = b.bytes;
    return true;
}
