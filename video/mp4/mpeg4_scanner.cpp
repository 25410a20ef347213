#include "video/mp4/frame_scanners.h"
#include "video/engine/video_limits.h"

#include "video/engine/adts.h"
#include "common/iso_step_over.h"
#include "video/mp4/sample_tracks.h"
#include "video/mp4/sample_walk.h"
#include "video/engine/video_repair_thread.h"
#include "video/mp4/scan_log.h"
#include "video/engine/nal_bits.h"
#include "video/mp4/sound_presence.h"

#include "common/iso_box.h"

#include <QDebug>
#include <algorithm>
#include <iterator>
#include <vector>

namespace {


// An H.263 picture start code, its temporal reference and the first two bits of its type,
// which are always 1 and 0: sound frames of silence hold runs of zeros that read as a
// start code now and then, and these two bits rule out three of every four.
bool isH263PictureStart(uint32_t w) {
    const uint32_t h263 = w >> 8;
    return h263 >= 0x000080 && h263 <= 0x000083 && (w & 3) == 2;
}

// Bytes enough for any picture header the parsers below read.
constexpr size_t kPictureHeaderBytes = 16;

// What an H.263 picture header says when it parses: the macroblocks of its source format
// (0: as the picture before, an extended type that leaves the format unsaid) and whether it
// is an intra picture whose macroblocks each carry six DC values of a byte.
struct H263Header {
    bool ok = false;
    uint32_t macroblocks = 0;
    bool dcCoded = false;
};

// Macroblocks by source format: sub-QCIF, QCIF, CIF, 4CIF, 16CIF; 0 for the formats no
// picture may state.
uint32_t h263FormatMacroblocks(uint32_t format) {
    constexpr uint32_t kMacroblocks[8] = {0, 48, 99, 396, 1584, 6336, 0, 0};
    return kMacroblocks[format & 7];
}

// The header from the picture start code on: the type's fixed bits, a source format a
// picture may have, a quantiser that is not 0, and for the extended type its fixed bits,
// a picture type it defines and, for a custom format, a size that is not 0.
H263Header parseH263Header(const uint8_t* b) {
    nalbits::Bits bits(b, kPictureHeaderBytes);
    H263Header h;
    if (bits.u(22) != 0x20)
        return h;
    bits.u(8);  // temporal reference
    if (bits.u(2) != 2)
        return h;
    bits.u(3);  // split screen, document camera, freeze release
    const uint32_t format = bits.u(3);
    if (format != 7) {
        h.macroblocks = h263FormatMacroblocks(format);
        const bool intra = bits.u(1) == 0;
        bits.u(4);  // motion vectors, arithmetic coding, prediction, PB-frames
        h.dcCoded = intra;
        h.ok = h.macroblocks != 0 && bits.u(5) != 0 && bits.ok();
        return h;
    }
    const uint32_t updated = bits.u(3);  // UFEP: 1 when the optional part follows
    if (updated > 1)
        return h;
    uint32_t extendedFormat = 0;
    if (updated == 1) {
        extendedFormat = bits.u(3);
        bits.u(11);  // custom clock and the optional modes
        if (extendedFormat == 0 || extendedFormat == 7 || bits.u(4) != 0x8)
            return h;
    }
    const uint32_t type = bits.u(3);
    bits.u(3);  // resampling, reduced resolution, rounding
    if (type > 5 || bits.u(3) != 1)
        return h;
    if (bits.u(1))  // continuous presence
        bits.u(2);
    if (extendedFormat == 6) {
        if (bits.u(4) == 0)  // pixel aspect ratio: 0 is forbidden
            return h;
        const uint32_t width = (bits.u(9) + 1) * 4;
        if (bits.u(1) != 1)
            return h;
        const uint32_t height = bits.u(9) * 4;
        if (height == 0)
            return h;
        h.macroblocks = ((width + 15) / 16) * ((height + 15) / 16);
    } else if (extendedFormat != 0) {
        h.macroblocks = h263FormatMacroblocks(extendedFormat);
    }
    h.ok = bits.ok();
    return h;
}

// The start of a VOP header: a coding type any VOP may have, the seconds it moves on by
// (a run of ones that a picture of a recording keeps short) and the marker bit after them.
bool vopHeaderParses(const uint8_t* b) {
    constexpr uint32_t kMostSeconds = 60;
    nalbits::Bits bits(b + 4, kPictureHeaderBytes - 4);
    bits.u(2);  // I, P, B or S
    uint32_t seconds = 0;
    while (bits.ok() && bits.u(1) == 1)
        if (++seconds > kMostSeconds)
            return false;
    return bits.ok() && bits.u(1) == 1;
}

// The MPEG-4 Visual headers a picture may carry ahead of its VOP: visual object sequence,
// visual object, video object, video object layer and group of VOPs. They belong to the
// picture that follows them.
bool isHeaderStart(uint32_t w) {
    return w == 0x000001B0 || w == 0x000001B5 || w == 0x000001B3 || (w >= 0x00000100 && w <= 0x0000012F);
}

bool isSkippedBox(uint32_t w) {
    const uint8_t type[4] = {uint8_t(w >> 24), uint8_t(w >> 16), uint8_t(w >> 8), uint8_t(w)};
    return isBoxTypeIn(kFrameScanSteppedOver, type);
}

// Whether a frame of the type could end with this byte: its padding bits are zero.
bool amrPaddingClear(int type, bool wideband, uint8_t last) {
    return (last & ((1u << soundpresence::amrPaddingBits(type, wideband)) - 1)) == 0;
}

// How the sample's sound frames begin (AacFrameStart::key), sorted: a run of frames cut off a
// picture must begin like one of them.
std::vector<uint32_t> sampleFrameKeys(const QString& samplePath, int channels) {
    ByteReader in;
    if (samplePath.isEmpty() || !in.open(samplePath, samplewalk::windowFor(samplePath)))
        return {};
    const sampletracks::Movie movie = sampletracks::readFile(in);
    const sampletracks::Track* sound = movie.first(sampletracks::Kind::Sound);
    return sound ? sampletracks::soundFrameKeys(in, *sound, channels) : std::vector<uint32_t>{};
}

// The frame types (bits by type) looked for where the track's own frames tell nothing:
// the speech modes of the band and its silence descriptor.
uint32_t speechAndSilenceTypes(bool wideband) { return (2u << soundpresence::amrSilenceType(wideband)) - 1; }
constexpr uint32_t kAnyAmrType = (1u << soundpresence::kAmrFrameTypes) - 1;

// Length of the AMR frame whose header byte this is, among the frame types (bits by type);
// 0 for any other byte and for a frame that says it is bad.
uint32_t amrFrameLength(uint8_t header, bool wideband, uint32_t types) {
    if ((header & 0x87) != 0x04)
        return 0;
    const int type = header >> 3;
    return types >> type & 1 ? soundpresence::amrFrameBytes(type, wideband) : 0;
}

// The frame types (bits by type) of a file's AMR track, by its first samples; 0 when it
// lists none. A phone records in one mode, with silence and "no data" frames where it
// chose: a picture's last bytes that happen to begin a frame of another type are no sound. moovTypePos: where the
// driver's search found the movie box behind a zeroed head (-1: none).
uint32_t amrModesOf(ByteReader& in, bool wideband, int64_t moovTypePos = -1) {
    const sampletracks::Movie movie = sampletracks::readFile(in, moovTypePos);
    const sampletracks::Track* sound = movie.first(sampletracks::Kind::Sound);
    if (!sound || sound->entryType != (wideband ? "sawb" : "samr"))
        return 0;
    // The samples a zeroed head took read as zeros and tell nothing: those behind it do.
    constexpr uint64_t kSamplesVisited = 4096;
    constexpr int kSamplesRead = 64;
    constexpr uint32_t kLongestSample = 4096;
    uint32_t modes = 0;
    int read = 0;
    sampletracks::forEachSample(in, *sound, kSamplesVisited, [&](uint64_t offset, uint32_t size) {
        if (read == kSamplesRead || size == 0 || amrFrameLength(in.u8(int64_t(offset)), wideband, kAnyAmrType) == 0)
            return;
        ++read;
        const std::vector<uint8_t> bytes = in.bytesAt(int64_t(offset), std::min(size, kLongestSample));
        // A sample holds whole frames one after another; the walk ends at a header it
        // does not know (a silence or no-data frame).
        for (size_t at = 0; at < bytes.size();) {
            const uint32_t len = amrFrameLength(bytes[at], wideband, kAnyAmrType);
            if (len == 0)
                break;
            modes |= 1u << (bytes[at] >> 3);
            at += len;
        }
    });
    return modes;
}

class Mpeg4Scan {
public:
    explicit Mpeg4Scan(QVideoRepairThread& t) : t_(t), in_(t.damagedFile), end_(t.damagedFileSize) {
        // AMR frames are looked for only when the sound track is AMR: in a file without
        // sound, or with other sound (AAC), bytes at the end of a picture would pass for
        // AMR frames now and then and be cut off it.
        const QByteArray format = sampleEntryType(t.mp4.soundStsdCopy);
        seekAmr_ = format == "samr" || format == "sawb";
        soundless_ = advanceRepairMode && format.isEmpty();
        wideband_ = format == "sawb";
        if (seekAmr_) {
            // The sample's frames, else the damaged file's own index, tell the modes.
            uint32_t modes = 0;
            ByteReader sample;  // read-only
            if (advanceRepairMode && !currentReferencePath.isEmpty() &&
                sample.open(currentReferencePath, samplewalk::windowFor(currentReferencePath)))
                modes = amrModesOf(sample, wideband_);
            if (modes == 0)
                modes = amrModesOf(in_, wideband_, int64_t(t.moovPos));
            amrModes_ = modes != 0 ? modes : speechAndSilenceTypes(wideband_);
        }
        if (format == "mp4a") {
            const sampletracks::AacConfig config = sampletracks::cuttableAac(t.mp4.soundStsdCopy);
            if (config.cutsAsLowComplexity()) {
                aacRate_ = config.sampleRate;
                aacChannels_ = config.channels;
            }
            // Without a sample, the damaged file's own moov (which the probe read) tells
            // how its frames begin; either stands in where the other tells nothing.
            QString keysFrom[2] = {currentReferencePath, t.damagedFile.path()};
            if (!advanceRepairMode)
                std::swap(keysFrom[0], keysFrom[1]);
            for (int i = 0; i < 2 && aacKeys_.empty() && aacChannels_ >= 1 && aacChannels_ <= 2; ++i)
                aacKeys_ = sampleFrameKeys(keysFrom[i], aacChannels_);
            if (aacKeys_.empty())
                aacChannels_ = 0;  // nothing to know the frames by: they stay with the pictures
        }
        // In MPEG-4 Visual data and in the sound beside it, 00 00 8x turns up by chance:
        // H.263 start codes count only when the sample's video is not MPEG-4 Visual.
        h263_ = sampleEntryType(t.mp4.videoStsdCopy) != "mp4v";
        headZeroed_ = end_ >= 8 && in_.u64be(0) == 0;
    }

    bool run() {
        t_.setStageRange(static_cast<unsigned long>(uint32_t(end_)));
        uint64_t pos = 0;
        while (pos < end_ && !stopFlag) {
            const uint32_t w = in_.u32be(int64_t(pos));
            uint64_t step = 1;
            if (isSkippedBox(w) && pos >= 4) {
                // A size that cannot be right leaves the scan to crawl on byte by byte.
                const IsoBox box = readBoxHeader(in_, int64_t(pos - 4), in_.size(), uint64_t(INT64_MAX));
                step = box.ok() && !box.toEnd ? box.size : 1;
            } else if (w == fourcc("mdat")) {
                step = pos >= 4 ? uint64_t(boxTypeToPayload(in_, int64_t(pos))) : 4;
                scanned_ = pos + step;
                noteDataEnd(pos);
            } else if (w == fourcc("moov")) {
                // A moov in front of the media data (phones write it first) is stepped
                // over; one cut by the end of the file ends the scan.
                const uint64_t after = intactBoxEnd(in_, pos, end_);
                if (after == 0)
                    break;
                pos = scanned_ = after;
                continue;
            } else if (isPictureStart(pos, w) || (!h263_ && isHeaderStart(w))) {
                // Sound ahead of the first picture (of the data, or after what was skipped).
                const uint64_t soundFrom =
                    scanned_ < pos ? walkBackOverSound(scanned_ - std::min<uint64_t>(scanned_, 1), pos) : pos;
                // The walk ends on the next picture start, which the loop must see.
                pos = scanned_ = picture(soundFrom, pos);
                continue;
            }
            pos += step == 0 ? 1 : step;
        }
        if (gapsOfSound_ >= kSoundGaps) {
            qDebug().noquote() << "frame scan of" << t_.fileName << ": the recording has sound, the sample none";
            streamPathFailed = true;
            return false;
        }
        return pictures_ > 0;
    }

private:
    // A start code counts only with a picture header that parses behind it: start codes
    // turn up by chance in sound and in crafted data, headers that parse far more rarely.
    bool isPictureStart(uint64_t pos, uint32_t w) const {
        if (w == 0x000001B6)
            return vopHeaderParses(in_.window(int64_t(pos), kPictureHeaderBytes));
        return h263_ && isH263PictureStart(w) && parseH263Header(in_.window(int64_t(pos), kPictureHeaderBytes)).ok;
    }

    // The fewest bytes the picture at pos can take: its header and a bit for every
    // macroblock, six bytes for each of an intra picture's. A start code in front of a few
    // bytes holds no picture, however well its header reads.
    uint64_t fewestPictureBytes(uint64_t pos) {
        constexpr uint64_t kHeader = 5;
        if (!h263_ || in_.u32be(int64_t(pos)) == 0x000001B6)
            return kHeader;
        const H263Header h = parseH263Header(in_.window(int64_t(pos), kPictureHeaderBytes));
        if (h.macroblocks != 0)
            macroblocks_ = h.macroblocks;
        constexpr uint64_t kDcBytes = 6;
        return kHeader + (h.dcCoded ? macroblocks_ * kDcBytes : (macroblocks_ + 7) / 8);
    }

    // Sound frames sit in front of the next picture: walks back over whole frames from
    // there, never into the picture's first byte, and returns where the sound begins. A
    // run of frames of one mode is taken over a single frame of another whose header
    // byte is only a byte of sound or picture data that happens to match.
    uint64_t walkBackOverSound(uint64_t start, uint64_t next) {
        uint64_t pos = next;
        while (seekAmr_) {
            uint64_t best = pos;
            int bestRun = 0;
            for (int type = 0; type < soundpresence::kAmrFrameTypes; ++type) {
                const uint32_t len = soundpresence::amrFrameBytes(type, wideband_);
                if (!(amrModes_ >> type & 1) || len == 0)
                    continue;
                const uint8_t header = soundpresence::amrHeader(type);
                uint64_t q = pos;
                int run = 0;
                while (q - start > len && in_.u8(int64_t(q - len)) == header &&
                       amrPaddingClear(type, wideband_, in_.u8(int64_t(q - 1))) && !stopFlag) {
                    q -= len;
                    ++run;
                }
                if (run > bestRun) {
                    bestRun = run;
                    best = q;
                }
            }
            if (bestRun == 0)
                return pos;
            pos = best;
        }
        return pos;
    }

    // AMR frames of one mode that end where the next picture begins, left on the end of
    // the picture in front when the sample knew no sound.
    int amrFramesBefore(uint64_t start, uint64_t next) {
        const uint64_t from = std::max(start + 4, next > VideoLimits::kAmrSearch ? next - VideoLimits::kAmrSearch : 0);
        if (next <= from)
            return 0;
        const std::vector<uint8_t> bytes = in_.bytesAt(int64_t(from), size_t(next - from));
        return soundpresence::amrFramesBefore(bytes.data(), bytes.size());
    }

    // AAC frames sit in front of the next picture, each as long as its own syntax says:
    // where the earliest run of whole frames that ends exactly at next and begins like a
    // frame of the sample begins (next when there is none). The picture keeps its first
    // bytes whatever they read like.
    uint64_t aacRunBefore(uint64_t start, uint64_t next) {
        constexpr uint64_t kKeptPictureBytes = 4;
        const uint64_t from = start + kKeptPictureBytes;
        if (next <= from)
            return next;
        // The frames end at next, which is the picture's or headers' start code: no start code
        // can stand inside a picture's data, so one read between the picture and next lies in
        // the sound and says nothing of where the frames end.
        const uint64_t target = next;
        const AacFrameStart frameStart(aacChannels_);
        // The walk goes back byte by byte: one read of the picture (and the key bytes a frame
        // at its end may reach past it) spares a file read each time it leaves the window.
        const std::vector<uint8_t> bytes = in_.bytesAt(int64_t(from), size_t(target - from) + AacFrameStart::kBytes);
        // reaches[k]: a run of frames from from + k ends exactly at target.
        std::vector<bool> reaches(size_t(target - from) + 1, false);
        reaches.back() = true;
        uint64_t begin = target;
        for (uint64_t pos = target; pos-- > from && !stopFlag;) {
            const uint8_t* at = bytes.data() + (pos - from);
            const size_t room = size_t(std::min<uint64_t>(target - pos, kMaxAdtsPayload));
            const uint64_t n = aacBlockLength(at, room, aacChannels_, aacRate_);
            if (n == 0 || !reaches[size_t(pos + n - from)])
                continue;
            reaches[size_t(pos - from)] = true;
            const uint32_t key = frameStart.key(at);
            if (std::binary_search(aacKeys_.begin(), aacKeys_.end(), key))
                begin = pos;
        }
        learnFrameStarts(bytes.data(), from, begin, target);
        return begin;
    }

    // The frames of a run that begins like one of the sample's are sound as surely as its
    // first: how they begin counts from now on too. A short sample shows only some of the
    // ways the encoder begins its frames, and a run whose first frame begins another way
    // would otherwise stay with the picture in front of it.
    void learnFrameStarts(const uint8_t* bytes, uint64_t from, uint64_t begin, uint64_t target) {
        const AacFrameStart frameStart(aacChannels_);
        for (uint64_t pos = begin; pos < target && !stopFlag;) {
            const uint8_t* at = bytes + (pos - from);
            const size_t room = size_t(std::min<uint64_t>(target - pos, kMaxAdtsPayload));
            const uint64_t n = aacBlockLength(at, room, aacChannels_, aacRate_);
            if (n == 0)
                return;
            const uint32_t key = frameStart.key(at);
            const auto hit = std::lower_bound(aacKeys_.begin(), aacKeys_.end(), key);
            if (key != AacFrameStart::kNone && (hit == aacKeys_.end() || *hit != key))
                aacKeys_.insert(hit, key);
            pos += n;
        }
    }

    // Headers stand start code after start code, each as long as its syntax allows, up to the
    // picture they begin; a start code read by chance in sound data is followed by no such
    // chain. A chain still open at the end of the file counts, as any header would.
    bool headersLeadToPicture(uint64_t pos) const {
        for (int i = 0; i < VideoLimits::kMostMpeg4Headers && pos + 4 <= end_; ++i) {
            const uint32_t w = in_.u32be(int64_t(pos));
            if (w == 0x000001B6)
                return true;
            uint64_t longest = 0;  // from the start code to the next one
            if (w >= 0x00000100 && w <= 0x0000011F)
                longest = 4;  // video object: no fields
            else if (w == 0x000001B0)
                longest = 5;  // visual object sequence: the profile and level
            else if (w == 0x000001B3)
                longest = 8;  // group of VOPs: time code and two flags
            else if (w == 0x000001B5)
                longest = 16;  // visual object: identification and signal type
            else if ((w >= 0x00000120 && w <= 0x0000012F) || w == 0x000001B2)
                longest = 512;  // video object layer (quantiser matrices), user data
            else
                return false;
            uint64_t q = pos + 4;
            while (q + 3 <= end_ && q <= pos + longest && (in_.u32be(int64_t(q)) >> 8) != 1)
                ++q;
            if (q + 3 > end_)
                return true;
            if (q > pos + longest)
                return false;
            pos = q;
        }
        return pos + 4 > end_;
    }

    // Logs the sound frames in [soundFrom, start) ahead of the picture, the picture at start
    // and the sound frames between it and the next picture; returns the next picture's
    // position, or the end of the file.
    uint64_t picture(uint64_t soundFrom, uint64_t start) {
        // A picture begun by headers goes on up to its VOP; the next start code of a
        // picture or of headers after that ends it.
        bool vop = isPictureStart(start, in_.u32be(int64_t(start)));
        uint64_t vopAt = start;
        uint64_t next = start + 1;
        for (; next < end_ && !stopFlag; ++next) {
            const uint32_t w = in_.u32be(int64_t(next));
            // A whole moov behind the media data ends the last picture with its box header.
            if (vop && w == fourcc("moov") && next >= start + 8 && intactBoxEnd(in_, next, end_) != 0) {
                next -= 4;
                break;
            }
            if ((w >> 8) != 1 && !h263_)
                continue;
            const bool pictureStart = isPictureStart(next, w);
            if (pictureStart || (!h263_ && isHeaderStart(w))) {
                if (vop && (pictureStart || headersLeadToPicture(next)))
                    break;
                if (vop)
                    continue;  // a start code read in the sound behind the picture
                vop = pictureStart;
                vopAt = next;
            }
        }
        if (stopFlag || (next >= end_ && !dataEndsWithFile())) {
            logSound(soundFrom, start);
            return end_;  // a picture cut by the end of the file is not written
        }
        next = std::min(next, end_);
        const uint64_t pictureEnd = aacChannels_ ? aacRunBefore(start, next) : walkBackOverSound(start, next);
        if (soundless_ && gapsOfSound_ < kSoundGaps && amrFramesBefore(start, next) >= kAmrChain)
            ++gapsOfSound_;
        const uint64_t size = pictureEnd - start;
        // Pictures ahead of the first intra VOP refer to pictures that are lost.
        if (!intraSeen_ && in_.u32be(int64_t(vopAt)) == 0x000001B6)
            intraSeen_ = (in_.u8(int64_t(vopAt + 4)) >> 6) == 0;
        // Sound frames reaching into the start code, or a start code in front of fewer bytes
        // than its picture takes: those bytes only looked like a picture.
        const bool holdsPicture = size >= fewestPictureBytes(vopAt);
        const bool kept = holdsPicture && (intraSeen_ || h263_);
        if (holdsPicture && !kept) {
            startLost_ = true;
            t_.mp4.picturesLeftOut.emplace_back(start, size);
        }
        logSound(soundFrom, start);
        // AMR sound kept among pictures that are left out plays before the first picture
        // shown: up to here it is sound of their time.
        if (holdsPicture && !kept && soundKept())
            t_.mp4.soundFramesAhead = soundLines_;
        if (kept) {
            progressSum_ += uint32_t(size);
            t_.reportProgress(progressSum_);
            writeFrameLine(t_.logHandle, LogLineKind::Video, start, size);
            ++pictures_;
        }
        if (aacChannels_) {
            // The run found ends at the next picture or at the headers ahead of it.
            if (soundKept())
                logAacFrames(t_, in_, pictureEnd, next, {aacRate_, aacChannels_});
            return next;
        }
        return logSound(pictureEnd, next);
    }

    // The media data box whose type field is at pos says where it ends; a size of 0 (a
    // recorder that never closed the box) says nothing. Phones open their media data with
    // a second, empty header: inside the box already known, it changes nothing.
    void noteDataEnd(uint64_t pos) {
        if (mdatSeen_ && pos < dataEnd_)
            return;
        mdatSeen_ = true;
        dataEnd_ = intactBoxEnd(in_, pos, UINT64_MAX);
    }

    // Whether a picture running to the end of the file is whole: the media data box says
    // it ends there, or the head that held the box headers was zeroed (a file that lost its
    // head kept its length). AAC sound may follow it in a last, short frame that begins
    // like none of the sample's, and cannot be told from the picture's end.
    bool dataEndsWithFile() const {
        if (aacChannels_)
            return false;
        return mdatSeen_ ? dataEnd_ == end_ : headZeroed_;
    }

    // Logs the sound frames in [pos, next), which the walk back found, when they are kept;
    // returns where they end.
    uint64_t logSound(uint64_t pos, uint64_t next) {
        while (pos < next) {
            const uint32_t len = amrFrameLength(in_.u8(int64_t(pos)), wideband_, amrModes_);
            if (len == 0) {
                ++pos;
                continue;
            }
            if (soundKept()) {
                writeFrameLine(t_.logHandle, LogLineKind::Audio, pos, len);
                ++soundLines_;
            }
            pos += len;
        }
        return pos;
    }

    // Pictures ahead of the first intra picture are left out, and with them the sound that
    // lies among them: the sound track starts with the first picture shown, so that sound
    // would play against later pictures for the whole file. Sound ahead of a first picture
    // that is kept belongs to it.
    // Phones that record AMR write it in chunks of half a second and more, and often
    // begin a clip with its only intra picture for seconds: the sound of the pictures
    // lost is most of what survives of the start, so it stays, and the rebuild shows the
    // first picture that much later (Mp4State::soundFramesAhead).
    bool soundKept() const { return pictures_ > 0 || !startLost_ || seekAmr_; }

    QVideoRepairThread& t_;
    ByteReader& in_;
    const uint64_t end_;
    bool seekAmr_ = true;
    // Sound frames behind enough pictures (kSoundGaps) say the recording has sound.
    static constexpr int kAmrChain = 3;
    static constexpr int kSoundGaps = 2;
    bool soundless_ = false;  // the sample has no sound track
    int gapsOfSound_ = 0;
    int aacRate_ = 0;
    int aacChannels_ = 0;  // 0: the sound is no AAC the frames can be cut from
    std::vector<uint32_t> aacKeys_;
    bool wideband_ = false;
    uint32_t amrModes_ = 0;  // the frame types (bits by type) the track's frames are in
    bool h263_ = true;  // H.263 picture start codes count
    uint32_t macroblocks_ = 0;  // of the last H.263 picture that stated its format
    bool intraSeen_ = false;
    bool startLost_ = false;  // a picture ahead of the first intra picture was left out
    uint64_t scanned_ = 0;  // where the bytes not yet logged or stepped over begin
    bool headZeroed_ = false;  // the file begins with zeros where its first box stood
    bool mdatSeen_ = false;
    uint64_t dataEnd_ = 0;  // where the last media data box met ends by its size; 0: not said
    uint32_t progressSum_ = 0;
    int pictures_ = 0;
    uint32_t soundLines_ = 0;  // AMR frames logged
};

}  // namespace

bool ScanMpeg4Frames(QVideoRepairThread& t) {
    outputWritten = false;
    is3gpFile = false;
    t.mp4.soundFramesAhead = 0;
    t.mp4.picturesLeftOut.clear();
    return Mpeg4Scan(t).run();
}

uint64_t logAacFrames(QVideoRepairThread& t, ByteReader& in, uint64_t from, uint64_t to, std::pair<int, int> config) {
    uint64_t pos = from;
    while (config.second > 0 && pos < to) {
        const size_t n = size_t(std::min<uint64_t>(to - pos, kMaxAdtsPayload));
        const size_t length = aacBlockLength(in.window(int64_t(pos), n), n, config.second, config.first);
        if (length == 0)
            break;
        writeFrameLine(t.logHandle, LogLineKind::Audio, pos, length);
        pos += length;
    }
    return pos;
}
