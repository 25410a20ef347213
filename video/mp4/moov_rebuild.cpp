#include "video/mp4/moov_rebuild.h"
#include "video/mp4/sound_entry.h"
#include "video/engine/video_limits.h"

#include "common/iso_box.h"
#include "common/iso_box_writer.h"
#include "common/output_file.h"
#include "common/iso_step_over.h"
#include "video/engine/adts.h"
#include "video/engine/video_repair_thread.h"
#include "video/mp4/frame_scanners.h"
#include "video/mp4/pcm_paths.h"
#include "video/mp4/sample_tracks.h"
#include "video/mp4/lost_tail.h"
#include "video/mp4/zeroed_head.h"
#include "video/mp4/sample_walk.h"
#include "video/mp4/scan_log.h"

#include <QDebug>
#include <QFile>
#include <QVector>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <utility>
#include <vector>

namespace {

// A run of consecutive log lines of one track: one chunk of the new file.
struct Chunk {
    bool video = true;
    uint64_t offset = 0;        // in the output file
    uint32_t samples = 0;       // lines (video, AAC) or PCM sample frames
};

// Ticks of one logged sound frame in the sound track's time scale, by the sound's own
// frames: an AMR frame holds 20 ms (160 samples at 8 kHz narrowband, 320 at 16 kHz
// wideband), an AAC frame 1024 samples (960 where its config says so) at its core rate,
// which a track timed at the rate SBR doubles counts twice.
uint32_t compressedFrameTicks(const Mp4State& m) {
    const QByteArray type = sampleEntryType(m.soundStsdCopy);
    if (type == "samr" || type == "sawb") {
        const uint32_t perFrame = m.soundTimescale / 50;
        return perFrame != 0 ? perFrame : (type == "samr" ? 160 : 320);
    }
    const sampletracks::AacConfig aac =
        type == "mp4a" ? sampletracks::aacConfigOfDescription(m.soundStsdCopy) : sampletracks::AacConfig{};
    const uint64_t samples = uint64_t(aac.frameLength);
    if (aac.sampleRate <= 0 || m.soundTimescale == 0)
        return uint32_t(samples);
    const uint64_t ticks = (samples * m.soundTimescale + uint64_t(aac.sampleRate) / 2) / uint64_t(aac.sampleRate);
    return uint32_t(std::clamp<uint64_t>(ticks, 1, UINT32_MAX / 2));
}

struct Layout {
    QVector<LogFrame> frames;   // accepted frames, in log order
    QVector<Chunk> chunks;
    uint32_t videoCount = 0;
    uint32_t audioCount = 0;
    uint64_t pcmSampleTotal = 0;
    uint64_t payload = 0;
    // 1-based numbers of the video frames a decoder can start at; empty: all of them.
    QVector<uint32_t> syncSamples;
};

// Whether an MPEG-4 Visual picture (headers first, then its VOP) is coded intra. Only
// answers for a picture that begins with a start code; anything else counts as intra.
bool isIntraPicture(const char* b, size_t n) {
    const auto* p = reinterpret_cast<const uint8_t*>(b);
    if (n < 5 || p[0] != 0 || p[1] != 0 || p[2] != 1)
        return true;
    for (size_t i = 0; i + 4 < std::min(n, VideoLimits::kMpeg4HeaderSearch); ++i)
        if (p[i] == 0 && p[i + 1] == 0 && p[i + 2] == 1 && p[i + 3] == 0xB6)
            return (p[i + 4] >> 6) == 0;
    return true;
}

// Bytes of one PCM sample frame, from a QuickTime sound description when it reads
// plausibly; 16-bit stereo otherwise.
uint32_t pcmFrameBytes(const QByteArray& stsd) {
    using namespace soundentry;
    auto u16 = [&](int at) { return uint32_t(uint8_t(stsd[kFirstEntry + at])) << 8 | uint8_t(stsd[kFirstEntry + at + 1]); };
    // A version 2 description ("lpcm") states its channels and bits in 32-bit fields.
    if (stsd.size() >= kFirstEntry + kV2FormatFlags && u16(kVersion) == kV2Version) {
        const uint32_t channels = u16(kV2Channels + 2), bits = u16(kV2BitsPerChannel + 2);
        if (u16(kV2Channels) == 0 && u16(kV2BitsPerChannel) == 0 && channels >= 1 && channels <= 8 &&
            (bits == 16 || bits == 24))
            return channels * bits / 8;
    }
    if (stsd.size() >= kFirstEntry + kSampleSize + 2) {
        const uint32_t channels = u16(kChannels), bits = u16(kSampleSize);
        if (channels >= 1 && channels <= 8 && (bits == 8 || bits == 16 || bits == 24 || bits == 32))
            return channels * bits / 8;
    }
    return 4;
}

class MoovWriter {
public:
    MoovWriter(QVideoRepairThread& t, OutputFile& out, const Layout& layout)
        : t_(t), m_(t.mp4), out_(out), l_(layout) {}

    bool write(bool withSound) {
        const int64_t moov = begin("moov");
        writeMvhd();
        // Sound kept from before the first picture shown plays first; the pictures start later.
        if (withSound && m_.soundFramesAhead != 0 && m_.soundTimescale != 0 && !(t_.isTwos || t_.isSowt))
            videoLead_ = uint32_t(std::min<uint64_t>(uint64_t(m_.soundFramesAhead) * compressedFrameDuration() *
                                                         m_.videoTimescale / m_.soundTimescale,
                                                     UINT32_MAX / 2));
        WriteVideoTrak();
        if (withSound)
            WriteSoundTrak();
        end(moov);
        return sized_ && out_.ok();
    }

private:
    int64_t begin(const char* type) { return beginBox(out_, type).start; }
    int64_t end(int64_t at) {
        const int64_t size = out_.tell() - at;
        sized_ = endBox(out_, {at, false}) && sized_;
        return size;
    }
    void fullHeader(uint32_t versionFlags = 0) { out_.put32be(versionFlags); }

    void writeMvhd() {
        const int64_t at = begin("mvhd");
        fullHeader();
        out_.put32be(0);
        out_.put32be(0);
        mvhdTimescale_ = out_.tell();
        out_.put32be(0);
        out_.put32be(0);
        out_.put32be(0x00010000);
        out_.put16be(0x0100);
        out_.writeZeros(10);
        out_.write(kUnityMatrix, sizeof kUnityMatrix);
        out_.writeZeros(24);
        out_.put32be(2);  // next track ID
        end(at);
    }

    void writeTkhd(uint32_t trackId, uint32_t duration, uint16_t volume, uint32_t width, uint32_t height,
                   const QByteArray& matrix = QByteArray()) {
        const int64_t at = begin("tkhd");
        fullHeader(0x0F);
        out_.put32be(0);
        out_.put32be(0);
        out_.put32be(trackId);
        out_.put32be(0);
        out_.put32be(duration);
        out_.writeZeros(8);
        out_.put16be(0);
        out_.put16be(0);
        out_.put16be(volume);
        out_.put16be(0);
        if (matrix.size() == int(sizeof kUnityMatrix))
            out_.write(matrix);
        else
            out_.write(kUnityMatrix, sizeof kUnityMatrix);
        out_.put32be(width << 16);
        out_.put32be(height << 16);
        end(at);
    }

    void writeMdhd(uint32_t timescale, uint32_t duration) {
        const int64_t at = begin("mdhd");
        fullHeader();
        out_.put32be(0);
        out_.put32be(0);
        out_.put32be(timescale);
        out_.put32be(duration);
        out_.put16be(0x15C7);  // "eng"
        out_.put16be(0);
        end(at);
    }

    void writeHdlr(const char* type, const char* subtype) {
        const int64_t at = begin("hdlr");
        fullHeader();
        out_.write(type, 4);
        out_.write(subtype, 4);
        out_.writeZeros(12);
        out_.put16be(0);
        end(at);
    }

    void writeDinf() {
        const int64_t dinf = begin("dinf");
        const int64_t dref = begin("dref");
        fullHeader();
        out_.put32be(1);
        out_.put32be(12);
        out_.write("alis", 4);
        out_.put32be(1);  // data in this file
        end(dref);
        end(dinf);
    }

    void writeStts(uint32_t count, uint32_t delta) {
        const int64_t at = begin("stts");
        fullHeader();
        out_.put32be(1);
        out_.put32be(count);
        out_.put32be(delta);
        end(at);
    }

    // Sample-to-chunk: an entry wherever the samples per chunk change, so the table's
    // total always equals the sample count.
    void writeStsc(bool video) {
        const int64_t at = begin("stsc");
        fullHeader();
        const int64_t countAt = out_.tell();
        out_.put32be(0);
        uint32_t entries = 0, index = 0, last = 0;
        for (const Chunk& c : l_.chunks) {
            if (c.video != video)
                continue;
            ++index;
            if (entries == 0 || c.samples != last) {
                out_.put32be(index);
                out_.put32be(c.samples);
                out_.put32be(1);
                last = c.samples;
                ++entries;
            }
        }
        out_.patch32be(countAt, entries);
        end(at);
    }

    void writeStszPerLine(bool video, uint32_t count) {
        const int64_t at = begin("stsz");
        fullHeader();
        out_.put32be(0);
        out_.put32be(count);
        for (const LogFrame& f : l_.frames)
            if (f.video == video)
                out_.put32be(uint32_t(f.size));
        end(at);
    }

    void writeStss() {
        if (l_.syncSamples.isEmpty() || uint32_t(l_.syncSamples.size()) == l_.videoCount)
            return;
        const int64_t at = begin("stss");
        fullHeader();
        out_.put32be(uint32_t(l_.syncSamples.size()));
        for (uint32_t n : l_.syncSamples)
            out_.put32be(n);
        end(at);
    }

    void writeCo64(bool video) {
        const int64_t at = begin("co64");
        fullHeader();
        uint32_t count = 0;
        for (const Chunk& c : l_.chunks)
            count += c.video == video;
        out_.put32be(count);
        for (const Chunk& c : l_.chunks)
            if (c.video == video)
                out_.put64be(c.offset);
        end(at);
    }

    void writeCtts() {
        // The composition offsets the probe saw, repeated for every sample: offsets 1, 2, 3
        // in turn, or 0 followed by offsets 2 and 3 in turn.
        QVector<uint32_t> offsets;
        const uint32_t n = l_.videoCount;
        if (m_.cttsOffset1 != 0) {
            for (uint32_t e = 0; e < n; ++e)
                offsets.append(e % 3 == 0 ? m_.cttsOffset1 : uint32_t(e % 3 == 1 ? m_.cttsOffset2 : m_.cttsOffset3));
        } else {
            offsets.append(0);
            for (uint32_t e = 1; e < n; ++e)
                offsets.append(uint32_t(e % 2 == 1 ? m_.cttsOffset2 : m_.cttsOffset3));
        }
        const int64_t at = begin("ctts");
        fullHeader();
        out_.put32be(uint32_t(offsets.size()));
        for (uint32_t o : offsets) {
            out_.put32be(1);
            out_.put32be(o);
        }
        end(at);
    }

    int64_t WriteVideoTrak() {
        const uint32_t duration = l_.videoCount * m_.videoSampleDelta;  // 32-bit, as the boxes hold it
        const int64_t trak = begin("trak");
        writeTkhd(1, duration + videoLead_, 0x0100, m_.frameWidth, m_.frameHeight, m_.videoMatrix);
        const int64_t edts = begin("edts");
        const int64_t elst = begin("elst");
        fullHeader();
        out_.put32be(videoLead_ != 0 ? 2 : 1);
        if (videoLead_ != 0) {  // an empty edit: nothing shown while the sound ahead plays
            out_.put32be(videoLead_);
            out_.put32be(0xFFFFFFFF);
            out_.put32be(0x00010000);
        }
        out_.put32be(duration);
        out_.put32be(0);
        out_.put32be(0x00010000);
        end(elst);
        end(edts);
        const int64_t mdia = begin("mdia");
        writeMdhd(m_.videoTimescale, duration);
        writeHdlr("mhlr", "vide");
        const int64_t minf = begin("minf");
        const int64_t vmhd = begin("vmhd");
        fullHeader(1);
        out_.put16be(0x0040);
        out_.put16be(0x8000);
        out_.put16be(0x8000);
        out_.put16be(0x8000);
        end(vmhd);
        writeHdlr("dhlr", "alis");
        writeDinf();
        const int64_t stbl = begin("stbl");
        out_.write(m_.videoStsdCopy);
        writeStts(l_.videoCount, m_.videoSampleDelta);
        if (m_.cttsPresent)
            writeCtts();
        writeStss();
        writeStsc(true);
        writeStszPerLine(true, l_.videoCount);
        writeCo64(true);
        end(stbl);
        end(minf);
        end(mdia);
        out_.patch32be(mvhdTimescale_, m_.videoTimescale);
        movieDuration_ = duration + videoLead_;
        out_.patch32be(mvhdTimescale_ + 4, movieDuration_);
        return end(trak);
    }

    uint32_t compressedFrameDuration() const { return compressedFrameTicks(m_); }

    int64_t WriteSoundTrak() {
        const bool pcm = t_.isTwos || t_.isSowt;
        uint32_t count, delta;
        if (pcm) {
            count = uint32_t(l_.pcmSampleTotal);
            delta = 1;
        } else {
            count = l_.audioCount;
            delta = compressedFrameDuration();
        }
        const uint32_t duration = count * delta;
        // The track header and the movie count in the movie's time scale (the pictures'),
        // and the movie lasts as long as the longer track: sound that runs on past the last
        // picture is heard to its end.
        const uint32_t inMovie = m_.soundTimescale != 0 && m_.videoTimescale != 0
                                     ? uint32_t(std::min<uint64_t>(uint64_t(duration) * m_.videoTimescale /
                                                                       m_.soundTimescale,
                                                                   UINT32_MAX))
                                     : duration;
        if (inMovie > movieDuration_) {
            movieDuration_ = inMovie;
            out_.patch32be(mvhdTimescale_ + 4, movieDuration_);
        }
        const int64_t trak = begin("trak");
        writeTkhd(2, inMovie, 0x0100, 0, 0);
        const int64_t mdia = begin("mdia");
        writeMdhd(m_.soundTimescale, duration);
        writeHdlr("mhlr", "soun");
        const int64_t minf = begin("minf");
        const int64_t smhd = begin("smhd");
        fullHeader();
        out_.put32be(0);
        end(smhd);
        writeHdlr("dhlr", "alis");
        writeDinf();
        const int64_t stbl = begin("stbl");
        out_.write(m_.soundStsdCopy);
        writeStts(count, delta);
        writeStsc(false);
        if (pcm) {
            const int64_t at = begin("stsz");
            fullHeader();
            out_.put32be(pcmFrameBytes(m_.soundStsdCopy));
            out_.put32be(count);
            end(at);
        } else {
            writeStszPerLine(false, l_.audioCount);
        }
        writeCo64(false);
        end(stbl);
        end(minf);
        end(mdia);
        return end(trak);
    }

    QVideoRepairThread& t_;
    Mp4State& m_;
    OutputFile& out_;
    const Layout& l_;
    bool sized_ = true;  // every box's size fit its 32-bit field
    int64_t mvhdTimescale_ = 0;
    uint32_t videoLead_ = 0;  // the video's empty edit, in the movie time scale
    uint32_t movieDuration_ = 0;
};

// Every logged frame that lies inside the damaged file, grouped into chunks laid out
// back to back from the start of the media data.
Layout planLayout(const QVector<LogFrame>& logged, uint64_t fileSize, uint64_t firstSampleOffset, uint32_t pcmBytes) {
    Layout l;
    uint64_t pos = firstSampleOffset;
    for (const LogFrame& f : logged) {
        if (f.size <= 0 || f.offset + uint64_t(f.size) > fileSize)
            continue;
        l.frames.append(f);
        if (l.chunks.isEmpty() || l.chunks.last().video != f.video)
            l.chunks.append({f.video, pos, 0});
        Chunk& c = l.chunks.last();
        if (f.video) {
            ++c.samples;
            ++l.videoCount;
        } else {
            const uint32_t frames = pcmBytes ? uint32_t(f.size) / pcmBytes : 0;
            c.samples += pcmBytes ? frames : 1;
            l.pcmSampleTotal += frames;
            ++l.audioCount;
        }
        pos += uint64_t(f.size);
        l.payload += uint64_t(f.size);
    }
    return l;
}

// Whether [from, to) holds a byte that is not zero: fill between frames is no media.
bool holdsNonZero(ByteReader& in, uint64_t from, uint64_t to) {
    for (uint64_t pos = from; pos < to && !stopFlag; pos += VideoLimits::kChunk) {
        const size_t n = size_t(std::min<uint64_t>(VideoLimits::kChunk, to - pos));
        const uint8_t* b = in.window(int64_t(pos), n);
        if (std::any_of(b, b + n, [](uint8_t x) { return x != 0; }))
            return true;
    }
    return false;
}

// Bytes of media in a stretch between two carried frames: the boxes of the file's
// structure at its start (the moov, the media data's own header) and fill of zero bytes
// are none; anything else is, all of it, since a frame the damage cut is lost whole.
uint64_t mediaBytesIn(ByteReader& in, uint64_t from, uint64_t to) {
    while (from + 8 <= to) {
        char type[4];
        std::memcpy(type, in.window(int64_t(from + 4), 4), 4);
        // Read against the file, not the stretch: a box the damage cut runs to the next frame.
        const IsoBox box = readBoxHeader(in, int64_t(from), in.size());
        if (!box.ok())
            break;
        if (std::memcmp(type, "mdat", 4) == 0) {
            from = std::min(to, from + uint64_t(box.header));
            continue;
        }
        if (!isBoxTypeIn(kStructureBoxes, type) || box.toEnd)
            break;
        from = box.size > to - from ? to : from + box.size;
    }
    return from < to && holdsNonZero(in, from, to) ? to - from : 0;
}

bool byOffset(const LogFrame& a, const LogFrame& b) { return a.offset < b.offset; }

// The length of the sample's pictures, in the video time scale, where its video track has
// no time-to-sample table: its duration spread over its pictures, else 25 a second. 0 when
// the sample times its pictures (or is not there to ask).
// The sample's tracks, read through `in` (read-only); false where no sample is given or it
// does not open.
bool readSampleMovie(ByteReader& in, sampletracks::Movie& movie) {
    if (!advanceRepairMode || currentReferencePath.isEmpty() ||
        !in.open(currentReferencePath, samplewalk::windowFor(currentReferencePath)))
        return false;
    movie = sampletracks::readFile(in);
    return true;
}

uint32_t guessedPictureDelta(uint32_t timescale) {
    constexpr uint32_t kGuessedRate = 25;
    ByteReader in;
    sampletracks::Movie movie;
    if (timescale == 0 || !readSampleMovie(in, movie))
        return 0;
    const sampletracks::Track* video = movie.first(sampletracks::Kind::Video);
    if (!video || (video->stts && in.u32be(video->stts + 8) != 0))
        return 0;
    const uint64_t pictures = video->stsz ? in.u32be(video->stsz + 12) : 0;
    const uint64_t each = pictures != 0 && video->timescale == timescale ? video->duration / pictures : 0;
    if (each != 0 && each <= UINT32_MAX)
        return uint32_t(each);
    return std::max<uint32_t>(timescale / kGuessedRate, 1);
}

// How much longer the sample's sound plays than its pictures, in seconds (less than 0:
// its pictures play longer), by the lengths its track headers state, its edits applied. A
// camera ends its two tracks alike from one recording to the next. 0 where there is no
// sample with both tracks to ask.
double sampleSoundOutlasts() {
    ByteReader in;
    sampletracks::Movie movie;
    if (!readSampleMovie(in, movie))
        return 0;
    const sampletracks::Track* video = movie.first(sampletracks::Kind::Video);
    const sampletracks::Track* sound = movie.first(sampletracks::Kind::Sound);
    if (!video || !sound || movie.timescale == 0)
        return 0;
    // The header's duration: after its type, version and flags, its times, track id and a
    // reserved field, 32 bits wide in version 0 and 64 in version 1; all ones: not known.
    const auto seconds = [&](const sampletracks::Track& track) {
        const int64_t p = track.tkhd;
        if (p == 0 || in.remaining(p) < 44)
            return -1.0;
        const bool wide = in.u8(p + 4) == 1;
        const uint64_t length = wide ? in.u64be(p + 36) : in.u32be(p + 24);
        if (length == 0 || length == (wide ? UINT64_MAX : UINT32_MAX))
            return -1.0;
        return double(length) / double(movie.timescale);
    };
    const double pictures = seconds(*video), soundSeconds = seconds(*sound);
    return pictures > 0 && soundSeconds > 0 ? soundSeconds - pictures : 0;
}

// What the rebuilt file lacks of the damaged one: the media between the frames it
// carries, before the first and after the last, counts as pictures, since nothing says it
// was sound (pictures ahead of the first key picture lie among sound frames too); sound
// frames the file gets no track for are sound left out, and pictures the scanner found
// and left out count one each. Ahead of the first frame, a stretch no larger than a sound
// frame written holds no picture: muxers put the sound's first frame there, which the scan
// between pictures does not log. tailBytes: the
// media behind the last frame (a frame the cut went through), counted as one picture.
QVideoRepairThread::LeftOut leftOutOf(ByteReader& in, uint64_t fileSize, const QVector<LogFrame>& carried,
                                      bool withSound, const QVector<LogFrame>& unsound,
                                      const std::vector<std::pair<uint64_t, uint64_t>>& picturesLeft,
                                      uint64_t& tailBytes) {
    QVideoRepairThread::LeftOut left;
    left.counted = true;
    tailBytes = 0;
    uint64_t largestSound = 0;
    for (const LogFrame& f : carried)
        if (!f.video)
            largestSound = std::max(largestSound, uint64_t(f.size));
    enum class Kept { Yes, Unsound, Dropped };
    std::vector<std::pair<LogFrame, Kept>> frames;
    for (const LogFrame& f : carried)
        frames.emplace_back(f, Kept::Yes);
    for (const LogFrame& f : unsound)
        frames.emplace_back(f, Kept::Unsound);
    for (const auto& [offset, size] : picturesLeft)
        if (size > 0 && offset + size <= fileSize && size <= uint64_t(INT32_MAX))
            frames.emplace_back(LogFrame{true, offset, int32_t(size)}, Kept::Dropped);
    std::stable_sort(frames.begin(), frames.end(), [](const auto& a, const auto& b) { return byOffset(a.first, b.first); });
    uint64_t covered = 0;  // where the frames so far end
    for (const auto& [f, kept] : frames) {
        if (stopFlag)
            return left;
        // A gap that held media took at least one picture; sound with no track, each frame.
        if (f.offset > covered) {
            const uint64_t gap = mediaBytesIn(in, covered, f.offset);
            if (covered == 0 && withSound && gap > 0 && gap <= largestSound) {
                left.soundBytes += gap;
                ++left.soundFrames;
            } else {
                left.pictureBytes += gap;
                left.pictures += gap > 0;
            }
        }
        if (kept == Kept::Dropped && f.offset + uint64_t(f.size) > covered) {
            left.pictureBytes += f.offset + uint64_t(f.size) - std::max(covered, f.offset);
            ++left.pictures;
        } else if (!f.video && (!withSound || kept == Kept::Unsound)) {
            left.soundBytes += uint64_t(f.size);
            ++left.soundFrames;
        }
        covered = std::max(covered, f.offset + uint64_t(f.size));
    }
    if (fileSize > covered) {
        tailBytes = mediaBytesIn(in, covered, fileSize);
        left.pictureBytes += tailBytes;
        left.pictures += tailBytes > 0;
    }
    return left;
}

// The output's file type box: the damaged file's own when it is intact, else a QuickTime one.
QByteArray rebuiltFileType(ByteReader& damaged) {
    if (damaged.fourccAt(4, "ftyp")) {
        const uint32_t size = damaged.u32be(0);
        if (size >= 8 && size < 50)
            return QByteArray(reinterpret_cast<const char*>(damaged.window(0, size)), int(size));
    }
    return QByteArray("\x00\x00\x00\x20" "ftyp" "qt  " "\x20\x05\x03\x00" "qt  ", 20) + QByteArray(12, '\0');
}

// A scanner that found AAC frames by their first bytes may have cut one wrongly, and
// damage may have overwritten one: what does not parse as one whole frame would only
// decode as an error, so it moves from logged to unsound (sorted by offset), to be left
// out and counted as sound lost. False when the user stopped.
bool setAsideUnsoundAac(QVideoRepairThread& t, const sampletracks::AacConfig& aac, QVector<LogFrame>& logged,
                        QVector<LogFrame>& unsound) {
    QVector<LogFrame> sound;
    std::vector<uint8_t> bytes;
    for (const LogFrame& f : logged) {
        if (stopFlag)
            return false;
        if (!f.video && f.size > 0 && f.offset + uint64_t(f.size) <= t.damagedFileSize) {
            bytes.resize(size_t(f.size));
            t.damagedFile.readAt(int64_t(f.offset), bytes.data(), bytes.size());
            if (aacBlockLength(bytes.data(), bytes.size(), aac.channels, aac.sampleRate) == 0) {
                unsound.append(f);
                continue;
            }
        }
        sound.append(f);
    }
    logged = sound;
    std::sort(unsound.begin(), unsound.end(), byOffset);
    return true;
}

// Copies the layout's frames into the output's media data, noting the pictures a decoder
// can start at, and counting in misplaced what the frames carry that is none of theirs:
// zeroed runs inside pictures, and what runs on past a sound frame's end.
void copyLoggedFrames(QVideoRepairThread& t, OutputFile& out, Layout& layout, const sampletracks::AacConfig& aac,
                      QVideoRepairThread::LeftOut& misplaced) {
    const bool cutsAac = aac.cutsAsLowComplexity();
    t.setStageRange(500000);
    uint64_t copied = 0;
    std::vector<char> buffer;
    // MPEG-4 Visual marks its intra pictures; other codecs' frames all stand alone here.
    const QByteArray videoType = sampleEntryType(t.mp4.videoStsdCopy);
    const bool mpeg4Visual = videoType == "mp4v";
    const bool shortZeros = mpeg4Visual || videoType == "s263" || videoType == "h263" || videoType == "avc1" ||
                            videoType == "hvc1" || videoType == "hev1";
    uint32_t videoFrames = 0;
    for (const LogFrame& f : layout.frames) {
        if (stopFlag)
            break;
        buffer.resize(size_t(f.size));
        t.damagedFile.readAt(int64_t(f.offset), buffer.data(), buffer.size());
        if (f.video && ++videoFrames && (!mpeg4Visual || isIntraPicture(buffer.data(), buffer.size())))
            layout.syncSamples.append(videoFrames);
        if (f.video && shortZeros) {
            const uint64_t zeroed =
                samplewalk::zeroedBytes(reinterpret_cast<const uint8_t*>(buffer.data()), buffer.size());
            misplaced.pictureBytes += zeroed;
            misplaced.pictures += zeroed > 0;
        }
        if (!f.video && cutsAac) {
            const size_t whole = aacBlockLength(reinterpret_cast<const uint8_t*>(buffer.data()), buffer.size(),
                                                aac.channels, aac.sampleRate);
            if (whole != 0 && buffer.size() > whole) {
                misplaced.pictureBytes += buffer.size() - whole;
                ++misplaced.pictures;
            }
        }
        out.write(buffer.data(), buffer.size());
        copied += uint64_t(f.size);
        t.reportProgress(static_cast<unsigned long>(copied * 500000 / std::max<uint64_t>(layout.payload, 1)));
    }
}

// What the rebuilt file keeps, for the estimates of what a cut or a zeroed head took: the
// pictures' and the sound's bytes, and, for sound in frames, their count and their pace
// by the tracks' timing. PCM sound has no frames to count: only its share of the bytes.
losttail::Kept keptOf(QVideoRepairThread& t, const Layout& layout, bool withSound) {
    const Mp4State& m = t.mp4;
    losttail::Kept kept;
    for (const LogFrame& f : layout.frames)
        (f.video ? kept.pictureBytes : kept.soundBytes) += double(f.size);
    kept.picturesWritten = layout.videoCount;
    kept.pictures = double(layout.videoCount) + double(m.picturesLeftOut.size());
    if (m.videoTimescale != 0 && m.videoSampleDelta != 0) {
        std::vector<uint32_t> sizes;
        sizes.reserve(size_t(layout.videoCount));
        for (const LogFrame& f : layout.frames)
            if (f.video)
                sizes.push_back(uint32_t(std::max(f.size, 0)));
        losttail::noteHeaviestRun(kept, sizes, double(m.videoTimescale) / double(m.videoSampleDelta));
    }
    const bool framed = withSound && !(t.isTwos || t.isSowt);
    const uint32_t ticks = compressedFrameTicks(m);
    if (framed && m.videoTimescale != 0 && m.soundTimescale != 0 && ticks != 0) {
        kept.soundFrames = layout.audioCount;
        kept.soundFramesASecond = double(m.soundTimescale) / double(ticks);
        kept.pace = double(m.videoSampleDelta) / double(m.videoTimescale) * kept.soundFramesASecond;
    }
    return kept;
}

// What a cut took past the end of a file whose media data box still names its length
// (losttail::inTail), the frame it went through (tailBytes, behind the last frame written)
// included: a broken last frame is a part of the cut's loss, not a picture beside it.
// PCM sound's share of those bytes is no pictures. estimated: the box named bytes past
// the end, and the estimate, the tail's bytes among them, was made.
losttail::Lost lostPastTheEnd(QVideoRepairThread& t, const losttail::Kept& kept, uint64_t tailBytes,
                              bool& estimated) {
    estimated = false;
    const losttail::MediaData data = losttail::locateMediaData(t.damagedFile);
    int64_t past = data.bytesPastTheEnd();
    if (past <= 0 || data.movieAhead)
        return {};  // a movie box ahead of the data names what is lost exactly
    past += int64_t(std::min<uint64_t>(tailBytes, uint64_t(INT64_MAX / 4)));
    estimated = true;
    if (kept.soundFrames == 0 && kept.soundBytes > 0)
        past = int64_t(double(past) * kept.pictureBytes / (kept.pictureBytes + kept.soundBytes));
    return losttail::inTail(kept, past);
}

// What a zeroed head took of the media, up to the first frame written (losttail::zeroedHead).
losttail::Lost lostInZeroedHead(QVideoRepairThread& t, const Layout& layout, const losttail::Kept& kept) {
    uint64_t first = UINT64_MAX;
    for (const LogFrame& f : layout.frames)
        first = std::min(first, f.offset);
    const losttail::ZeroedHead head =
        losttail::zeroedHead(t.damagedFile, int64_t(std::min<uint64_t>(first, INT64_MAX)), int64_t(t.moovPos));
    return losttail::inSpan(kept, head.media);
}

// What the rebuilt file lacks, for the mark: what lies between the frames it carries, the
// unsound frames, what the carried ones held that was none of theirs, and what a cut or a
// zeroed head took.
void noteRebuiltLeftOut(QVideoRepairThread& t, const Layout& layout, bool withSound, const QVector<LogFrame>& unsound,
                        const QVideoRepairThread::LeftOut& misplaced) {
    uint64_t tailBytes = 0;
    t.containerLeftOut = leftOutOf(t.damagedFile, t.damagedFileSize, layout.frames, withSound, unsound,
                                   t.mp4.picturesLeftOut, tailBytes);
    losttail::Kept kept = keptOf(t, layout, withSound);
    if (kept.soundFrames > 0)
        kept.soundLeftOut = t.containerLeftOut.soundFrames;
    bool estimated = false;
    losttail::Lost cut = lostPastTheEnd(t, kept, tailBytes, estimated);
    if (estimated && tailBytes > 0 && t.containerLeftOut.pictures > 0)
        --t.containerLeftOut.pictures;
    // PCM sound lies in chunks of up to a second ahead of that second's pictures: a cut may
    // have taken a whole one or none, so the lost bytes' share tells nothing of either track.
    // The file is told cut by an amount unknown: the track that runs on past the other in the
    // output tells the least the other lost.
    if (estimated && kept.soundFrames == 0 && kept.soundBytes > 0) {
        t.containerLeftOut.amountUnknown = true;
        t.containerCut = true;
        cut = {};
    }
    // The cut's sound is counted at the pace of the pictures it took, as if the two tracks
    // ended together. Where the same camera's sample ends them further apart than muxers
    // do, the recording's sound ran on past its pictures (or stopped short of them) by
    // what no byte left tells: its light frames weigh too little among the pictures to be
    // counted by their bytes. The count is then the least the cut took, never more.
    if (estimated && kept.soundFrames > 0) {
        const double parted = sampleSoundOutlasts();
        if (std::abs(parted) > losttail::kTrackEndSeconds) {
            t.containerLeftOut.amountUnknown = true;
            const double stoppedShort = std::max(0.0, -parted) * kept.soundFramesASecond;
            cut.soundFrames -= std::min<uint64_t>(cut.soundFrames, uint64_t(std::ceil(stoppedShort)));
        }
    }
    if (cut.least && (cut.pictures > 0 || cut.soundFrames > 0))
        t.containerLeftOut.amountUnknown = true;
    for (const losttail::Lost& lost : {cut, lostInZeroedHead(t, layout, kept)}) {
        t.containerLeftOut.pictures += lost.pictures;
        t.containerLeftOut.soundFrames += lost.soundFrames;
    }
    t.containerLeftOut.pictureBytes += misplaced.pictureBytes;
    t.containerLeftOut.soundBytes += misplaced.soundBytes;
    t.containerLeftOut.pictures += misplaced.pictures;
    t.containerLeftOut.soundFrames += misplaced.soundFrames;
}

// The clock of the sound's own codec where its description names one: AMR runs at 8 kHz
// narrow-band and 16 kHz wide-band, AAC at its configuration's rate, other sound at its
// sample entry's rate. 0: none named.
uint32_t describedSoundRate(const Mp4State& m, const sampletracks::AacConfig& aac) {
    const QByteArray type = sampleEntryType(m.soundStsdCopy);
    if (type == "samr")
        return 8000;
    if (type == "sawb")
        return 16000;
    if (aac.sampleRate > 0)
        return uint32_t(aac.extensionRate > 0 ? aac.extensionRate : aac.sampleRate);
    // The entry's 16.16 rate, after its reserved bytes, index, version, vendor, channels,
    // sample size, compression id and packet size.
    constexpr int kRateAt = 16 + 32;
    if (m.soundStsdCopy.size() < kRateAt + 2)
        return 0;
    return uint32_t(uint8_t(m.soundStsdCopy[kRateAt])) << 8 | uint8_t(m.soundStsdCopy[kRateAt + 1]);
}

// A picture timing a player can keep: at most VideoLimits::kHighestFrameRate pictures a
// second and at most VideoLimits::kLongestPicture seconds a picture.
bool pictureTimingPlausible(uint32_t timescale, uint32_t delta) {
    return timescale != 0 && delta != 0 && uint64_t(timescale) <= VideoLimits::kHighestFrameRate * delta &&
           uint64_t(delta) <= VideoLimits::kLongestPicture * timescale;
}

// The time scales and picture length the probes read (from the sample, or the damaged
// file's own index) are a file's word, and a hostile or damaged one gives an output of
// days or of one picture. The picture timing must be one a player can keep, or there is no
// rebuild; a sound clock far from what the sound's codec runs at gives way to that rate;
// an AMR label that contradicts its own clock describes no sound. False: the timing
// cannot describe the stream.
bool boundTiming(QVideoRepairThread& t, const sampletracks::AacConfig& aac, const Layout& layout) {
    Mp4State& m = t.mp4;
    // The track's length must fit the 32-bit fields the moov writer fills.
    if (!pictureTimingPlausible(m.videoTimescale, m.videoSampleDelta) ||
        uint64_t(layout.videoCount) * m.videoSampleDelta > UINT32_MAX / 2) {
        qDebug().noquote() << t.fileName << "not rebuilt: a picture of" << m.videoSampleDelta << "ticks at"
                           << m.videoTimescale << "a second";
        return false;
    }
    if (m.soundStsdCopy.isEmpty())
        return true;
    const uint32_t rate = describedSoundRate(m, aac);
    const QByteArray type = sampleEntryType(m.soundStsdCopy);
    if ((type == "samr" || type == "sawb") && m.soundTimescale != 0 && m.soundTimescale != rate &&
        m.soundTimescale == (type == "samr" ? 16000u : 8000u)) {
        qDebug().noquote() << t.fileName << "not rebuilt: AMR labelled" << type << "at" << m.soundTimescale << "Hz";
        return false;
    }
    const auto clockFits = [](uint32_t c) {
        return c >= VideoLimits::kLowestSoundClock && c <= VideoLimits::kHighestSoundClock;
    };
    if (!clockFits(m.soundTimescale)) {
        if (!clockFits(rate))
            return false;
        m.soundTimescale = rate;
    }
    return true;
}

// A recording's pictures and sound last alike: a timing under which the pictures written
// play far longer or shorter than the sound beside them (a sample recorded at another
// frame rate) is another recording's. The pictures and sound frames left out ahead of the
// first picture count on their sides; short stretches prove nothing.
bool paceFitsSound(const QVideoRepairThread& t, const Layout& layout, bool withSound) {
    const Mp4State& m = t.mp4;
    if (!withSound || layout.audioCount == 0 || m.soundTimescale == 0)
        return true;
    const double pictures = double(layout.videoCount) + double(m.picturesLeftOut.size());
    const double pictureSeconds = pictures * m.videoSampleDelta / m.videoTimescale;
    const double soundTicks = (t.isTwos || t.isSowt) ? double(layout.pcmSampleTotal)
                                                     : double(layout.audioCount) * compressedFrameTicks(m);
    const double soundSeconds = soundTicks / m.soundTimescale;
    constexpr double kShortest = 2, kShare = 0.3, kSlackSeconds = 0.5;
    if (std::max(pictureSeconds, soundSeconds) < kShortest)
        return true;
    if (std::abs(pictureSeconds - soundSeconds) <= kShare * std::max(pictureSeconds, soundSeconds) + kSlackSeconds)
        return true;
    qDebug().noquote() << t.fileName << "not rebuilt: its pictures would play" << pictureSeconds << "s, its sound"
                       << soundSeconds << "s";
    return false;
}

}  // namespace

bool RebuildMoovFromLog(QVideoRepairThread& t, const QString& logPath) {
    const QString output = t.workFolder + QLatin1Char('/') + t.fileName;
    if (outputWritten) {
        // A stream path already made the file.
        if (QFile::exists(output))
            repairedVideoPaths.append(output);
        return QFile::exists(output);
    }
    Mp4State& m = t.mp4;
    if (!t.damagedFile.isOpen() || m.videoStsdCopy.isEmpty())
        return false;  // without a sample description no player can use the track
    if (const uint32_t guess = guessedPictureDelta(m.videoTimescale)) {
        m.videoSampleDelta = guess;
        m.timingGuessed = true;
    }
    const QByteArray ftyp = rebuiltFileType(t.damagedFile);
    const uint64_t firstSampleOffset = uint64_t(ftyp.size()) + 16;
    const bool pcm = t.isTwos || t.isSowt;
    const sampletracks::AacConfig aac =
        m.soundStsdCopy.isEmpty() ? sampletracks::AacConfig{} : sampletracks::cuttableAac(m.soundStsdCopy);
    QVector<LogFrame> logged = readLogFrames(logPath), unsound;
    if (aac.cutsAsLowComplexity() && !setAsideUnsoundAac(t, aac, logged, unsound))
        return false;
    Layout layout = planLayout(logged, t.damagedFileSize, firstSampleOffset,
                                     pcm ? pcmFrameBytes(m.soundStsdCopy) : 0);
    if (layout.videoCount == 0)
        return false;
    const bool withSound = (layout.audioCount > 0 || m.soundPhase) && !m.soundStsdCopy.isEmpty();
    if (!boundTiming(t, aac, layout) || !paceFitsSound(t, layout, withSound))
        return false;

    OutputFile out(output);
    if (!out.isOpen())
        return false;
    out.write(ftyp);
    writeBoxHeader(out, "mdat", layout.payload + 16, true);
    QVideoRepairThread::LeftOut misplaced;
    copyLoggedFrames(t, out, layout, aac, misplaced);
    bool ok = !stopFlag;
    if (ok) {
        MoovWriter writer(t, out, layout);
        ok = writer.write(withSound);
    }
    ok = out.close() && ok;
    if (!ok) {
        QFile::remove(output);
        return false;
    }
    // Counted while the sound is still known for PCM: the sowt finish forgets it.
    noteRebuiltLeftOut(t, layout, withSound, unsound, misplaced);
    if (t.isSowt)
        FinishSowtOutput(t);
    outputFilePath = output;
    repairedVideoPaths.append(output);
    return true;
}
