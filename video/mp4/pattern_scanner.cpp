// Marker mode of the AVC/AAC scanner: every access unit opens with the same SEI message,
// so its first eight bytes mark the unit boundaries.
#include "video/mp4/avc_scan_support.h"
#include "video/mp4/avc_scanner.h"

namespace {

using namespace avcscan;

class MarkerScan : ScanContext {
public:
    MarkerScan(QVideoRepairThread& t, int lengthSize)
        : ScanContext(t, lengthSize),
          audioStops_(markerAudioStart().withFirstBytes(firstBytes({framing_.marker()[0], 'm'}))),
          bounds_{markerAudioStart(), audioStops_, framing_.marker(), framing_.markerKeySize(), false, false} {}

    bool run() {
        m_.audioFrameOpen = m_.unitTaken = false;
        // The first marker opens the first access unit.
        const uint64_t length = framing_.length(bytes_.at(pos_));
        m_.auStart = pos_;
        pending_ = length + uint64_t(n_);
        pos_ += length + uint64_t(n_);
        runSteps(t_, end_, unitLength_, n_, [this] { return step(); });
        // The last access unit counts when all of it lies in the file.
        if (!stopped() && m_.auStart + pending_ <= end_)
            writeUnit();
        return videoLine_;
    }

private:
    bool isMarker(const uint8_t* b) const { return std::memcmp(b, framing_.marker(), framing_.markerKeySize()) == 0; }

    // Units met after an audio frame without a marker of their own have no start.
    void writeUnit() {
        if (m_.auStart != 0 && pending_ != 0) {
            lines_.compose(LogLineKind::Video, m_.auStart, pending_, true);
            videoLine_ = true;
        }
        pending_ = 0;
    }

    StepEnd step() {
        m_.audioFrameOpen = m_.unitTaken = false;
        unitLength_ = 0;
        const uint8_t* b = bytes_.at(pos_);
        if (isMarker(b)) {
            writeUnit();
            m_.auStart = pos_;
        }
        if (delimiterNalStart()(b, n_)) {
            unitLength_ = framing_.length(b);
            // A length of 0 or one past the data takes the rest of it.
            if (unitLength_ == 0 || pos_ + unitLength_ > end_)
                unitLength_ = end_ - pos_;
            pending_ += unitLength_ + uint64_t(n_);
            m_.unitTaken = true;
            return StepEnd::Advance;
        }
        if (const size_t frame = aacFrameAt(pos_)) {
            endUnitAtSound();
            return takeAacFrames(frame, true, false);
        }
        if (markerAudioStart()(b))
            return audioFrames();
        return searchUnitStart(t_, bytes_, end_, framing_.marker(), framing_.markerKeySize());
    }

    // The sound after an access unit ends it.
    void endUnitAtSound() {
        if (m_.auStart != 0 && m_.auStart < pos_) {
            writeUnit();
            m_.auStart = 0;
        } else if (pending_ >= 1 && pending_ < kPlainRunLimit) {
            writeUnit();
        }
    }

    StepEnd audioFrames() {
        endUnitAtSound();
        m_.audioFrameOpen = true;
        m_.audioFrameStart = pos_;
        m_.audioFrameSize = 1;
        ++pos_;
        return measureAudioFrames(t_, bytes_, end_, bounds_, [&] {
            lines_.compose(LogLineKind::Audio, m_.audioFrameStart, m_.audioFrameSize,
                           m_.audioFrameSize > kDelimiterMinAudio);
        });
    }

    uint64_t pending_ = 0;  // size of the access unit being measured
    const FirstBytes audioStops_;
    const AudioFrameBounds bounds_;
};

}  // namespace

bool ScanAvcAacByPattern(QVideoRepairThread& t) {
    outputWritten = false;  // the rebuild works from the scan log the scanner writes
    if (!t.damagedFile.isOpen())
        return false;
    const int lengthSize = unitLengthSizeIn(t.mp4.videoStsdCopy);
    if (lengthSize == 0)
        return false;  // no decoder reads 3-byte lengths
    return MarkerScan(t, lengthSize).run();
}
