#include "video/mp4/avc_scanner.h"
#include "video/engine/video_limits.h"

#include "video/mp4/avc_scan_support.h"
#include "common/iso_step_over.h"
#include "video/mp4/sample_tracks.h"

namespace {

using namespace avcscan;

// A video sample being measured: an access unit (delimiter mode) or a run of NAL units.
struct UnitRun {
    bool started = false;
    uint64_t start = 0;
    uint64_t size = 0;
};

class AvcAacScan : ScanContext {
public:
    AvcAacScan(QVideoRepairThread& t, int lengthSize)
        : ScanContext(t, lengthSize),
          plainStops_(plainAudioStart().withFirstBytes(firstBytes({0x00, 'f', 'w', 'p', 'm', 'u', 0x47}))),
          plainAudioStops_(plainAudioStart().withFirstBytes(firstBytes({0x00, 'm'}))),
          delimiterAudioStops_(delimiterAudioStart().withFirstBytes(firstBytes({framing_.delimiter()[0], 'm', 0x47}))),
          delimiterBounds_{delimiterAudioStart(), delimiterAudioStops_, framing_.delimiter(), framing_.delimiterSize(),
                           true, true} {}

    bool findDelimiterMode() {
        const NalStartTest& nal = delimiterNalStart();
        const uint64_t limit = std::min(VideoLimits::kDelimiterSearchSpan, end_);
        for (uint64_t p = 0; p < limit && !stopped();) {
            const uint8_t* b = bytes_.at(p);
            if (std::memcmp(b, framing_.delimiter(), framing_.delimiterSize()) == 0) {
                if (nal(b + framing_.delimiterUnitSize(), n_))
                    return true;
                p += framing_.delimiterUnitSize() + 1;
            } else {
                ++p;
            }
        }
        return false;
    }

    // Where the marker first starts, or -1.
    int64_t findMarker() {
        const uint64_t limit = std::min(VideoLimits::kMarkerSearchSpan, end_);
        const uint8_t* marker = framing_.marker();
        const size_t last = size_t(n_ - 1);  // the length's last byte, 0x15
        for (uint64_t p = 0; p < limit && !stopped(); ++p) {
            const uint8_t* b = bytes_.at(p);
            if (b[last] == marker[last] && std::memcmp(b, marker, framing_.markerSize()) == 0)
                return int64_t(p);
        }
        return -1;
    }

    void delimiterScan() {
        t_.setStageRange(static_cast<unsigned long>(end_));
        runSteps(t_, end_, unitLength_, n_, [this] { return delimiterStep(); });
        finish();
    }

    void plainScan() {
        t_.setStageRange(static_cast<unsigned long>(end_));
        // Bytes that can start no box, record, unit or audio frame each cost a one-byte step.
        runSteps(t_, end_, unitLength_, n_, [this] {
            // Right after a unit a sound frame may begin with bytes the table lacks; elsewhere
            // only the table's starts are read by the sound's syntax, as bytes inside units
            // that were not taken can read as a frame.
            if (m_.unitTaken && pos_ < end_ && !plainNalStart()(bytes_.at(pos_), n_)) {
                m_.unitTaken = false;
                if (const size_t frame = aacFrameAt(pos_))
                    return plainAacFrames(frame);
            }
            const uint64_t passed = skipPlain(pos_, plainStops_);
            pos_ += passed;
            scanBudget -= int64_t(passed);
            return stopped() || pos_ >= end_ ? StepEnd::EndScan : plainStep();
        });
        finish();
    }

    bool videoLogged() const { return videoLine_; }

private:
    // Passes over what starts nothing in `stops`, nor (with lengths shorter than 4 bytes,
    // which may begin with any byte) a unit.
    uint64_t skipPlain(uint64_t from, const FirstBytes& stops) {
        if (n_ == 4)
            return bytes_.skip(from, end_, stops);
        return bytes_.skip(from, end_, stops, &plainNalStart().headers(), size_t(n_));
    }

    bool isRecord(const uint8_t* b) const { return b[0] == 0x47 && b[1] == 0x50; }

    void writeRun() {
        // A run with no start holds units that followed an audio frame without an access
        // unit of their own: logging it would point at the head of the file.
        if (run_.started && run_.size != 0) {
            lines_.compose(LogLineKind::Video, run_.start, run_.size, true);
            videoLine_ = true;
        }
        run_ = UnitRun{};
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
        unitLength_ = framing_.length(bytes_.at(pos_));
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
        // A delimiter; with 4-byte lengths any unit of 2 bytes stands for one.
        if (unitLength_ == 2 && (n_ == 4 || bytes_.at(pos_)[n_] == 0x09)) {
            writeRun();
            run_ = UnitRun{true, pos_, framing_.delimiterUnitSize()};
            m_.unitTaken = true;
            return StepEnd::Advance;
        }
        if (takeDelimiterUnit())
            return StepEnd::Advance;
        if (const size_t frame = aacFrameAt(pos_))
            return delimiterAacFrames(frame);
        if (delimiterAudioStart()(bytes_.at(pos_)))
            return delimiterAudioFrames();
        return searchUnitStart(t_, bytes_, end_, framing_.delimiter(), framing_.delimiterSize());
    }

    bool takeDelimiterUnit() {
        const uint8_t* b = bytes_.at(pos_);
        if (!delimiterNalStart()(b, n_))
            return false;
        unitLength_ = framing_.length(b);
        // A length of 0 or one past the data takes the rest of it.
        if (unitLength_ == 0 || pos_ + unitLength_ > end_)
            unitLength_ = end_ - pos_;
        run_.size += unitLength_ + uint64_t(n_);
        m_.unitTaken = true;
        return true;
    }

    // The sound after an access unit ends its run.
    void endRunAtSound() {
        if (run_.started && run_.start < pos_)
            writeRun();
        else if (run_.size >= 1 && run_.size < kPlainRunLimit)
            writeRun();
    }

    StepEnd delimiterAudioFrames() {
        endRunAtSound();
        openAudioFrame();
        return measureAudioFrames(t_, bytes_, end_, delimiterBounds_, [&] {
            closeAudioFrame(videoLine_ && m_.audioFrameSize > kDelimiterMinAudio);
        });
    }

    StepEnd delimiterAacFrames(size_t frame) {
        endRunAtSound();
        return takeAacFrames(frame, videoLine_, true);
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
        if (plainNalStart()(b, n_))
            return takePlainUnit();
        if (plainAudioStart()(b)) {
            if (const size_t frame = aacFrameAt(pos_))
                return plainAacFrames(frame);
            return plainAudioFrame();
        }
        return StepEnd::Advance;
    }

    StepEnd plainAacFrames(size_t frame) {
        if (run_.size >= 1)
            writeRun();
        return takeAacFrames(frame, videoLine_, true);
    }

    // A sound frame starts at next, away from the scan position: one the sound's own syntax
    // reads whole, or one the table knows.
    bool soundFrameAhead(uint64_t next) {
        return plainAudioStart()(bytes_.peek(next)) || aacFrameAt(next, true) != 0;
    }

    // A unit is whole when what follows it is another unit or an audio frame, or when it
    // ends exactly at the end of the data or at a moov box.
    bool followedByFrame(uint64_t next) {
        if (n_ != 4)
            return framedUnitFollows(next, 0);
        if (next > end_)
            return false;
        const uint8_t* f = bytes_.peek(next);
        if (plainNalStart()(f) || next == end_ || std::memcmp(f + 4, "moov", 4) == 0)
            return true;
        return soundFrameAhead(next);
    }

    // With shorter lengths, whose first byte can be anything, the header byte alone marks a
    // unit; what follows must show more: a unit that is followed by a frame in turn, or
    // (where the sound is AAC the scan can parse) a whole sound frame.
    bool framedUnitFollows(uint64_t next, int hops) {
        if (next >= end_)
            return next == end_;
        const uint8_t* f = bytes_.peek(next);
        if (std::memcmp(f + 4, "moov", 4) == 0)
            return true;
        if (plainNalStart()(f, n_)) {
            const uint64_t after = next + framing_.length(f) + uint64_t(n_);
            return hops >= 2 || framedUnitFollows(after, hops + 1);
        }
        return aacCuts_ ? aacFrameAt(next, true) != 0 : plainAudioStart()(f);
    }

    StepEnd takePlainUnit() {
        const uint64_t length = framing_.length(bytes_.at(pos_));
        if (length == 0)
            return StepEnd::Advance;
        if (!followedByFrame(pos_ + length + uint64_t(n_)))
            return StepEnd::Advance;
        unitLength_ = length;
        m_.unitTaken = true;
        if (run_.size == 0)
            run_ = UnitRun{true, pos_, 0};
        run_.size += length + uint64_t(n_);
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
        while (pos_ < end_ && !stopped()) {
            const uint64_t passed = skipPlain(pos_, plainAudioStops_);
            pos_ += passed;
            m_.audioFrameSize += passed;
            scanBudget -= int64_t(passed);
            if (pos_ >= end_ || stopped())
                break;
            const uint8_t* b = bytes_.at(pos_);
            if (nal(b, n_)) {
                const uint64_t next = pos_ + framing_.length(b) + uint64_t(n_);
                const bool followed = n_ != 4 ? framedUnitFollows(next, 0)
                                              : next < end_ && (nal(bytes_.peek(next)) || soundFrameAhead(next));
                if (followed) {
                    closeAudioFrame(videoLine_);
                    return StepEnd::Stay;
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

    UnitRun run_;
    const FirstBytes plainStops_;
    const FirstBytes plainAudioStops_;
    const FirstBytes delimiterAudioStops_;
    const AudioFrameBounds delimiterBounds_;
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
    // Units are framed as the description the rebuild writes says: the sample's, or the
    // file's own.
    const int lengthSize = unitLengthSizeIn(m.videoStsdCopy);
    if (lengthSize == 0)
        return false;  // no decoder reads 3-byte lengths
    AvcAacScan scan(t, lengthSize);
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
