#include "video/mp4/frame_scanners.h"
#include "video/engine/video_limits.h"

#include "video/engine/video_repair_thread.h"
#include "video/mp4/mp4_state.h"
#include "video/mp4/sample_tracks.h"
#include "video/mp4/scan_log.h"

#include <algorithm>
#include <utility>

namespace {

constexpr uint32_t kProresIcpf = 0x69637066, kProresMoov = 0x6D6F6F76;
// Size field and "icpf": anything smaller cannot be a frame.
constexpr uint32_t kMinFrame = 8;

class ProResScan {
public:
    explicit ProResScan(QVideoRepairThread& t) : t_(t), in_(t.damagedFile), end_(t.damagedFileSize) {
        const sampletracks::AacConfig aac = sampletracks::cuttableAac(t.mp4.soundStsdCopy);
        if (aac.cutsAsLowComplexity())
            aac_ = {aac.sampleRate, aac.channels};
        pcm_ = t.isTwos || t.isSowt;
    }

    bool run() {
        t_.setStageRange(static_cast<unsigned long>(uint32_t(end_)));
        uint64_t pos = 0;
        while (pos < end_ && !stopFlag && word(pos) != kProresIcpf)
            ++pos;
        while (pos < end_ && !stopFlag) {
            if (word(pos) == kProresIcpf && pos >= 4 && in_.u32be(int64_t(pos - 4)) >= kMinFrame) {
                const uint32_t size = in_.u32be(int64_t(pos - 4));
                // Sound written right behind the last frame, with no zero fill between,
                // runs up to this frame's size field.
                if (soundFrom_ != 0 && pos - 4 > soundFrom_)
                    logPcmRun(soundFrom_, pos - 4 - soundFrom_);
                progress(size);
                writeFrameLine(t_.logHandle, LogLineKind::Video, pos - 4, size);
                ++frames_;
                soundFrom_ = pos - 4 + size;
                pos += size;  // the next frame's "icpf" when frames are contiguous
            } else if (word(pos) == kProresMoov) {
                soundFrom_ = 0;
                // A moov in front of the media data is stepped over; one cut by the end
                // of the file is the end of the frames.
                pos = intactBoxEnd(in_, pos, end_);
                if (pos == 0)
                    break;
            } else if (isZeroFill(pos)) {
                soundFrom_ = 0;  // the run after the fill is logged by the fill's walk
                pos = zeroFill(pos);
            } else {
                ++pos;
            }
        }
        return frames_ > 0;
    }

private:
    uint32_t word(uint64_t pos) { return in_.u32be(int64_t(pos)); }
    bool isZeroFill(uint64_t pos) { return pos + 8 <= end_ && in_.u64be(int64_t(pos)) == 0; }

    void progress(uint64_t bytes) {
        progressSum_ += uint32_t(bytes);
        t_.reportProgress(progressSum_);
    }

    // Zero bytes from pos on, counted to the end of the file if need be (not just one
    // window: long fill between frames is common).
    uint64_t countZeros(uint64_t pos) {
        uint64_t n = 0;
        while (pos + n < end_ && !stopFlag) {
            const uint64_t len = std::min(VideoLimits::kProresZeroSearch, end_ - (pos + n));
            const uint8_t* p = in_.window(int64_t(pos + n), size_t(len));
            const uint64_t run = uint64_t(std::find_if(p, p + len, [](uint8_t b) { return b != 0; }) - p);
            n += run;
            if (run < len)
                break;
        }
        return n;
    }

    // Zero fill after a frame: the next frame, or a PCM run, follows it. Returns where
    // the main loop goes on.
    uint64_t zeroFill(uint64_t p) {
        const uint64_t n = countZeros(p);
        // Rounded down so that leading zero bytes of the next size field stay with it.
        const uint64_t s = p + n - n % 4;
        if (s >= end_)
            return end_;
        if (word(s + 4) == kProresIcpf)
            return s + 4;
        return pcmRun(s);
    }

    // A PCM run from s up to the next frame's size field, the next zero fill or a moov.
    uint64_t pcmRun(uint64_t s) {
        uint64_t length = 0;
        uint64_t pos = s;
        while (pos <= end_ && !stopFlag) {
            const uint32_t w = word(pos);
            if (w == kProresIcpf || w == kProresMoov) {
                // The run ends at the size field in front of the frame (or the moov).
                if (length > 4)
                    logPcmRun(s, length - 4);
                return pos;
            }
            if (isZeroFill(pos)) {
                // Logged now, in file order: left for later, the line would follow the next
                // frame's or be lost when that frame ends the file.
                logPcmRun(s, (length + 7) / 8 * 8);
                return pos + countZeros(pos) + 1;
            }
            ++length;
            ++pos;
        }
        return pos;  // open at the end of the file or on stop: not written
    }

    // The sound between two frames. A line is one sample of the rebuilt track: PCM runs
    // are counted in sample frames by their block size, AAC is logged a frame a line, as
    // long as its own syntax says, so that each is timed as the frame it is. Sound of any
    // other codec has no length the program can tell and is not logged.
    void logPcmRun(uint64_t start, uint64_t length) {
        progress(length);
        // Sound before the first frame has no frame to belong to.
        if (frames_ == 0)
            return;
        if (aac_.second > 0)
            logAacFrames(t_, in_, start, start + length, aac_);
        else if (pcm_)
            writeFrameLine(t_.logHandle, LogLineKind::Audio, start, length);
    }

    QVideoRepairThread& t_;
    ByteReader& in_;
    const uint64_t end_;
    uint32_t progressSum_ = 0;
    int frames_ = 0;
    uint64_t soundFrom_ = 0;  // where the last frame ended; 0: no sound run open
    std::pair<int, int> aac_{0, 0};  // the AAC sound's rate and channels; none: not AAC
    bool pcm_ = false;
};

}  // namespace

bool ScanProResFrames(QVideoRepairThread& t) {
    outputWritten = false;
    return ProResScan(t).run();
}
