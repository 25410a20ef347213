// Marker mode of the AVC/AAC scanner: every access unit opens with the same SEI message,
// so its first eight bytes mark the unit boundaries.
#include "video/mp4/avc_scan_support.h"
#include "video/mp4/avc_scanner.h"

namespace {

using namespace avcscan;

enum class StepEnd { Advance, Stay, EndScan };

class MarkerScan {
public:
    explicit MarkerScan(QVideoRepairThread& t)
        : t_(t), m_(t.mp4), bytes_(t.damagedFile), lines_(t), pos_(t.scanPos), end_(scanEndOf(t)) {}

    bool run() {
        m_.audioFrameOpen = m_.unitTaken = false;
        // The first marker opens the first access unit.
        const uint64_t length = bytes_.be32(pos_);
        m_.auStart = pos_;
        pending_ = length + 4;
        pos_ += length + 4;
        while (!stopped() && pos_ < end_) {
            const StepEnd how = step();
            if (how == StepEnd::EndScan)
                break;
            if (how == StepEnd::Advance)
                advance();
        }
        // The last access unit counts when all of it lies in the file.
        if (!stopped() && m_.auStart + pending_ <= end_)
            writeUnit();
        return videoLine_;
    }

private:
    static bool stopped() { return stopFlag.load(std::memory_order_relaxed); }
    static bool isMarker(const uint8_t* b) { return std::memcmp(b, kSeiMarker.data(), 8) == 0; }

    void advance() {
        if (m_.unitTaken) {
            pos_ += unitLength_ + 4;
            scanBudget -= int64_t(unitLength_);
        } else {
            pos_ += 1;
            scanBudget -= 1;
        }
    }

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
        if (delimiterNalStart()(b)) {
            unitLength_ = bytes_.be32(pos_);
            // A length of 0 or one past the data takes the rest of it.
            if (unitLength_ == 0 || pos_ + unitLength_ > end_)
                unitLength_ = end_ - pos_;
            pending_ += unitLength_ + 4;
            m_.unitTaken = true;
            return StepEnd::Advance;
        }
        if (markerAudioStart()(b))
            return audioFrames();
        return search();
    }

    StepEnd audioFrames() {
        if (m_.auStart != 0 && m_.auStart < pos_) {
            writeUnit();
            m_.auStart = 0;
        } else if (pending_ >= 1 && pending_ < kPlainRunLimit) {
            writeUnit();
        }
        const AudioStartTest& audio = markerAudioStart();
        m_.audioFrameOpen = true;
        m_.audioFrameStart = pos_;
        m_.audioFrameSize = 1;
        ++pos_;
        auto close = [&] {
            lines_.compose(LogLineKind::Audio, m_.audioFrameStart, m_.audioFrameSize,
                           m_.audioFrameSize > kDelimiterMinAudio);
        };
        static const FirstBytes stops = audio.withFirstBytes(firstBytes({0x00, 'm'}));
        while (!stopped() && pos_ <= end_) {
            const uint64_t passed = bytes_.skip(pos_, end_ + 1, stops);
            pos_ += passed;
            m_.audioFrameSize += passed;
            scanBudget -= int64_t(passed);
            if (stopped() || pos_ > end_)
                break;
            const uint8_t* b = bytes_.at(pos_);
            if (isMarker(b)) {
                close();
                return StepEnd::Stay;
            }
            if (std::memcmp(b, "moov", 4) == 0) {
                m_.audioFrameSize = m_.audioFrameSize >= 4 ? m_.audioFrameSize - 4 : 0;
                close();
                return StepEnd::Stay;
            }
            if (audio(b)) {
                close();
                m_.audioFrameStart = pos_;
                m_.audioFrameSize = 0;
            }
            ++pos_;
            ++m_.audioFrameSize;
            --scanBudget;
        }
        return StepEnd::EndScan;
    }

    // Skips what is neither unit nor audio, up to the next marker.
    StepEnd search() {
        static const FirstBytes stops = firstBytes({0x00, 'm'});
        while (scanBudget > 0 && !stopped() && pos_ < end_) {
            const uint64_t passed = bytes_.skip(pos_, std::min(end_, pos_ + uint64_t(scanBudget)), stops);
            pos_ += passed;
            scanBudget -= int64_t(passed);
            if (scanBudget <= 0 || stopped() || pos_ >= end_)
                break;
            const uint8_t* b = bytes_.at(pos_);
            if (isMarker(b))
                return StepEnd::Stay;
            if (b[0] == 'm' && std::memcmp(b, "moov", 4) == 0 && bytes_.fourcc(pos_ + 8, "mvhd")) {
                meetMoov(t_, bytes_, pos_, true);
                if (pos_ + t_.moovSize == end_ + 4)
                    return StepEnd::EndScan;
            }
            ++pos_;
            --scanBudget;
        }
        return StepEnd::Advance;
    }

    QVideoRepairThread& t_;
    Mp4State& m_;
    ScanBytes bytes_;
    FrameLines lines_;
    uint64_t& pos_;
    const uint64_t end_;
    uint64_t pending_ = 0;
    uint64_t unitLength_ = 0;
    bool videoLine_ = false;
};

}  // namespace

bool ScanAvcAacByPattern(QVideoRepairThread& t) {
    outputWritten = false;  // the rebuild works from the scan log now
    if (!t.damagedFile.isOpen())
        return false;
    return MarkerScan(t).run();
}
