#include "video/mp4/avc_scanner.h"
#include "video/engine/video_limits.h"

#include "video/mp4/avc_scan_support.h"
#include "common/iso_step_over.h"

namespace {

using namespace avcscan;

// A video sample being measured: an access unit (delimiter mode) or a run of NAL units.
struct Run {
    bool started = false;
    uint64_t start = 0;
    uint64_t size = 0;
};

class AvcAacScan : ScanContext {
public:
    explicit AvcAacScan(QVideoRepairThread& t) : ScanContext(t) {}

    bool findDelimiterMode() {
        const NalStartTest& nal = delimiterNalStart();
        const uint64_t limit = std::min(VideoLimits::kDelimiterSearchSpan, end_);
        for (uint64_t p = 0; p < limit && !stopped();) {
            const uint8_t* b = bytes_.at(p);
            if (std::memcmp(b, kAccessUnitDelimiter.data(), kAccessUnitDelimiter.size()) == 0) {
                if (nal(b + 6))
                    return true;
                p += 7;
            } else {
                ++p;
            }
        }
        return false;
    }

    // Where the marker first starts, or -1.
    int64_t findMarker() {
        const uint64_t limit = std::min(VideoLimits::kMarkerSearchSpan, end_);
        for (uint64_t p = 0; p < limit && !stopped(); ++p) {
            const uint8_t* b = bytes_.at(p);
            if (b[3] == kSeiMarker[3] && std::memcmp(b, kSeiMarker.data(), kSeiMarker.size()) == 0)
                return int64_t(p);
        }
        return -1;
    }

    void delimiterScan() {
        t_.setStageRange(static_cast<unsigned long>(end_));
        runSteps(t_, end_, unitLength_, [this] { return delimiterStep(); });
        finish();
    }

    void plainScan() {
        t_.setStageRange(static_cast<unsigned long>(end_));
        // Bytes that can start no box, record, unit or audio frame each cost a one-byte step.
        static const FirstBytes stops =
            plainAudioStart().withFirstBytes(firstBytes({0x00, 'f', 'w', 'p', 'm', 'u', 0x47}));
        runSteps(t_, end_, unitLength_, [this] {
            const uint64_t passed = bytes_.skip(pos_, end_, stops);
            pos_ += passed;
            scanBudget -= int64_t(passed);
            return stopped() || pos_ >= end_ ? StepEnd::EndScan : plainStep();
        });
        finish();
    }

    bool videoLogged() const { return videoLine_; }

private:
    bool isRecord(const uint8_t* b) const { return b[0] == 0x47 && b[1] == 0x50; }

    void writeRun() {
        // A run with no start holds units that followed an audio frame without an access
        // unit of their own: logging it would point at the head of the file.
        if (run_.started && run_.size != 0) {
            lines_.compose(LogLineKind::Video, run_.start, run_.size, true);
            videoLine_ = true;
        }
        run_ = Run{};
    }

    // At the end of the data the last sample still counts when all of it lies in the file.
    void finish() {
        if (!stopped() && run_.started && run_.size != 0 && run_.start + run_.size <= end_)
            writeRun();
    }

    void openAudioFrame() {
        m_.audioFrameOpen = true;
        m_.audioFrameStart = pos_;
        m_.audioFrameSize = 1;
        ++pos_;
    }
    void closeAudioFrame(bool write) {
        lines_.compose(LogLineKind::Audio, m_.audioFrameStart, m_.audioFrameSize, write);
    }
    // The box's size field in front of a moov type is not audio.
    void dropMoovSizeField() { m_.audioFrameSize = m_.audioFrameSize >= 4 ? m_.audioFrameSize - 4 : 0; }

    // True when the moov box at typePos closes the data.
    bool moovEndsData(uint64_t typePos) const { return typePos + t_.moovSize == end_ + 4; }

    StepEnd delimiterStep() {
        m_.audioFrameOpen = m_.unitTaken = m_.recordSkipped = false;
        unitLength_ = bytes_.be32(pos_);
        if (bytes_.fourcc(pos_, "moov") && bytes_.fourcc(pos_ + 8, "mvhd")) {
            meetMoov(t_, bytes_, pos_, true);
            if (moovEndsData(pos_))
                return StepEnd::EndScan;
        }
        if (isRecord(bytes_.at(pos_))) {
            // A record is never part of a sample; only a unit right after it is taken.
            pos_ += kRecordSize;
            m_.recordSkipped = true;
            return takeDelimiterUnit() ? StepEnd::Advance : StepEnd::Stay;
        }
        if (unitLength_ == 2) {
            writeRun();
            run_ = Run{true, pos_, 6};
            m_.unitTaken = true;
            return StepEnd::Advance;
        }
        if (takeDelimiterUnit())
            return StepEnd::Advance;
        if (delimiterAudioStart()(bytes_.at(pos_)))
            return delimiterAudioFrames();
        return searchUnitStart(t_, bytes_, end_, kAccessUnitDelimiter.data(), kAccessUnitDelimiter.size());
    }

    bool takeDelimiterUnit() {
        if (!delimiterNalStart()(bytes_.at(pos_)))
            return false;
        unitLength_ = bytes_.be32(pos_);
        // A length of 0 or one past the data takes the rest of it.
        if (unitLength_ == 0 || pos_ + unitLength_ > end_)
            unitLength_ = end_ - pos_;
        run_.size += unitLength_ + 4;
        m_.unitTaken = true;
        return true;
    }

    StepEnd delimiterAudioFrames() {
        if (run_.started && run_.start < pos_)
            writeRun();
        else if (run_.size >= 1 && run_.size < kPlainRunLimit)
            writeRun();
        openAudioFrame();
        static const FirstBytes stops = delimiterAudioStart().withFirstBytes(firstBytes({0x00, 'm', 0x47}));
        static const AudioFrameBounds bounds{delimiterAudioStart(), stops, kAccessUnitDelimiter.data(),
                                             kAccessUnitDelimiter.size(), true, true};
        return measureAudioFrames(t_, bytes_, end_, bounds, [&] {
            closeAudioFrame(videoLine_ && m_.audioFrameSize > kDelimiterMinAudio);
        });
    }

    StepEnd plainStep() {
        m_.audioFrameOpen = m_.unitTaken = m_.recordSkipped = false;
        const uint8_t* b = bytes_.at(pos_);
        static const FirstBytes boxStarts = firstBytes({'f', 'w', 'p', 'm', 'u'});
        if (boxStarts[b[0]]) {
            if (isBoxTypeIn(kAvcScanSteppedOver, b)) {
                pos_ += bytes_.boxStep(pos_) - 4;  // onto the box's end
                return StepEnd::Advance;
            }
            if (std::memcmp(b, "mdat", 4) == 0)
                return StepEnd::Advance;
            if (std::memcmp(b, "moov", 4) == 0 || std::memcmp(b, "mvhd", 4) == 0) {
                meetMoov(t_, bytes_, pos_, bytes_.fourcc(pos_ + 8, "mvhd"));
                pos_ += uint32_t(t_.moovSize - 4);
                return StepEnd::Advance;
            }
        }
        if (isRecord(b)) {
            pos_ += kRecordSize;
            m_.recordSkipped = true;
            return StepEnd::Stay;
        }
        if (plainNalStart()(b))
            return takePlainUnit();
        if (plainAudioStart()(b))
            return plainAudioFrame();
        return StepEnd::Advance;
    }

    // A unit is whole when what follows it is another unit or an audio frame, or when it
    // ends exactly at the end of the data or at a moov box.
    bool followedByFrame(uint64_t next) {
        if (next > end_)
            return false;
        const uint8_t* f = bytes_.peek(next);
        if (plainNalStart()(f) || plainAudioStart()(f))
            return true;
        return next == end_ || std::memcmp(f + 4, "moov", 4) == 0;
    }

    StepEnd takePlainUnit() {
        const uint64_t length = bytes_.be32(pos_);
        if (length == 0)
            return StepEnd::Advance;
        if (!followedByFrame(pos_ + length + 4))
            return StepEnd::Advance;
        unitLength_ = length;
        m_.unitTaken = true;
        if (run_.size == 0)
            run_ = Run{true, pos_, 0};
        run_.size += length + 4;
        if (run_.size > kPlainRunLimit)
            writeRun();
        return StepEnd::Advance;
    }

    StepEnd plainAudioFrame() {
        if (run_.size >= 1)
            writeRun();
        const NalStartTest& nal = plainNalStart();
        const AudioStartTest& audio = plainAudioStart();
        openAudioFrame();
        static const FirstBytes stops = audio.withFirstBytes(firstBytes({0x00, 'm'}));
        while (pos_ < end_ && !stopped()) {
            const uint64_t passed = bytes_.skip(pos_, end_, stops);
            pos_ += passed;
            m_.audioFrameSize += passed;
            scanBudget -= int64_t(passed);
            if (pos_ >= end_ || stopped())
                break;
            const uint8_t* b = bytes_.at(pos_);
            if (nal(b)) {
                const uint64_t next = pos_ + bytes_.be32(pos_) + 4;
                if (next < end_) {
                    const uint8_t* f = bytes_.peek(next);
                    if (nal(f) || audio(f)) {
                        closeAudioFrame(videoLine_);
                        return StepEnd::Stay;
                    }
                }
            } else if (audio(b)) {
                closeAudioFrame(videoLine_);
                return StepEnd::Stay;
            } else if (b[0] == 'm' && std::memcmp(b, "moov", 4) == 0) {
                dropMoovSizeField();
                closeAudioFrame(videoLine_);
                pos_ -= 4;
                return StepEnd::EndScan;
            }
            ++pos_;
            ++m_.audioFrameSize;
            --scanBudget;
        }
        return StepEnd::EndScan;
    }

    Run run_;
};

}  // namespace

bool ScanMdatSamples(QVideoRepairThread& t, const QString& damagedPath) {
    outputWritten = false;  // the rebuild works from the scan log the scanner writes
    if (!t.damagedFile.isOpen() || t.damagedFile.path() != damagedPath) {
        if (!t.damagedFile.open(damagedPath))
            return false;
        t.damagedFileSize = uint64_t(t.damagedFile.size());
    }
    Mp4State& m = t.mp4;
    m.delimiterMode = false;
    m.audioFrameSize = 0;
    t.scanPos = 0;
    AvcAacScan scan(t);
    if (scan.findDelimiterMode()) {
        m.delimiterMode = true;
        scan.delimiterScan();
        return scan.videoLogged();
    }
    m.soundPhase = false;
    const int64_t marker = scan.findMarker();
    if (marker >= 0) {
        t.scanPos = uint64_t(marker);
        return ScanAvcAacByPattern(t);
    }
    t.scanPos = 0;
    scan.plainScan();
    return scan.videoLogged();
}
