#pragma once
// What the AVC/AAC scanners share: fast positioned byte access over the damaged file,
// the audio-frame start tests, NAL start tests, and the line writer with its progress.
#include "common/iso_box.h"
#include "video/engine/adts.h"
#include "video/engine/video_repair_thread.h"
#include "video/engine/video_limits.h"
#include "common/nal_length.h"
#include "video/mp4/audio_start_tables.h"
#include "video/mp4/sample_tracks.h"
#include "video/mp4/scan_log.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstring>
#include <initializer_list>
#include <vector>

namespace avcscan {

// Limits of the scanners, in one place.
constexpr uint64_t kPlainRunLimit = 500;             // plain mode: a run above this is written
constexpr uint64_t kDelimiterMinAudio = 100;         // delimiter/marker mode: smaller audio frames are not logged
constexpr uint64_t kRecordSize = 16;                 // the "47 50" records

// 00 00 00 15 06 05 11 03 ...: one SEI NAL with one user-data-unregistered message.
constexpr std::array<uint8_t, 25> kSeiMarker = {0x00, 0x00, 0x00, 0x15, 0x06, 0x05, 0x11, 0x03, 0x87,
                                                0xF4, 0x4E, 0xCD, 0x0A, 0x4B, 0xDC, 0xA1, 0x94, 0x3A,
                                                0xC3, 0xD4, 0x9B, 0x17, 0x1F, 0x00, 0x80};
constexpr std::array<uint8_t, 5> kAccessUnitDelimiter = {0x00, 0x00, 0x00, 0x02, 0x09};

// How the file frames its units: a length prefix of 1, 2 or 4 bytes, as its avcC says, and
// the delimiter and the SEI marker framed the same way (the tables above with 4-byte
// lengths). Most files use 4 bytes, whose first byte is 00 for any unit a camera writes;
// with 1 or 2 bytes the first byte can be anything, so only the header byte after the
// length tells a unit start.
class UnitFraming {
public:
    explicit UnitFraming(int lengthSize) : n_(lengthSize == 1 || lengthSize == 2 ? lengthSize : 4) {
        delimiter_[size_t(n_ - 1)] = 0x02;
        delimiter_[size_t(n_)] = 0x09;
        std::memcpy(marker_.data() + n_ - 1, kSeiMarker.data() + 3, kSeiMarker.size() - 3);
    }
    int size() const { return n_; }
    uint32_t length(const uint8_t* p) const { return nallength::at(p, n_); }
    const uint8_t* delimiter() const { return delimiter_.data(); }
    size_t delimiterSize() const { return size_t(n_) + 1; }  // length and NAL header
    size_t delimiterUnitSize() const { return size_t(n_) + 2; }
    const uint8_t* marker() const { return marker_.data(); }
    size_t markerSize() const { return size_t(n_) + kSeiMarker.size() - 4; }
    size_t markerKeySize() const { return size_t(n_) + 4; }  // what tells one access unit's marker

private:
    int n_;
    std::array<uint8_t, 5> delimiter_{};
    std::array<uint8_t, kSeiMarker.size()> marker_{};
};

// The unit length size the video sample description (an stsd box copy) states in its
// avcC: 1, 2 or 4; 4 when it holds none; 0 for the 3 no decoder reads.
int unitLengthSizeIn(const QByteArray& stsd);

// First bytes a scanning loop must stop at; every other byte is passed over in bulk.
using FirstBytes = std::array<bool, 256>;

// Reads through the thread's ByteReader a block at a time so that the per-position tests
// cost a pointer access. Pointers are only used until the next call.
class ScanBytes {
public:
    static constexpr size_t kLookAhead = 32;  // the longest test reads 25 bytes
    explicit ScanBytes(ByteReader& reader) : reader_(reader) {}

    const uint8_t* at(uint64_t pos) {
        if (pos < start_ || pos + kLookAhead >= start_ + len_) {  // leaves at least one byte to skip over
            start_ = pos;
            len_ = kBlock;
            block_ = reader_.window(int64_t(pos), kBlock);
        }
        return block_ + (pos - start_);
    }
    // Bytes away from the scan position (what follows a unit): read through a small
    // second window so that the block the scan walks through stays where it is.
    const uint8_t* peek(uint64_t pos) {
        if (pos >= start_ && pos + kLookAhead < start_ + len_)
            return block_ + (pos - start_);
        if (!far_.isOpen())
            far_.open(reader_.path(), VideoLimits::kProbeWindow);
        return far_.window(int64_t(pos), kLookAhead);
    }
    // n bytes (at most kSpan) away from the scan position, through a window of their own.
    static constexpr size_t kSpan = 8192;
    const uint8_t* span(uint64_t pos, size_t n) {
        if (!span_.isOpen())
            span_.open(reader_.path(), kSpan);
        return span_.window(int64_t(pos), std::min(n, kSpan));
    }
    // n bytes (at most kSpan) at the scan position: from the scan's block where they lie in
    // it, else through the span's window.
    const uint8_t* here(uint64_t pos, size_t n) {
        const uint8_t* b = at(pos);
        return pos + n <= start_ + len_ ? b : span(pos, n);
    }
    uint32_t be32(uint64_t pos) {
        const uint8_t* p = at(pos);
        return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
    }
    // How far a scan standing on a box's type field moves to pass the box, as the common box
    // reader reads its size (a 64-bit one included; damage never leaves the scan standing),
    // through the second window so that the scan's block stays where it is.
    uint64_t boxStep(uint64_t typePos) {
        if (!far_.isOpen())
            far_.open(reader_.path(), VideoLimits::kProbeWindow);
        return boxScanStep(far_, int64_t(typePos));
    }
    // The size field in front of a box type; zero before the start of the file.
    uint32_t sizeBefore(uint64_t typePos) { return typePos >= 4 ? be32(typePos - 4) : 0; }
    bool fourcc(uint64_t pos, const char* cc) { return std::memcmp(at(pos), cc, 4) == 0; }
    // Moves from pos over bytes that start nothing in `stops`, up to limit, a block at a
    // time (polling the stop flag per block); returns how many were passed over.
    // With `headers`, it also stops where the byte `headerAt` on is one of them (a unit
    // whose length prefix may begin with any byte).
    uint64_t skip(uint64_t pos, uint64_t limit, const FirstBytes& stops, const FirstBytes* headers = nullptr,
                  size_t headerAt = 0) {
        uint64_t p = pos;
        while (p < limit && !stopFlag.load(std::memory_order_relaxed)) {
            const uint8_t* b = at(p);
            const uint64_t n = std::min(start_ + len_ - kLookAhead - p, limit - p);
            uint64_t i = 0;
            if (headers) {
                const uint8_t* h = b + headerAt;
                while (i < n && !stops[b[i]] && !(*headers)[h[i]])
                    ++i;
            } else {
                while (i < n && !stops[b[i]])
                    ++i;
            }
            p += i;
            if (i < n)
                break;
        }
        return p - pos;
    }
    // Another reader call (the moov probe) may have moved the window.
    void invalidate() { len_ = 0; }

private:
    static constexpr size_t kBlock = 1 << 18;
    ByteReader& reader_;
    ByteReader far_;
    ByteReader span_;
    const uint8_t* block_ = nullptr;
    uint64_t start_ = 0;
    uint64_t len_ = 0;
};

// One of the audio-frame start tests: a table of three-byte starts, two-byte starts,
// and rules on the first and third byte alone.
class AudioStartTest {
public:
    struct Rule {
        uint8_t b0;
        std::initializer_list<uint8_t> thirds;
    };
    template <size_t N, size_t P>
    AudioStartTest(const std::array<AudioStartTriple, N>& triples, const std::array<AudioStartPair, P>& pairs,
                   std::initializer_list<Rule> rules) {
        for (const AudioStartTriple& e : triples)
            thirds(e.b0, e.b1).set(e.b2);
        for (const AudioStartPair& e : pairs)
            thirds(e.b0, e.b1).set();
        for (const Rule& r : rules)
            for (int b1 = 0; b1 < 256; ++b1)
                for (uint8_t b2 : r.thirds)
                    thirds(r.b0, uint8_t(b1)).set(b2);
    }
    bool operator()(const uint8_t* p) const {
        const uint8_t s = slot_[p[0]];
        return s != 0 && sets_[size_t(s - 1) * 256 + p[1]][p[2]];
    }
    // The first bytes this test can accept, added to `stops`.
    FirstBytes withFirstBytes(FirstBytes stops) const {
        for (int b = 0; b < 256; ++b)
            stops[size_t(b)] = stops[size_t(b)] || slot_[size_t(b)] != 0;
        return stops;
    }

private:
    std::bitset<256>& thirds(uint8_t b0, uint8_t b1) {
        if (slot_[b0] == 0) {
            sets_.resize(sets_.size() + 256);
            slot_[b0] = uint8_t(sets_.size() / 256);
        }
        return sets_[size_t(slot_[b0] - 1) * 256 + b1];
    }
    std::array<uint8_t, 256> slot_{};
    std::vector<std::bitset<256>> sets_;
};

// The NAL header bytes a scanner accepts after a 4-byte length whose first byte is 00, or
// after a shorter length that is not 0.
class NalStartTest {
public:
    NalStartTest(std::initializer_list<uint8_t> headers) {
        for (uint8_t h : headers)
            set_[h] = true;
    }
    bool operator()(const uint8_t* p) const { return p[0] == 0 && set_[p[4]]; }
    bool operator()(const uint8_t* p, int lengthSize) const {
        if (lengthSize == 4)
            return (*this)(p);
        return set_[p[lengthSize]] && (p[0] | p[lengthSize - 1]) != 0;
    }
    const std::array<bool, 256>& headers() const { return set_; }

private:
    std::array<bool, 256> set_{};
};

inline FirstBytes firstBytes(std::initializer_list<uint8_t> bytes) {
    FirstBytes set{};
    for (uint8_t b : bytes)
        set[b] = true;
    return set;
}

const AudioStartTest& delimiterAudioStart();
const AudioStartTest& plainAudioStart();
const AudioStartTest& markerAudioStart();
const NalStartTest& delimiterNalStart();  // also marker mode's set
const NalStartTest& plainNalStart();

// Composes the frame lines of one call: writes them when the log is open and the
// caller's condition holds, and reports the running total of composed sizes.
class FrameLines {
public:
    explicit FrameLines(QVideoRepairThread& t) : t_(t) {}
    void compose(LogLineKind kind, uint64_t offset, uint64_t size, bool write) {
        total_ += size;
        if (write && t_.logHandle.isOpen())
            writeFrameLine(t_.logHandle, kind, offset, size);
        t_.reportProgress(static_cast<unsigned long>(total_));
    }

private:
    QVideoRepairThread& t_;
    uint64_t total_ = 0;
};

// How a step ends: the advance rule moves on, the next step starts where this one
// stopped, or the scan is over.
enum class StepEnd { Advance, Stay, EndScan };

// The advance rule: past the unit a step took, else one byte on.
inline void advanceStep(uint64_t& pos, bool unitTaken, uint64_t unitLength, int lengthSize) {
    if (unitTaken) {
        pos += unitLength + uint64_t(lengthSize);
        scanBudget -= int64_t(unitLength);
    } else {
        pos += 1;
        scanBudget -= 1;
    }
}

// Runs a scan's steps until the data ends, a stop, or a step that ends the scan.
template <typename Step>
void runSteps(QVideoRepairThread& t, uint64_t end, const uint64_t& unitLength, int lengthSize, Step step) {
    while (!stopFlag.load(std::memory_order_relaxed) && t.scanPos < end) {
        const StepEnd how = step();
        if (how == StepEnd::EndScan)
            break;
        if (how == StepEnd::Advance)
            advanceStep(t.scanPos, t.mp4.unitTaken, unitLength, lengthSize);
    }
}

// What ends the audio frames of one mode: the bytes that open an access unit, and
// whether "47 50" records and the position budget count.
struct AudioFrameBounds {
    const AudioStartTest& audio;
    const FirstBytes& stops;     // first bytes of all the tests below
    const uint8_t* unitStart;
    size_t unitStartSize;
    bool records;
    bool budgetBound;
};

// Measures audio frames from t.scanPos (one byte into the first) until an access unit, a
// moov box or a record ends them; each frame met goes to closeFrame. Stay: the next step
// starts where the frames ended. EndScan: the data, the budget or a stop came first and
// the open frame is lost.
template <typename Close>
StepEnd measureAudioFrames(QVideoRepairThread& t, ScanBytes& bytes, uint64_t end, const AudioFrameBounds& bounds,
                           Close closeFrame) {
    Mp4State& m = t.mp4;
    uint64_t& pos = t.scanPos;
    auto budgetLeft = [&] { return !bounds.budgetBound || scanBudget > 0; };
    while (budgetLeft() && !stopFlag.load(std::memory_order_relaxed) && pos <= end) {
        const uint64_t limit = bounds.budgetBound ? std::min(end + 1, pos + uint64_t(scanBudget)) : end + 1;
        const uint64_t passed = bytes.skip(pos, limit, bounds.stops);
        pos += passed;
        m.audioFrameSize += passed;
        scanBudget -= int64_t(passed);
        if (!budgetLeft() || stopFlag.load(std::memory_order_relaxed) || pos > end)
            break;
        const uint8_t* b = bytes.at(pos);
        if (std::memcmp(b, bounds.unitStart, bounds.unitStartSize) == 0) {
            closeFrame();
            return StepEnd::Stay;
        }
        if (std::memcmp(b, "moov", 4) == 0) {
            m.audioFrameSize = m.audioFrameSize >= 4 ? m.audioFrameSize - 4 : 0;  // the box's size field
            closeFrame();
            return StepEnd::Stay;
        }
        if (bounds.records && b[0] == 0x47 && b[1] == 0x50) {
            closeFrame();
            pos += kRecordSize;
            m.recordSkipped = true;
            return StepEnd::Stay;
        }
        if (bounds.audio(b)) {
            closeFrame();
            m.audioFrameStart = pos;
            m.audioFrameSize = 0;
        }
        ++pos;
        ++m.audioFrameSize;
        --scanBudget;
    }
    return StepEnd::EndScan;
}

// Skips what is neither unit nor audio, up to the next access unit start (Stay there).
// EndScan at a moov box that closes the data; Advance when the budget, the data or a stop
// ends the search.
StepEnd searchUnitStart(QVideoRepairThread& t, ScanBytes& bytes, uint64_t end, const uint8_t* unitStart,
                        size_t unitStartSize);

// End of the data: what the calling path left, never past the file itself.
inline uint64_t scanEndOf(QVideoRepairThread& t) {
    return std::min<uint64_t>(t.damagedFileSize, uint64_t(std::max<int64_t>(t.damagedFile.size(), 0)));
}

// What every scan of one call works with; the mode's scanner derives from it.
class ScanContext {
protected:
    ScanContext(QVideoRepairThread& t, int lengthSize);
    static bool stopped() { return stopFlag.load(std::memory_order_relaxed); }

    // The length of the whole AAC frame at pos, read by its own syntax where the sample's
    // sound is AAC the scan can parse; 0 otherwise. ahead: pos lies away from the scan
    // position (what follows a unit), so the scan's block stays where it is.
    size_t aacFrameAt(uint64_t pos, bool ahead = false) {
        if (!aacCuts_ || pos >= end_)
            return 0;
        const size_t n = size_t(std::min<uint64_t>(end_ - pos, ScanBytes::kSpan));
        return aacBlockLength(ahead ? bytes_.span(pos, n) : bytes_.here(pos, n), n, aac_.channels, aac_.sampleRate);
    }
    // The start tables know the first bytes of only some encoders' frames (a stereo frame's
    // third byte changes with its mid/side coding), and a chunk whose first frame they miss
    // is lost: from `frame` (its length, at the scan position) on, the frames whose own
    // syntax reads whole are taken at their length, small ones too, since each is a real
    // frame. Stay where they stop; EndScan when the budget (where it bounds the mode's
    // sound) or a stop came first.
    StepEnd takeAacFrames(size_t frame, bool write, bool budgetBound) {
        while (frame != 0 && (!budgetBound || scanBudget > 0) && !stopped()) {
            m_.audioFrameStart = pos_;
            m_.audioFrameSize = frame;
            pos_ += frame;
            scanBudget -= int64_t(frame);
            lines_.compose(LogLineKind::Audio, m_.audioFrameStart, frame, write);
            frame = aacFrameAt(pos_);
        }
        return frame != 0 ? StepEnd::EndScan : StepEnd::Stay;
    }

    QVideoRepairThread& t_;
    Mp4State& m_;
    ScanBytes bytes_;
    FrameLines lines_;
    uint64_t& pos_;
    const uint64_t end_;
    const UnitFraming framing_;
    const int n_;              // bytes of a unit's length prefix
    uint64_t unitLength_ = 0;  // of the unit the current step took
    bool videoLine_ = false;   // a video line was composed in this call
    const sampletracks::AacConfig aac_;  // the sample's sound, where it is AAC the scan can parse
    const bool aacCuts_;
};

// A moov box met on the way (typePos on its "moov" type field): its size is kept, and the
// damaged file's own moov is probed once per file; the scan position is kept.
void meetMoov(QVideoRepairThread& t, ScanBytes& bytes, uint64_t typePos, bool probe);

}  // namespace avcscan
