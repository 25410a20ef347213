#include "video/mp4/frame_scanners.h"

#include "video/engine/adts.h"
#include "video/engine/video_repair_thread.h"
#include "video/mp4/mp4_state.h"
#include "video/mp4/sample_tracks.h"
#include "video/mp4/sample_walk.h"
#include "video/mp4/scan_log.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr uint32_t kMjpegMoov = 0x6D6F6F76, kMjpegUdta = 0x75647461, kMjpegFtyp = 0x66747970, kMjpegTkhd = 0x746B6864;
constexpr unsigned long kMaxRange = 1073741824;
// More segments than any picture's header holds: past them the bytes are no header.
constexpr int kMostHeaderSegments = 64;

// Start of image followed by a table or an application marker: a frame, not a stray FF D8.
bool isFrameStart(uint32_t w) { return w == 0xFFD8FFDB || w == 0xFFD8FFE0 || w == 0xFFD8FFE1; }

// Where the coded data of the picture whose start of image is at soi begins: past its
// header's segments, up to and including the first start of scan. A thumbnail inside an
// Exif segment holds a start and an end of image of its own, and no length can be guessed
// from the pictures before: they differ from one to the next as their contents do. soi + 2
// when the segments do not chain (a damaged header).
uint64_t codedDataStart(ByteReader& in, uint64_t soi, uint64_t end) {
    uint64_t p = soi + 2;
    for (int k = 0; k < kMostHeaderSegments && p + 4 <= end && !stopFlag; ++k) {
        if (in.u8(int64_t(p)) != 0xFF)
            break;
        const uint8_t marker = in.u8(int64_t(p) + 1);
        if (marker == 0xFF) {  // fill byte
            ++p;
            continue;
        }
        const uint16_t length = in.u16be(int64_t(p) + 2);
        if (marker == 0xD8 || marker == 0xD9 || length < 2)
            break;
        p += 2 + length;
        if (marker == 0xDA)
            return std::min(p, end);
    }
    return soi + 2;
}

// The first end of image or frame start at or after from, before end: its position and
// whether it ends the image; end when there is none. Coded data stuffs every FF it holds,
// so either marker stands only where a picture ends or the next begins.
uint64_t nextImageMarker(ByteReader& in, uint64_t from, uint64_t end, bool* endOfImage) {
    for (uint64_t pos = from; pos < end && !stopFlag;) {
        const size_t n = size_t(std::min<uint64_t>(uint64_t(VideoLimits::kChunk), end - pos));
        const uint8_t* w = in.window(int64_t(pos), n + 3);
        for (const uint8_t* p = w; (p = static_cast<const uint8_t*>(std::memchr(p, 0xFF, n - size_t(p - w))));
             ++p) {
            const uint32_t v = uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
            *endOfImage = (v >> 16) == 0xFFD9;
            if (*endOfImage || isFrameStart(v))
                return pos + uint64_t(p - w);
            if (size_t(p - w) + 1 >= n)
                break;
        }
        pos += n;
    }
    *endOfImage = false;
    return end;
}

// The sound between a frame's end of image and the next start of image: AAC frames as
// long as their own syntax says, from the frame's end on; PCM only where the file's own
// surviving index names it. PCM has no framing to tell it from picture bytes: a frame
// whose start of image was lost runs on into what would pass for sound, and such bytes
// play as loud noise, so sound that no index names is left out.
class SoundBetweenFrames {
public:
    explicit SoundBetweenFrames(QVideoRepairThread& t) : t_(t) {
        const QByteArray type = sampleEntryType(t.mp4.soundStsdCopy);
        pcm_ = type == "twos" || type == "sowt" || type == "raw " || type == "lpcm";
        if (pcm_)
            pcmRuns_ = indexedSoundRuns(t.damagedFile, int64_t(t.moovPos));
        const sampletracks::AacConfig config = sampletracks::cuttableAac(t.mp4.soundStsdCopy);
        if (config.cutsAsLowComplexity())
            config_ = {config.sampleRate, config.channels};
    }
    void log(uint64_t from, uint64_t to) {
        if (to <= from)
            return;
        if (pcm_) {
            // The runs the index names that lie wholly between the two frames.
            auto run = std::lower_bound(pcmRuns_.begin(), pcmRuns_.end(), std::make_pair(from, uint64_t(0)));
            for (; run != pcmRuns_.end() && run->first + run->second <= to; ++run)
                writeFrameLine(t_.logHandle, LogLineKind::Audio, run->first, run->second);
            return;
        }
        logAacFrames(t_, t_.damagedFile, from, to, config_);
    }
    // Where the first sound run the index names begins inside [from, to); to when none
    // does. A frame whose end of image was lost ends there, not at the next start of image.
    uint64_t indexedSoundIn(uint64_t from, uint64_t to) const {
        const auto run = std::lower_bound(pcmRuns_.begin(), pcmRuns_.end(), std::make_pair(from, uint64_t(0)));
        return run != pcmRuns_.end() && run->first < to ? run->first : to;
    }

private:
    // The sound samples the file's own index lists, joined where they follow each other:
    // (offset, length) sorted by offset, none when no index survived.
    static std::vector<std::pair<uint64_t, uint64_t>> indexedSoundRuns(ByteReader& in, int64_t moovTypePos) {
        std::vector<std::pair<uint64_t, uint64_t>> runs;
        // The movie box the driver found may be the sample's: the file's own is looked for
        // by its name where a zeroed head stops the walk to it.
        const int64_t own = in.fourccAt(moovTypePos, "moov") ? moovTypePos : samplewalk::moovByName(in);
        const sampletracks::Movie movie = sampletracks::readFile(in, own);
        const sampletracks::Track* sound = movie.first(sampletracks::Kind::Sound);
        if (!sound)
            return runs;
        const uint64_t fileEnd = uint64_t(in.size());
        sampletracks::forEachSample(in, *sound, VideoLimits::kMostSamples, [&](uint64_t offset, uint32_t size) {
            if (size == 0 || offset >= fileEnd || size > fileEnd - offset)
                return;
            if (!runs.empty() && runs.back().first + runs.back().second == offset)
                runs.back().second += size;
            else
                runs.emplace_back(offset, size);
        });
        std::sort(runs.begin(), runs.end());
        return runs;
    }

    QVideoRepairThread& t_;
    bool pcm_ = false;
    std::vector<std::pair<uint64_t, uint64_t>> pcmRuns_;
    std::pair<int, int> config_{0, 0};
};

}  // namespace

bool ScanMjpegFrames(QVideoRepairThread& t) {
    outputWritten = false;
    t.mp4.picturesLeftOut.clear();
    ByteReader& in = t.damagedFile;
    // Bounded by the file, not by the probe's budget: a moov is stepped over below, and a
    // moov in front of the media data would otherwise cut the last frames off.
    const uint64_t end = t.damagedFileSize;
    t.setStageRange(static_cast<unsigned long>(std::min<uint64_t>(t.damagedFileSize, kMaxRange)));

    int frames = 0;
    uint64_t pos = 0;
    SoundBetweenFrames sound(t);
    uint64_t soundFrom = 0;  // where the bytes since the last frame's end of image begin; 0: none
    while (pos < end && !stopFlag) {
        const uint32_t w = in.u32be(int64_t(pos));
        if ((w == kMjpegUdta || w == kMjpegMoov || w == kMjpegFtyp || w == kMjpegTkhd) && pos >= 4) {
            // An intact box is stepped over to its very end: a moov in front of the media
            // data is followed closely by the first frame. The sound after the last
            // frame ends at the box.
            if (soundFrom != 0)
                sound.log(soundFrom, pos - 4);
            soundFrom = 0;
            if (const uint64_t after = intactBoxEnd(in, pos, t.damagedFileSize)) {
                pos = after;
                continue;
            }
            pos += uint64_t(in.u32be(int64_t(pos - 4))) + 5;
        } else if (isFrameStart(w)) {
            const uint64_t frameStart = pos;
            if (soundFrom != 0)
                sound.log(soundFrom, frameStart);
            soundFrom = 0;
            bool endOfImage = false;
            pos = nextImageMarker(in, codedDataStart(in, frameStart, end), end, &endOfImage);
            if (pos < end && !stopFlag) {
                // The frame ends at its end of image, or where the next begins; sooner
                // where the index names sound in between: the damage took its end of
                // image, and the end met is a later picture's whose start it took.
                const uint64_t cut = sound.indexedSoundIn(frameStart + 1, endOfImage ? pos + 2 : pos);
                // Coded data stuffs no run of zero bytes that long: the damage zeroed part of
                // the picture, which would decode as an error. It is left out and counted.
                if (samplewalk::zeroedBytes(in, codedDataStart(in, frameStart, cut), cut) > 0) {
                    t.mp4.picturesLeftOut.emplace_back(frameStart, cut - frameStart);
                } else {
                    writeFrameLine(t.logHandle, LogLineKind::Video, frameStart, cut - frameStart);
                    ++frames;
                }
                if (endOfImage || cut < pos)
                    soundFrom = cut;
                t.reportProgress(static_cast<unsigned long>(std::min<uint64_t>(pos, kMaxRange)));
                if (!endOfImage)
                    pos -= 1;  // the step below lands on the new start again
            }
        }
        ++pos;
    }
    if (soundFrom != 0 && !stopFlag)
        sound.log(soundFrom, end);
    return frames > 0;
}
