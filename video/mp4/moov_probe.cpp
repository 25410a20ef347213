#include "video/mp4/moov_probe.h"
#include "video/mp4/sound_entry.h"
#include "video/engine/video_limits.h"

#include "video/engine/video_repair_thread.h"
#include "video/mp4/sample_tracks.h"
#include "video/mp4/sample_walk.h"
#include "video/engine/media_header.h"
#include "video/mp4/scan_log.h"

#include "common/iso_box.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace {



enum class Source { Sample, Damaged };

class MoovWalk {
public:
    MoovWalk(QVideoRepairThread& t, Source source)
        : t_(t), m_(t.mp4), source_(source), in_(source == Source::Sample ? t.referenceFile : t.damagedFile),
          fileSize_(source == Source::Sample ? t.referenceFileSize : t.damagedFileSize) {}

    void clearResults() {
        t_.isTwos = t_.isSowt = t_.isJpeg = t_.isProRes = t_.isHevc = t_.isMpeg4 = false;
        m_.videoPhase = m_.soundPhase = false;
        m_.cttsPresent = false;
        m_.cttsOffset1 = 0;
        m_.cttsOffset2 = m_.cttsOffset3 = 0;
        m_.videoStsdSize = m_.soundStsdSize = 0;
        m_.videoStsdCopy.clear();
        m_.soundStsdCopy.clear();
        m_.videoMatrix.clear();
        m_.soundFramesAhead = 0;
        m_.picturesLeftOut.clear();
        m_.soundTimescale = 0;
        m_.videoTimescale = 0;
        if (source_ == Source::Damaged) {
            m_.frameWidth = m_.frameHeight = 0;
            m_.videoSampleDelta = 0;
        }
        sttsCount_ = 0;
    }

    // False when the moov size cannot be right for this file: nothing is probed then.
    bool moovSizePlausible() const {
        if (source_ == Source::Sample)
            return t_.moovSize < uint32_t(t_.referenceFileSize);
        return t_.moovSize < t_.damagedFileSize;
    }

    void walk() {
        t_.scanPos += 24;
        const uint64_t start = t_.scanPos;
        const uint64_t end = start + t_.moovSize;
        while (!stopFlag) {
            if (source_ == Source::Sample ? t_.scanPos >= end : t_.scanPos > t_.damagedFileSize)
                break;
            if (!step())
                break;
            ++t_.scanPos;
            if (source_ == Source::Damaged)
                --scanBudget;
        }
        moovProbed = true;
    }

private:
    uint32_t word(uint64_t pos) { return in_.u32be(static_cast<int64_t>(pos)); }
    // The version 2 sound description at p (its type, 4 bytes into the entry): constant bits
    // per channel and the format flags (bit 0 float, bit 1 big-endian, bit 2 signed integer).
    static constexpr uint32_t kLpcmBigEndian = 2;
    static uint64_t soundField(uint64_t p, int at) { return p - 4 + uint64_t(at); }
    uint32_t lpcmFlags(uint64_t p) { return word(soundField(p, soundentry::kV2FormatFlags)); }
    bool lpcmIs16BitInteger(uint64_t p) {
        constexpr uint32_t kFloat = 1, kSigned = 4;
        const uint32_t flags = lpcmFlags(p);
        return in_.u16be(static_cast<int64_t>(soundField(p, soundentry::kVersion))) == soundentry::kV2Version &&
               word(soundField(p, soundentry::kV2BitsPerChannel)) == 16 && (flags & kFloat) == 0 &&
               (flags & kSigned) != 0;
    }
    // The length of most pictures of the time-to-sample table at p (its type), not of the
    // first: a phone holds its first picture for as long as it took to start recording, and
    // that length for every picture would stretch the clip several times over.
    uint32_t pictureDelta(uint64_t p) {
        const uint32_t common = samplewalk::commonSampleDelta(in_, static_cast<int64_t>(p));
        return common != 0 ? common : word(p + 16);
    }

    // MPEG-4 Visual and H.263 sample entries.
    static bool isMpeg4Entry(uint32_t c) {
        return c == fourcc("mp4v") || c == fourcc("es26") || c == fourcc("s263") || c == fourcc("h263") ||
               c == fourcc("H263");
    }

    // An "mp4v" entry at p whose esds names JPEG (object type 0x6C). The esds box follows
    // the 86-byte visual entry (its type at p + 86); descriptors follow its full-box header.
    bool isJpegObjectType(uint64_t p) {
        if (word(p) != fourcc("mp4v") || word(p + 86) != fourcc("esds"))
            return false;
        uint8_t d[64];
        in_.readAt(static_cast<int64_t>(p + 94), d, sizeof d);
        size_t i = 0;
        // ES descriptor (tag 3): size, ES id, flags; then the decoder config (tag 4).
        auto skipSize = [&] {
            for (int n = 0; n < 4 && i < sizeof d; ++n)
                if (!(d[i++] & 0x80))
                    break;
        };
        if (d[i++] != 0x03)
            return false;
        skipSize();
        const uint8_t flags = d[i + 2];
        i += 3;
        if (flags & 0x80)
            i += 2;
        if (flags & 0x40 && i < sizeof d)
            i += 1 + d[i];
        if (flags & 0x20)
            i += 2;
        if (i + 6 >= sizeof d || d[i++] != 0x04)
            return false;
        skipSize();
        return i < sizeof d && d[i] == 0x6C;
    }

    // The stsd box as the file has it, bounded by the file; empty when too large to keep.
    QByteArray copyBox(uint64_t boxStart, uint32_t size, uint32_t keepBelow) {
        if (size < 8 || size >= keepBelow || boxStart + size > fileSize_)
            return {};
        QByteArray copy(static_cast<int>(size), '\0');
        in_.readAt(static_cast<int64_t>(boxStart), copy.data(), size);
        return copy;
    }

    // The first "vmhd" or "smhd" in [from, end), else end (or where Stop came). A damaged
    // file can hold a "trak" code at every few bytes before one header: each search goes
    // on from where the one before it left off, so the walk stays linear in the file.
    uint64_t firstMediaHeader(uint64_t from, uint64_t end) {
        if (from >= headerSearchFrom_ && headerAt_ != UINT64_MAX && headerAt_ >= from)
            return std::min(headerAt_, end);
        uint64_t q = from >= headerSearchFrom_ && from < searchedTo_ ? searchedTo_ : from;
        headerSearchFrom_ = from;
        headerAt_ = UINT64_MAX;
        for (; q < end && !stopFlag; ++q) {
            const uint32_t w = word(q);
            if (w == fourcc("vmhd") || w == fourcc("smhd")) {
                headerAt_ = searchedTo_ = q;
                return q;
            }
        }
        searchedTo_ = q;
        return q;
    }

    // Handles the code at scanPos; false ends the walk.
    bool step() {
        const uint64_t p = t_.scanPos;
        // Past an intact moov lies media data, not more of the description.
        if (p >= walkLimit)
            return false;
        uint32_t c = word(p);
        const bool sample = source_ == Source::Sample;
        if (c == fourcc("trak"))
            return trakCode(p, sample);
        if (m_.videoPhase) {
            if (const std::optional<bool> settled = videoPhaseCode(p, c, sample))
                return *settled;
        }
        if (m_.soundPhase)
            return soundPhaseCode(p, c, sample);
        return true;
    }

    // A "trak" at p: the walk goes over the whole track again in the phase its media header names.
    bool trakCode(uint64_t p, bool sample) {
        const uint32_t trakSize = word(p - 4);
        const uint64_t searchEnd = std::min<uint64_t>(sample ? p + trakSize : fileSize_, fileSize_);
        const uint64_t q = firstMediaHeader(p, searchEnd);
        if (q < searchEnd) {
            const uint32_t w = word(q);
            if (sample && w == fourcc("vmhd") && firstVideoRead_) {
                // A second picture track (a 360° camera's other lens) describes no more of
                // the stream the repair rebuilds: the walk passes it to the sound.
                t_.scanPos = q;
                return true;
            }
            (w == fourcc("vmhd") ? m_.videoPhase : m_.soundPhase) = true;
            videoTrackMet_ = videoTrackMet_ || w == fourcc("vmhd");
            t_.scanPos = p + 4;  // walk the whole trak again in that phase
            return true;
        }
        t_.scanPos = q;
        return sample || q < fileSize_;
    }

    // The code c at p in the video phase: the walk's answer when the code settles it, else
    // none, with c as the sound phase then sees it (a figure read here replaces the code).
    std::optional<bool> videoPhaseCode(uint64_t p, uint32_t& c, bool sample) {
        if (c == fourcc("mdhd")) {
            c = m_.videoTimescale = readMediaHeaderTimes(in_, static_cast<int64_t>(p)).timescale;
        } else if (c == fourcc("apch") || c == fourcc("apcn") || c == fourcc("apcs") || c == fourcc("apco") ||
                   c == fourcc("ap4h")) {
            t_.isProRes = true;
        } else if (isMpeg4Entry(c)) {
            // The sample entry names the codec whatever the file is called; an
            // "mp4v" entry can also carry JPEG frames (ffmpeg's MJPEG in .mp4).
            (isJpegObjectType(p) ? t_.isJpeg : t_.isMpeg4) = true;
        } else if (c == fourcc("hvc1") || c == fourcc("hev1")) {
            t_.isHevc = true;
        } else if (c == fourcc("jpeg") || c == fourcc("mjpa") || c == fourcc("mjpb")) {
            t_.isJpeg = true;
        } else if (c == fourcc("mdat")) {
            return false;
        } else if (c == fourcc("tkhd")) {
            const std::vector<uint8_t> matrix = samplewalk::trackMatrix(in_, static_cast<int64_t>(p));
            m_.videoMatrix = QByteArray(reinterpret_cast<const char*>(matrix.data()), int(matrix.size()));
            m_.frameWidth = word(p + 78);
            c = m_.frameHeight = word(p + 82);
            if (sample)
                writeFrameSizeLines(t_.logHandle, m_.frameWidth, m_.frameHeight);
        } else if (c == fourcc("stsd")) {
            c = m_.videoStsdSize = word(p - 4);
            m_.videoStsdCopy = copyBox(p - 4, m_.videoStsdSize, VideoLimits::kLargestVideoDescriptionCopy);
        } else if (c == fourcc("stsc")) {
            if (!sample && m_.videoSampleDelta == 0) {
                const uint32_t s = word(p - 4);
                c = word(p + s);
                if (c == fourcc("stts"))
                    c = m_.videoSampleDelta = pictureDelta(p + s);
            }
            m_.videoPhase = false;
        } else if (c == fourcc("stts")) {
            if (sample) {
                c = m_.videoSampleDelta = pictureDelta(p);
                m_.videoPhase = false;
                firstVideoRead_ = true;
                if (++sttsCount_ == 2)
                    return false;
            } else {
                if (sttsCount_ == 2)
                    return false;
                c = m_.videoSampleDelta = pictureDelta(p);
                ++sttsCount_;
            }
        } else if (c == fourcc("ctts")) {
            readCompositionOffsets(p, sample);
            t_.scanPos = p + 27;  // the walk goes on at p + 28
            return true;
        }
        return std::nullopt;
    }

    // The "ctts" at p: the first composition offsets of the pictures.
    void readCompositionOffsets(uint64_t p, bool sample) {
        m_.cttsOffset3 = 0;
        if (!sample) {
            const uint32_t s = word(p - 4);
            const uint64_t after = p - 4 + s;
            if (after < static_cast<uint64_t>(scanBudget > 0 ? scanBudget : 0) && word(after) != fourcc("stsc"))
                m_.videoPhase = false;
        }
        const uint32_t n = word(p + 8);
        if (n > 1) {
            m_.cttsPresent = true;
            const uint32_t c2 = word(p + 20);
            m_.cttsOffset1 = word(p + 16);
            m_.cttsOffset2 = word(p + 24);
            if (c2 == 2)
                m_.cttsOffset3 = m_.cttsOffset2;
            else if (c2 == 1)
                m_.cttsOffset3 = word(p + 32);
        }
    }

    // The code c at p in the sound phase; false ends the walk.
    bool soundPhaseCode(uint64_t p, uint32_t c, bool sample) {
        audioTrackPresent = true;
        if (c == fourcc("stsd")) {
            m_.soundStsdSize = word(p - 4);
            m_.soundStsdCopy = copyBox(p - 4, m_.soundStsdSize, VideoLimits::kLargestSoundDescriptionCopy);
            m_.soundSampleRate = word(p + 42);
        } else if (c == fourcc("mdhd")) {
            m_.soundTimescale = readMediaHeaderTimes(in_, static_cast<int64_t>(p)).timescale;
        } else if (c == fourcc("twos")) {
            t_.isTwos = true;
        } else if (c == fourcc("sowt") || (sample && c == fourcc("lpcm") && lpcmIs16BitInteger(p))) {
            // A phone's "lpcm" description names 16-bit integer PCM by its flags: it is
            // the same sound as "sowt" (or "twos", big-endian), which a sample's PCM
            // scan cuts. Without a sample the file's own index is remuxed as it is.
            if (c == fourcc("lpcm") && (lpcmFlags(p) & kLpcmBigEndian)) {
                t_.isTwos = true;
            } else {
                t_.isSowt = true;
                if (sample)
                    is3gpFile = false;
            }
        } else if (c == fourcc("stsz")) {
            // Phones and 3GP cameras write the sound track first: ending the walk
            // there would lose the video description, so go on to the video track.
            if (!sample)
                return !videoTrackMet_;
            m_.soundPhase = false;
            if (m_.videoPhase)
                return false;
        } else if (c == fourcc("stts")) {
            ++sttsCount_;
        } else if (c == fourcc("mdat")) {
            return false;
        }
        return true;
    }

public:
    uint64_t walkLimit = UINT64_MAX;

private:
    QVideoRepairThread& t_;
    Mp4State& m_;
    Source source_;
    ByteReader& in_;
    uint64_t fileSize_;
    int sttsCount_ = 0;
    bool videoTrackMet_ = false;
    bool firstVideoRead_ = false;  // a sample's first picture track was read to its time table
    uint64_t headerSearchFrom_ = UINT64_MAX;  // the last media-header search: from, hit, reach
    uint64_t headerAt_ = UINT64_MAX;
    uint64_t searchedTo_ = 0;
};

// What the structured reader makes of the movie box whose type field is at moovPos: a
// timing a player can keep and, for a sample, samples in its media data (no movie box
// found: nothing to judge). A damaged file's tables that point elsewhere leave its
// pictures to the frame scanner, which needs none of them.
bool movieDescribesARecording(ByteReader& in, uint64_t moovPos, Source source) {
    if (moovPos < 4)
        return true;
    const sampletracks::Movie movie = sampletracks::read(in, int64_t(moovPos));
    return sampletracks::timingPlausible(in, movie) &&
           (source == Source::Damaged || sampletracks::samplesInMediaData(in, movie));
}

}  // namespace

void ProbeMovCodec(QVideoRepairThread& t, ProbeCaller caller) {
    MoovWalk walk(t, Source::Damaged);
    walk.clearResults();
    if (caller == ProbeCaller::Driver)
        t.mp4.movieImplausible = false;
    if (!walk.moovSizePlausible())
        return;
    const uint64_t entry = t.scanPos;
    // The driver found the moov: when it is whole, the walk ends at its end (a moov in
    // front of the media data would otherwise send it through all the frames).
    const uint64_t moovEnd = t.moovPos >= 4 ? t.moovPos - 4 + t.moovSize : 0;
    if (caller == ProbeCaller::Driver && t.moovSize >= 8 && entry > t.moovPos && entry < moovEnd &&
        moovEnd <= t.damagedFileSize)
        walk.walkLimit = moovEnd;
    walk.walk();
    if (caller == ProbeCaller::FrameScanner) {
        t.scanPos = entry;
    } else {
        t.mp4.movieImplausible = !movieDescribesARecording(t.damagedFile, t.moovPos, Source::Damaged);
    }
}

void ReadReferenceParameters(QVideoRepairThread& t) {
    MoovWalk walk(t, Source::Sample);
    walk.clearResults();
    // An implausible moov still releases the sample: nothing else reads it afterwards.
    if (walk.moovSizePlausible())
        walk.walk();
    t.mp4.movieImplausible = !movieDescribesARecording(t.referenceFile, t.moovPos, Source::Sample);
    t.referenceFile.close();
}
