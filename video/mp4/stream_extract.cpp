// Cuts the damaged media data into raw streams: video units go, with their length
// prefixes and a count of where each picture begins, into the raw video file's own mdat
// (behind start codes when the sample gave no codec description to carry over), AAC frames
// into that mdat beside the pictures, or behind ADTS headers into "audio.aac" when the raw
// video file is no container; then the media tool checks the container, or muxes both.
//
// A video unit is recognised by what the codec guarantees, not by its first bytes alone
// (those hold slice-header fields that change along a long GOP): a 4-byte length that
// stays inside the data, a NAL header that obeys the codec's rules and names a kind of
// unit the sample's stream uses, and a length that leads to the next unit, to a sound
// frame, to a box or to the end of the data. The first bytes learnt from the sample are
// one more signal. Units follow one another by their lengths; what lies between two runs
// of units is sound: a frame begins where the sample's frame starts recur or right behind
// the frame before it, and is as long as its AAC syntax says (never two frames in one);
// bytes no frame claims are dropped and counted. Inside an mdat's payload no box can
// stand, so a box name there (encoders' settings text holds "skip") is never stepped over.
//
// Pictures before the first key picture cannot be decoded, so they are left out, and
// with them the sound that belongs to them. A unit or frame that the end of a cut file
// truncates is left out too; one that ends with the data is written.
//
// Every probe goes through one cached view of the reader, so the byte-wise parts of the
// scan cost a memory access; a large unit the view does not hold is copied inside the
// system where it can be, else block-wise.
#include "common/byte_reader.h"
#include "common/nal_length.h"
#include "video/engine/video_limits.h"
#include "common/iso_box.h"
#include "common/copy_range.h"
#include "common/iso_step_over.h"
#include "common/output_file.h"
#include "video/engine/adts.h"
#include "video/engine/media_tool.h"
#include "video/mp4/lost_tail.h"
#include "video/mp4/zeroed_head.h"
#include "video/mp4/sample_walk.h"
#include "video/mp4/sound_frames.h"
#include "video/mp4/sound_presence.h"
#include "video/mp4/stream_path.h"
#include "video/mp4/video_sample_file.h"
#include "video/engine/video_repair_thread.h"

#include <QDebug>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <bitset>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <vector>

namespace {

uint32_t readBe32(const uint8_t* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }

static_assert(VideoLimits::kStreamView <= ByteReader::kDefaultWindow);
constexpr int64_t kTelemetryRecord = 16;
// Unrecognised bytes ahead of the first key picture beyond this mean the start of the
// recording is lost: its sound would play against the wrong pictures.
constexpr int64_t kLostStart = 4096;
// Gaps between the pictures that hold sound frames: enough to say the recording has sound.
constexpr uint64_t kSoundGaps = 2;
using losttail::kTrackEndSeconds;

// A learnt signature list ("VideoUNIQUEfile.txt", "AudioUNIQUEfile.txt"): whether the
// bytes at a position begin like one of its records. A hashed bitmap of the records'
// first three bytes answers most misses without a search.
class SignatureTable {
public:
    void load(const QString& path, int recordSize) {
        ByteReader in;
        if (!QFileInfo(path).isFile() || !in.open(path, samplewalk::windowFor(path)))
            return;
        const size_t count = static_cast<size_t>(in.size() / recordSize);
        const std::vector<uint8_t> records = in.bytesAt(0, count * static_cast<size_t>(recordSize));
        bits_.assign(kBitmapBits / 64, 0);
        for (size_t k = 0; k < count; ++k) {
            const uint8_t* r = &records[k * static_cast<size_t>(recordSize)];
            const uint32_t key = keyOf(r);
            keys_.push_back(key);
            bits_[slotOf(key) >> 6] |= uint64_t(1) << (slotOf(key) & 63);
        }
        std::sort(keys_.begin(), keys_.end());
        keys_.erase(std::unique(keys_.begin(), keys_.end()), keys_.end());
    }
    bool empty() const { return keys_.empty(); }
    // Whether some record's first three bytes are those at b.
    bool holds(const uint8_t* b) const {
        if (keys_.empty())
            return false;
        const uint32_t key = keyOf(b);
        if (!(bits_[slotOf(key) >> 6] >> (slotOf(key) & 63) & 1))
            return false;
        return std::binary_search(keys_.begin(), keys_.end(), key);
    }

private:
    static constexpr uint32_t kBitmapBits = 1u << 20;
    static uint32_t keyOf(const uint8_t* b) { return uint32_t(b[0]) << 16 | uint32_t(b[1]) << 8 | b[2]; }
    static uint32_t slotOf(uint32_t key) { return (key * 2654435761u) >> 12; }
    std::vector<uint32_t> keys_;
    std::vector<uint64_t> bits_;
};

// What a NAL unit of the codec may look like.
class UnitRules {
public:
    UnitRules(bool hevc, const StreamPathState& learnt) : hevc_(hevc) {
        // The kinds every stream of the codec may carry: slices, key pictures, parameter
        // sets, SEI and delimiters; the sample adds what else its stream uses.
        const std::vector<int> core = hevc ? std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 16, 17, 18, 19, 20, 21,
                                                              32, 33, 34, 35, 39, 40}
                                           : std::vector<int>{1, 5, 6, 7, 8, 9};
        for (int type : core)
            types_[static_cast<size_t>(type)] = true;
        for (size_t type = 0; type < learnt.unitTypes.size(); ++type) {
            types_[type] = types_[type] || learnt.unitTypes[type];
            firstTypes_[type] = learnt.firstUnitTypes[type];
            firstTypesKnown_ = firstTypesKnown_ || learnt.firstUnitTypes[type];
        }
        // HEVC leading pictures (RADL, RASL) begin frames as trailing ones do; a short
        // sample may hold no open-GOP key picture that has them.
        if (hevc && (firstTypes_[0] || firstTypes_[1]))
            for (size_t type = 6; type <= 9; ++type)
                firstTypes_[type] = true;
        ppsIds_ = learnt.pictureParameterSetIds;
        largestLearnt_ = learnt.largestUnit;
        // Units of the damaged file may be larger than the sample's (busier pictures), but
        // a length far beyond them is not a unit.
        maxLength_ = std::clamp<uint32_t>(learnt.largestUnit * 8, 4u << 20, 0xFFFFFF);
    }
    int minLength() const { return hevc_ ? 3 : 2; }
    uint32_t maxLength() const { return maxLength_; }
    int type(const uint8_t* h) const { return hevc_ ? (h[0] >> 1) & 0x3F : h[0] & 0x1F; }

    // The NAL header at h: forbidden bit clear, a known kind; H.264: nal_ref_idc as the
    // kind demands; HEVC: base layer, temporal id at least 1.
    bool headerOk(const uint8_t* h) const {
        if (h[0] & 0x80)
            return false;
        if (hevc_) {
            if ((h[0] & 0x01) || (h[1] >> 3) != 0 || (h[1] & 0x07) == 0)
                return false;
            return types_[static_cast<size_t>(type(h))];
        }
        const int t = type(h);
        if (!types_[static_cast<size_t>(t)])
            return false;
        const int refIdc = h[0] >> 5;
        if (t == 5 || t == 7 || t == 8)
            return refIdc != 0;
        if (t == 6 || (t >= 9 && t <= 12))
            return refIdc == 0;
        return true;
    }
    // Parameter sets are small and delimiters and end markers hold a byte or two: a
    // sound chunk whose first bytes read like such a header and whose "length" happens to
    // lead to the next picture is no unit.
    bool lengthFits(const uint8_t* h, uint32_t length) const {
        const int t = type(h);
        if (isParameterSet(t))
            return length <= VideoLimits::kLargestParameterSet;
        if (hevc_ ? t >= 35 && t <= 37 : t >= 9 && t <= 11)
            return length <= 8;
        return true;
    }
    // A kind of unit the sample's frames begin with (a chunk begins with a frame); any
    // kind when the sample showed none.
    bool canBeginFrame(int t) const {
        return !firstTypesKnown_ || firstTypes_[static_cast<size_t>(t)] || isIntraRandomAccess(t) ||
               isParameterSet(t) || t == (hevc_ ? 35 : 9);
    }
    uint32_t largestLearnt() const { return largestLearnt_; }
    bool isParameterSet(int t) const { return hevc_ ? t >= 32 && t <= 34 : t == 7 || t == 8; }
    bool isSlice(int t) const { return hevc_ ? t <= 21 : t == 1 || t == 5; }
    bool isIntraRandomAccess(int t) const { return hevc_ ? t >= 16 && t <= 21 : t == 5; }
    // HEVC: a key picture (CRA, BLA with leading pictures) whose RASL pictures a decoder
    // starting there cannot decode; a RASL picture.
    bool hasSkippedLeading(int t) const { return hevc_ && (t == 16 || t == 21); }
    bool isSkippedLeading(int t) const { return hevc_ && (t == 8 || t == 9); }
    // A slice that begins its picture (H.264: first_mb_in_slice is 0; HEVC:
    // first_slice_segment_in_pic_flag), from the first byte after the NAL header.
    bool beginsPicture(const uint8_t* unit) const { return (unit[hevc_ ? 2 : 1] & 0x80) != 0; }

    // The start of a slice header that the codec allows (H.264: first_mb_in_slice,
    // slice_type 0..9, an I slice in an IDR unit, pic_parameter_set_id below 256; HEVC:
    // slice_pic_parameter_set_id below 64).
    bool sliceHeaderPlausible(const uint8_t* unit, size_t available) const {
        BitReader bits(unit + (hevc_ ? 2 : 1), available - (hevc_ ? 2 : 1));
        const int t = type(unit);
        if (hevc_) {
            bits.skip(1);  // first_slice_segment_in_pic_flag
            if (isIntraRandomAccess(t))
                bits.skip(1);  // no_output_of_prior_pics_flag
            const uint32_t pps = bits.ue();
            return bits.ok() && pps < 64 && knownPps(pps);
        }
        bits.ue();  // first_mb_in_slice
        const uint32_t sliceType = bits.ue();
        const uint32_t pps = bits.ue();
        if (!bits.ok() || sliceType > 9 || pps > 255 || !knownPps(pps))
            return false;
        return t != 5 || sliceType % 5 == 2 || sliceType % 5 == 4;
    }
    // A picture a decoder can start at: an IDR/IRAP unit, or an H.264 I slice.
    bool isKeyPicture(const uint8_t* unit, size_t available) const {
        const int t = type(unit);
        if (isIntraRandomAccess(t))
            return true;
        if (hevc_ || t != 1)
            return false;
        BitReader bits(unit + 1, available - 1);
        bits.ue();
        const uint32_t sliceType = bits.ue();
        return bits.ok() && (sliceType % 5 == 2 || sliceType % 5 == 4);
    }

private:
    // Exp-Golomb fields at the start of a slice header.
    class BitReader {
    public:
        BitReader(const uint8_t* b, size_t n) : b_(b), bits_(n * 8) {}
        bool ok() const { return ok_; }
        void skip(size_t n) { pos_ += n; ok_ = ok_ && pos_ <= bits_; }
        uint32_t ue() {
            int zeros = 0;
            while (ok_ && bit() == 0)
                if (++zeros > 31)
                    ok_ = false;
            uint32_t v = 0;
            for (int i = 0; i < zeros && ok_; ++i)
                v = v << 1 | bit();
            return ok_ ? (uint32_t(1) << zeros) - 1 + v : 0;
        }

    private:
        uint32_t bit() {
            if (pos_ >= bits_) {
                ok_ = false;
                return 1;
            }
            const uint32_t v = b_[pos_ >> 3] >> (7 - (pos_ & 7)) & 1;
            ++pos_;
            return v;
        }
        const uint8_t* b_;
        size_t bits_;
        size_t pos_ = 0;
        bool ok_ = true;
    };

    bool knownPps(uint32_t id) const { return ppsIds_.none() || (id < ppsIds_.size() && ppsIds_.test(id)); }

    bool hevc_;
    std::array<bool, 64> types_{};
    std::array<bool, 64> firstTypes_{};
    bool firstTypesKnown_ = false;
    std::bitset<256> ppsIds_;
    uint32_t largestLearnt_ = 0;
    uint32_t maxLength_;
};

// complete: the data is known to end where it does (the box's end lies inside the file),
// so what reaches the end is whole.
using losttail::MediaData;
using losttail::locateMediaData;

bool stopAsked() { return stopFlag.load(); }

class Segmenter {
public:
    Segmenter(QVideoRepairThread& t, ByteReader& in, OutputFile* video, bool hevc, bool audio)
        : t_(t), in_(in), video_(video), audio_(audio), hevc_(hevc), rules_(hevc, t.stream), data_(locateMediaData(in)),
          end_(data_.end) {}

    SignatureTable videoTable;
    SignatureTable audioTable;
    VideoSampleFile pictures;  // where each picture begins, when the raw video file is a container
    uint64_t audioBytesWritten = 0;
    bool stopped = false;
    // The recording's start was lost: its first sound frame is no longer the encoder's delay.
    bool startLost() const { return startLost_; }
    // Leading pictures of the first key picture that were left out.
    uint32_t leadingLeftOut() const { return leadingLeftOut_; }
    // How coarsely the recording lays its streams out: the most pictures one run of units
    // held and the most sound frames one gap between runs held.
    uint64_t mostPicturesInARun() const { return mostPicturesInARun_; }
    uint64_t mostFramesInAGap() const { return mostFramesInAGap_; }
    // Without a sound track in the sample: the gaps between the pictures found to hold
    // sound frames (counted up to kSoundGaps).
    uint64_t gapsOfSound() const { return gapsOfSound_; }
    // The media data is known to end where it does: no cut went through it.
    bool dataComplete() const { return data_.complete; }
    int64_t dataBytes() const { return end_ - data_.start; }
    // The bytes of media data its box names past the end of the file: what a cut took.
    int64_t bytesPastTheEnd() const { return data_.bytesPastTheEnd(); }

    void run() {
        if (container_)
            copier_ = std::make_unique<SpanCopier>(in_.path(), *video_, stopAsked);
        t_.setStageRange(static_cast<unsigned long>(end_));
        int64_t p = data_.start;
        int64_t gap = p;  // where the bytes since the last run of units begin
        // Where the next sound frame of a chain begins: the frames behind a run of units
        // follow one another by their own lengths, and no unit begins inside one (a length
        // read from a frame's bytes could reach a unit far ahead and swallow the pictures
        // between). -1: no chain.
        int64_t chain = p;
        bool chained = false;
        while (p < end_ && !past(p)) {
            if (const int64_t after = otherPictureEnd(p)) {
                closeGap(gap, p);
                chain = gap = p = std::min(after, end_);
                chained = false;
                continue;
            }
            const uint8_t* b = here(p, 8);
            if (mayBeginUnit(b[0]) && anchorAt(p) && !overlapsNextAnchor(p)) {
                closeGap(gap, p);
                const uint64_t before = pictures.pictures();
                p = videoRun(p);
                mostPicturesInARun_ = std::max(mostPicturesInARun_, pictures.pictures() - before);
                chain = gap = p;
                chained = false;
                t_.reportProgress(static_cast<unsigned long>(p));
                continue;
            }
            if (const int64_t box = boxAt(p)) {
                closeGap(gap, p);
                p += box;
                chain = gap = p;
                chained = false;
                continue;
            }
            if (p == chain) {
                if (const int64_t n = chainedFrameAt(p, chained)) {
                    chain = p += n;
                    chained = true;
                    continue;
                }
                chain = -1;
            }
            if (p >= cutZone_ && mayBeginUnit(b[0]) && cutUnitAt(p, gap)) {
                // The rest of the data is that unit's: a truncated picture does not decode.
                closeGap(gap, p);
                t_.stream.videoBytesDropped += static_cast<uint64_t>(end_ - p);
                t_.noteOutputPicture(int64_t(pictures.pictures()));
                gap = p = end_;
                break;
            }
            ++p;
        }
        if (!stopped)
            closeGap(gap, end_);
        flushSound();
        if (copier_) {
            copier_->finish();
            brokenAt_ = copier_->brokenAt();
            queuedEnd_ = copier_->position();
            copier_.reset();  // the output is written from here on
        }
    }
    // Where the copy into the container broke off (a stop, a file that gave out), -1 when
    // everything queued was written; and where the output would have ended.
    int64_t brokenAt() const { return brokenAt_; }
    int64_t queuedEnd() const { return queuedEnd_; }

private:
    // --- Byte access. The main view follows the scan (here); probes that look ahead, to
    // where a unit's length leads, go through a small reader of their own (at), so they do
    // not drag the main view back and forth.
    const uint8_t* here(int64_t pos, size_t n) {
        if (pos < viewStart_ || pos + static_cast<int64_t>(n) > viewStart_ + static_cast<int64_t>(viewLength_)) {
            viewStart_ = pos;
            view_ = in_.window(pos, viewLength_);
            noteLostBytes();
        }
        return view_ + (pos - viewStart_);
    }
    const uint8_t* at(int64_t pos, size_t n) {
        if (pos >= viewStart_ && pos + static_cast<int64_t>(n) <= viewStart_ + static_cast<int64_t>(viewLength_))
            return view_ + (pos - viewStart_);
        return n <= kPeek ? peek_.window(pos, n) : probe_.window(pos, n);
    }
    uint32_t be32(int64_t pos) { return readBe32(at(pos, 4)); }
    // A 4-byte length below 16 MiB begins with a zero byte; a shorter one with any.
    bool mayBeginUnit(uint8_t first) const { return n_ < 4 || first == 0; }
    // A unit's length prefix may end with the zero bytes that end the data before it: a
    // "unit" read from there overlaps the real one, which then wins.
    bool overlapsNextAnchor(int64_t p) {
        for (int k = 1; k < n_; ++k)
            if (anchorAt(p + k))
                return true;
        return false;
    }
    uint8_t byteAt(int64_t pos) { return *at(pos, 1); }
    bool past(int64_t pos) {
        if ((++ticks_ & 0xFFFF) == 0 && stopFlag)
            stopped = true;
        noteLostBytes();
        return pos >= end_ || stopped;
    }
    // The file gave out before its end (it shrank, or the card was pulled): the cut ends
    // where its bytes end, as in a file cut there, and what it held beyond counts as lost.
    void noteLostBytes() {
        const int64_t lost = std::min({in_.lostFrom(), probe_.lostFrom(), peek_.lostFrom()});
        if (lost >= end_)
            return;
        t_.stream.videoBytesDropped += static_cast<uint64_t>(end_ - std::max(lost, data_.start));
        t_.noteOutputPicture(int64_t(pictures.pictures()));
        if (end_ > std::max(lost, data_.start))
            ++t_.stream.videoPicturesDropped;  // at least the one the end went through
        end_ = std::max(lost, data_.start);
        data_.complete = false;
        cutZone_ = cutZone();
        qDebug().noquote() << "stream cut of" << t_.fileName << ": the file gave no bytes from" << end_ << "on";
    }
    bool audioAt(int64_t pos) { return soundFrameAt(pos) == kSureFrame; }
    // Where the samples of another picture track that hold pos end; 0 when none does.
    // The scan only moves on, and so does its place in the sorted spans.
    int64_t otherPictureEnd(int64_t pos) {
        const std::vector<std::pair<int64_t, int64_t>>& spans = t_.stream.otherPictureSpans;
        while (nextOtherPictures_ < spans.size() && spans[nextOtherPictures_].second <= pos)
            ++nextOtherPictures_;
        return nextOtherPictures_ < spans.size() && spans[nextOtherPictures_].first <= pos
                   ? spans[nextOtherPictures_].second
                   : 0;
    }
    // Where the recording's sound may start: a sure frame; IMA4 knows none, and takes a
    // packet that is no run of zeros.
    bool soundStartsAt(int64_t pos) { return ima4_ ? !zerosAt(pos) && soundFrameAt(pos) != kNoFrame : audioAt(pos); }
    // A sure frame start whose syntax also parses to its end: a mono frame's first bytes
    // (a single channel element with a small gain) read like a unit's length prefix, and a
    // unit's prefix like them.
    bool wholeFrameAt(int64_t pos) { return audioAt(pos) && frameLengthAt(pos, end_) != 0; }
    // Whether a sound frame can begin at pos, and how surely: the frame's layout as the
    // sample's frames have it; without those, the first bytes. A mono frame's first bytes
    // hold its gain, so its layout is compared instead. A stereo frame's first bytes hold
    // three bits of the gain too where no per-band flags come first: one whose layout is
    // the sample's but whose first bytes are not begins a frame less surely. Either is a
    // frame only when its syntax parses to its end.
    enum FrameStart { kNoFrame, kLikelyFrame, kSureFrame };
    FrameStart soundFrameAt(int64_t pos) {
        if (!audio_)
            return kNoFrame;
        // IMA4 has no sync word: a packet only may begin where its step indices are valid.
        // MPEG audio and AC-3 frames begin with a sync word and the sample's fixed fields.
        if (otherCodec_) {
            if (soundframes::frameLength(format_, at(pos, AacFrameStart::kBytes), SIZE_MAX) == 0)
                return kNoFrame;
            return ima4_ ? kLikelyFrame : kSureFrame;
        }
        const uint8_t* b = at(pos, AacFrameStart::kBytes);
        const uint32_t key = aacStart_.key(b);
        if (key == AacFrameStart::kNone)
            return kNoFrame;
        const std::vector<uint32_t>& keys = t_.stream.audioFrameKeys;
        const bool layoutKnown = !keys.empty() && std::binary_search(keys.begin(), keys.end(), key);
        if (audioChannelCount == 1 && !keys.empty())
            return layoutKnown ? kSureFrame : kNoFrame;
        if (audioTable.holds(b))
            return kSureFrame;
        return layoutKnown ? kLikelyFrame : kNoFrame;
    }

    // --- Units
    // A length prefix at q whose unit fits the codec's rules; its length, or 0.
    uint32_t unitAt(int64_t q) {
        const uint8_t* b = at(q, 6);
        if (!mayBeginUnit(b[0]))
            return 0;
        const uint32_t length = nallength::at(b, n_);
        if (length < static_cast<uint32_t>(rules_.minLength()) || length > rules_.maxLength() || !rules_.headerOk(b + n_) ||
            !rules_.lengthFits(b + n_, length))
            return 0;
        return length;
    }
    bool zerosAt(int64_t q) { return be32(q) == 0 && be32(q + 4) == 0; }
    // What may follow the last byte of a unit: another unit, a sound frame, a box, padding
    // or the end of the data.
    bool boundaryAt(int64_t q) {
        return q == end_ || unitAt(q) != 0 || soundFollows(q) || boxAt(q) != 0 || zerosAt(q);
    }
    // A sound frame at q: one the sample's frames make sure of; one laid out as theirs whose
    // syntax parses to its end (a frame whose first bytes the short sample never showed);
    // or, laid out as the sample's never were (a busier passage), whole frames that follow
    // one another to the next unit, a box or the end of the data.
    bool soundFollows(int64_t q) {
        if (!audio_)
            return false;
        const FrameStart start = soundFrameAt(q);
        if (start == kSureFrame)
            return true;
        if (start == kLikelyFrame && !ima4_)
            return frameLengthAt(q, end_) != 0;
        // Seven in ten random byte pairs read as an IMA4 preamble: its packets count as
        // sound only as a run that reaches a unit or the end, or that is long past chance.
        const int most = ima4_ ? VideoLimits::kMostChainedImaPackets : VideoLimits::kMostChainedFrames;
        int64_t x = q;
        for (int i = 0; i < most && x < end_; ++i) {
            const int64_t n = chainedFrameLength(x, end_);
            if (n == 0)
                return false;
            x += n;
            if (x == end_ || unitAt(x) != 0 || boxAt(x) != 0)
                return true;
        }
        return ima4_ && x < end_;
    }
    // A unit that starts a run: it must begin a frame the way the sample's frames begin
    // (a slice with a header the codec allows, naming a known picture parameter set), fit
    // inside the data and lead to a boundary, or begin like a unit of the sample. A unit
    // larger than any of the sample's must not swallow a run of units of its own.
    bool anchorAt(int64_t p) {
        const uint32_t length = unitAt(p);
        if (length == 0)
            return false;
        const uint8_t* unit = at(p + n_, 16);
        const int type = rules_.type(unit);
        // The first unit of an mdat begins the first picture, whatever its kind (the encoder's
        // settings SEI, which a sample shows only once).
        const bool first = data_.inBox && p == data_.start;
        if ((!first && !rules_.canBeginFrame(type)) || (rules_.isSlice(type) && !rules_.sliceHeaderPlausible(unit, 16)))
            return false;
        const int64_t next = p + n_ + length;
        if (next > end_)
            return false;
        bool leads = unitAt(next) != 0;
        if (!leads) {
            if (wholeFrameAt(p))
                return false;  // a sound frame whose first bytes read like a length prefix
            leads = boundaryAt(next) || videoTable.holds(at(p + n_, 3));
        }
        if (leads && length > std::max<uint32_t>(rules_.largestLearnt(), 4096) && holdsRun(p + n_, next))
            return false;
        return leads;
    }
    // A unit that the end of a cut file goes through, right after sound: the fields of it
    // that survive obey the rules of a whole unit (a length that leaves the data, a header
    // of a kind frames begin with, the start of a slice header), the sound frame in hand
    // ends there with its END element, and nothing after it reads like the next sound
    // frame, so a run of intact sound is never taken for one.
    bool cutUnitAt(int64_t p, int64_t gap) {
        const int64_t left = end_ - p;
        const uint8_t* b = at(p, 20);  // zeros past the end
        const uint32_t length = nallength::at(b, n_);
        if (left <= 0 || length > rules_.maxLength())
            return false;
        const int header = rules_.minLength() - 1;  // H.264: 1 byte, HEVC: 2
        if (left >= n_ && (length < uint32_t(rules_.minLength()) || p + n_ + int64_t(length) <= end_))
            return false;
        if (left >= n_ + header) {
            if (!rules_.headerOk(b + n_) || !rules_.lengthFits(b + n_, length))
                return false;
            const int type = rules_.type(b + n_);
            if (!rules_.canBeginFrame(type))
                return false;
            if (left >= n_ + 16 && rules_.isSlice(type) && !rules_.sliceHeaderPlausible(b + n_, 16))
                return false;
        }
        if (audioAt(p))
            return false;
        // The sound before it parses into frames up to p, and no whole frame begins at p.
        if (cutFrames(gap, p, false) != p)
            return false;
        return soundFrameAt(p) == kNoFrame || frameLengthAt(p, end_) == 0;
    }
    // Whether [from, to) holds the start of a run of at least two units that begin a frame
    // and whose second unit ends on a boundary. Inside a large real picture two chained
    // "units" turn up by chance now and then; a third coincidence hardly ever does.
    // Far beyond the sample's largest unit two chained units are enough. Only units no
    // longer than the one in question and than twice the sample's largest count: the
    // lengths read by chance inside a picture are spread over megabytes, while a run that
    // a false length covers is made of real units.
    bool holdsRun(int64_t from, int64_t to) {
        const int64_t big = std::max<uint32_t>(rules_.largestLearnt(), 4096);
        const bool far = to - from > 2 * big;
        const uint32_t longest = static_cast<uint32_t>(std::min(to - from, 2 * big));
        to = std::min(to, from + VideoLimits::kUnitRunSearch);
        for (int64_t x = from; x < to; ++x) {
            if (!mayBeginUnit(byteAt(x)))
                continue;
            const uint32_t length = unitAt(x);
            if (length == 0 || length > longest || !rules_.canBeginFrame(rules_.type(at(x + n_, 2))))
                continue;
            const int64_t next = x + n_ + length;
            const uint32_t nextLength = next <= end_ ? unitAt(next) : 0;
            if (nextLength != 0 && nextLength <= longest &&
                (far || (next + n_ + nextLength <= end_ && boundaryAt(next + n_ + nextLength))))
                return true;
        }
        return false;
    }
    // A unit reached by the lengths of the units before it: it ends a run only when its
    // header breaks the rules, when it would leave the data, or when it neither leads to a
    // boundary nor starts like a slice (the bytes there are the next chunk's).
    int64_t videoRun(int64_t p) {
        int64_t q = p;
        bool first = true;
        while (q < end_ && !past(q) && !otherPictureEnd(q)) {
            here(q, 6);
            const uint32_t length = unitAt(q);
            const int64_t next = q + n_ + length;
            if (length != 0 && next > end_ && !data_.complete) {
                // The cut went through this unit: the rest of the file is its part.
                t_.stream.videoBytesDropped += static_cast<uint64_t>(end_ - q);
                t_.noteOutputPicture(int64_t(pictures.pictures()));
                return end_;
            }
            if (length == 0 || next > end_)
                break;
            if (!first && length > std::max<uint32_t>(rules_.largestLearnt(), 4096) && holdsRun(q + n_, next))
                break;  // a length read from other data, running over units of its own
            if (!first && unitAt(next) == 0) {
                if (wholeFrameAt(q))
                    break;
                const bool slice = rules_.isSlice(rules_.type(at(q + n_, 2)));
                if (!boundaryAt(next) && !videoTable.holds(at(q + n_, 3)) &&
                    !(slice && rules_.sliceHeaderPlausible(at(q + n_, 16), 16)))
                    break;
            }
            emitUnit(q, length);
            q = next;
            first = false;
        }
        return q;
    }
    void emitUnit(int64_t q, uint32_t length) {
        const uint8_t* unit = at(q + n_, std::min<uint32_t>(length, 64));
        const int type = rules_.type(unit);
        if (!keySeen_) {
            // A key picture whose first slices the damage took is no start: the decoder
            // would fill what they held.
            if (rules_.isSlice(type) && rules_.isKeyPicture(unit, std::min<uint32_t>(length, 16)) &&
                rules_.beginsPicture(unit)) {
                keySeen_ = true;
                skippedLeading_ = rules_.hasSkippedLeading(type);
            } else if (rules_.isSlice(type)) {
                // A picture that cannot be decoded: it goes, with the delimiters and SEI
                // queued for it; parameter sets stay for the key picture.
                t_.stream.videoBytesDropped += uint64_t(length) + n_;
                t_.noteOutputPicture(int64_t(pictures.pictures()));
                if (rules_.beginsPicture(unit) || !startLost_) {
                    // Its first slice, or the first met: a picture the damage cut into.
                    ++t_.stream.unitsBeforeKeyframe;
                    ++t_.stream.videoPicturesDropped;
                }
                startLost_ = true;
                auto kept = std::remove_if(leading_.begin(), leading_.end(), [this](const std::pair<int64_t, uint32_t>& u) {
                    if (rules_.isParameterSet(rules_.type(at(u.first + n_, 2))))
                        return false;
                    t_.stream.videoBytesDropped += uint64_t(u.second) + n_;
                    return true;
                });
                leading_.erase(kept, leading_.end());
                return;
            }
        } else if (skippedLeading_ && rules_.isIntraRandomAccess(type)) {
            skippedLeading_ = false;
        }
        // The leading pictures of an HEVC open GOP refer to pictures before its key
        // picture: where the decoding starts there, a decoder skips them, so they go.
        if (skippedLeading_ && rules_.isSkippedLeading(type)) {
            if (rules_.beginsPicture(unit)) {
                ++t_.stream.unitsBeforeKeyframe;
                ++leadingLeftOut_;
                ++t_.stream.videoPicturesDropped;
            }
            t_.stream.videoBytesDropped += uint64_t(length) + n_;
            t_.noteOutputPicture(int64_t(pictures.pictures()));
            return;
        }
        // Delimiters, SEI and parameter sets go out with the picture they precede: those the
        // end of the data leaves without a picture would make an access unit of their own.
        if (!rules_.isSlice(type) && leading_.size() < VideoLimits::kMostLeadingUnits) {
            leading_.push_back({q, length});
            return;
        }
        const bool slice = rules_.isSlice(type);
        if (container_ && (!pictureOpen_ || (pictureHasSlice_ && (!leading_.empty() || !slice ||
                                                                  rules_.beginsPicture(unit))))) {
            // A delimiter or SEI run longer than the queue opens the next picture, but only
            // its first slice tells its place in display order: the picture is entered
            // there, from where its units began.
            flushSound();
            pictureFrom_ = outputPosition();
            pictureOpen_ = true;
            pictureHasSlice_ = false;
        }
        if (slice && pictureFrom_ >= 0) {
            const size_t n = std::min<uint32_t>(length, 64);
            const int64_t order = hevc_ ? hevcOrder_.next(unit, n) : order_.next(unit, n);
            pictures.pictureStarts(pictureFrom_, pictures.pictures() == 0 || rules_.isIntraRandomAccess(type), order);
            pictureFrom_ = -1;
        }
        for (const auto& [pos, len] : leading_)
            writeUnit(pos, len);
        leading_.clear();
        writeUnit(q, length);
        pictureHasSlice_ = pictureHasSlice_ || slice;
    }
    void writeUnit(int64_t q, uint32_t length) {
        static const uint8_t kStartCode[4] = {0, 0, 0, 1};
        if (container_) {
            copy(nullptr, video_, q, uint64_t(length) + n_);  // the unit's own length prefix stays
        } else if (video_) {
            video_->write(kStartCode, 4);
            copy(nullptr, video_, q + n_, length);
        }
        ++t_.stream.unitsWritten;
    }

    // A top-level box at p that holds no media ("moov", "free", ...): its size, to step over
    // it; for an "mdat" header only the header's size. 0 when there is none. Boxes stand
    // only where the media data is not an mdat's payload, and a name and a size are not
    // enough (encoders' settings text holds "skip" and "free"): a moov begins with one of
    // its own boxes, a file type names printable brands, and any other box ends where the
    // file or another box begins.
    int64_t boxAt(int64_t p) {
        if (data_.inBox)
            return 0;
        const uint8_t* b = at(p, 16);
        if (b[4] < 'a' || b[4] > 'z')
            return 0;
        const bool mdat = std::memcmp(b + 4, "mdat", 4) == 0;
        if (!mdat && !isBoxName(b + 4))
            return 0;
        const IsoBox box = readBoxHeader(probe_, p, in_.size());
        b = at(p, 16);  // the header's read may have moved the window b lay in
        if (mdat)
            return box.ok() ? box.header : 0;
        if (!box.ok() || box.header != 8 || box.toEnd || box.cut)
            return 0;
        const uint32_t size32 = uint32_t(box.size);
        const int64_t end = box.end;
        if (std::memcmp(b + 4, "moov", 4) == 0) {
            static const char* const kFirst[] = {"mvhd", "trak", "udta", "iods", "meta", "mvex", "prfl", "cmov"};
            const uint8_t* c = at(p + 8, 8);
            const uint32_t childSize = readBe32(c);
            return childSize >= 8 && childSize <= size32 - 8 &&
                           std::any_of(std::begin(kFirst), std::end(kFirst),
                                       [c](const char* k) { return std::memcmp(c + 4, k, 4) == 0; })
                       ? size32
                       : 0;
        }
        if (std::memcmp(b + 4, "ftyp", 4) == 0 &&
            (size32 < 16 || size32 > 256 || !std::all_of(b + 8, b + 12, [](uint8_t c) { return c >= 0x20 && c < 0x7F; })))
            return 0;
        if (end == in_.size())
            return size32;
        return readBoxHeader(probe_, end, in_.size()).ok() && isBoxName(at(end + 4, 4)) ? size32 : 0;
    }
    static bool isBoxName(const uint8_t* t) { return isBoxTypeIn(kStreamTopLevelBoxes, t); }

    // --- Sound between two runs of units, [from, to): cut into whole frames; a frame open
    // at the end of a cut file, and bytes no frame claims, are dropped and counted.
    void closeGap(int64_t from, int64_t to) {
        if (to <= from)
            return;
        if (!audio_) {
            // The sample's sound could not be framed: what lies between the pictures is
            // the recording's sound, and none of it reaches the repaired file.
            if (t_.stream.audioDropped)
                dropAudio(to - from);
            else if (keySeen_ && gapsOfSound_ < kSoundGaps && (soundFramesIn(from, to) || otherSoundIn(from, to)))
                ++gapsOfSound_;
            return;
        }
        if (!keySeen_) {
            int64_t first = from;
            while (first < to && !soundStartsAt(first))
                ++first;
            if (first - from > kLostStart)
                startLost_ = true;
            if (startLost_) {
                dropAudio(to - from);
                return;
            }
        }
        const uint64_t framesBefore = t_.stream.audioFramesWritten;
        cutFrames(from, to, true);
        mostFramesInAGap_ = std::max(mostFramesInAGap_, t_.stream.audioFramesWritten - framesBefore);
    }
    // Whether whole AAC frames, read as a camera's usual layouts and rates would have them,
    // lie in a gap: a few in a row, or those that follow one another to its end (the
    // camera's telemetry records between them). The sample knew no sound, yet the
    // recording has some.
    bool soundFramesIn(int64_t from, int64_t to) {
        constexpr int64_t kShortest = 24;  // shorter "frames" are a few lucky bits
        constexpr int kChain = 3;          // frames enough to tell sound from chance
        struct Layout {
            int channels, rate;
        };
        static const Layout kLayouts[] = {{2, 48000}, {1, 48000}, {2, 32000}, {1, 32000},
                                          {2, 24000}, {1, 24000}, {2, 16000}, {1, 16000}};
        auto frameAt = [&](int64_t x, const Layout& l) {
            const size_t n = static_cast<size_t>(std::min<int64_t>(to - x, kMaxAdtsPayload));
            const int64_t length = int64_t(aacBlockLength(at(x, n), n, l.channels, l.rate));
            return length >= kShortest ? length : 0;
        };
        for (int64_t start = from; start < to && start - from < VideoLimits::kGapSoundSearch && !stopFlag; ++start) {
            if (zerosAt(start) || telemetryRecordAt(start))
                continue;
            for (const Layout& l : kLayouts) {
                int frames = 0;
                int64_t x = start;
                while (x < to && frames < kChain) {
                    if (frames > 0 && telemetryRecordAt(x)) {
                        x += kTelemetryRecord;
                        continue;
                    }
                    const int64_t n = frameAt(x, l);
                    if (n == 0)
                        break;
                    ++frames;
                    x += n;
                }
                if (frames >= kChain || (frames > 0 && x == to))
                    return true;
                if (frames > 0)
                    break;  // the layout that read a frame here is the one to follow
            }
        }
        return false;
    }
    // Whether a gap opens with sound of another kind than AAC: 16-bit PCM, or a run of AMR
    // frames (the end of the pictures in front may be read a few bytes short).
    bool otherSoundIn(int64_t from, int64_t to) {
        constexpr int kAmrChain = 5;
        constexpr int64_t kSlip = 64;
        int64_t start = from;
        while (start + 8 <= to && start - from < VideoLimits::kGapOtherSoundSearch && zerosAt(start))
            start += 8;
        for (int64_t s = start; s < std::min(to, start + kSlip) && !stopFlag; ++s) {
            const size_t n = static_cast<size_t>(std::min(to - s, VideoLimits::kGapSoundBytes));
            const uint8_t* b = at(s, n);
            if ((s == start && soundpresence::pcmAt(b, n)) || soundpresence::amrFramesFrom(b, n) >= kAmrChain)
                return true;
        }
        return false;
    }
    // The length of the AAC frame at x, read by its syntax within [x, limit); 0 when no
    // whole frame lies there. The scan, the cut of a gap and the boundary probes parse the
    // same frames: the answers are kept for the positions last parsed.
    int64_t frameLengthAt(int64_t x, int64_t limit) {
        const int64_t n = std::min<int64_t>(limit - x, kMaxAdtsPayload);
        if (n <= 0)
            return 0;
        Parsed& memo = parsed_[static_cast<size_t>(x) % parsed_.size()];
        if (memo.pos == x && (memo.length != 0 ? memo.length <= n : memo.span >= n))
            return memo.length;
        const uint8_t* b = at(x, static_cast<size_t>(n));
        const int64_t length = static_cast<int64_t>(
            otherCodec_ ? soundframes::frameLength(format_, b, static_cast<size_t>(n))
                        : aacBlockLength(b, static_cast<size_t>(n), audioChannelCount, audioSampleRate));
        memo = {x, n, length};
        return length;
    }
    // Cuts [from, to) into frames, each as long as its own syntax says, writing them and
    // counting the bytes no frame claims when asked. A frame starts where the sample's
    // frame starts recur, or right behind the frame before it. Returns where the last
    // frame ends, -1 when there is none.
    int64_t cutFrames(int64_t from, int64_t to, bool write) {
        int64_t reach = -1;
        bool chained = false;
        bool otherTrack = false;  // since the last frame: a sample of another track began
        bool padding = false;     // in a run of zero bytes
        for (int64_t x = from; x < to && !past(x);) {
            here(x, 8);
            // Right behind a picture, a frame whose start the sample never showed is known
            // by the frames it leads to.
            if (frameBeginsAt(x, chained) || (x == from && framesFill(x, to))) {
                if (const int64_t n = frameLengthAt(x, to)) {
                    if (write)
                        writeAudio(x, x + n);
                    reach = x += n;
                    chained = true;
                    otherTrack = false;
                    continue;
                }
            }
            if (telemetryRecordAt(x)) {
                // Action cameras put 16-byte records (47 50 ...) between sound frames; the
                // record is nobody's data.
                x += kTelemetryRecord;
                chained = true;
                continue;
            }
            if (write && mayBeginUnit(byteAt(x))) {
                // A whole unit that ends where the next run of units begins (the encoder's
                // SEI ahead of the first picture, which frames do not begin with) is video
                // the cut leaves out, not sound; only a picture among such counts, as pictures.
                const uint32_t length = unitAt(x);
                if (length != 0 && x + n_ + int64_t(length) == to) {
                    if (rules_.isSlice(rules_.type(at(x + n_, 2)))) {
                        t_.stream.videoBytesDropped += uint64_t(length) + n_;
                        t_.noteOutputPicture(int64_t(pictures.pictures()));
                        if (rules_.beginsPicture(at(x + n_, 3)))
                            ++t_.stream.videoPicturesDropped;
                    }
                    chained = false;
                    x = to;
                    continue;
                }
            }
            // The sample's other tracks (timecode, metadata, telemetry) hold no sound: what
            // follows one of their samples up to the next sound frame is not counted, nor
            // is padding.
            otherTrack = otherTrack || otherTrackAt(x);
            padding = byteAt(x) == 0 && (padding || zerosAt(x));
            if (write && !otherTrack && !padding)
                dropAudio(1);
            chained = false;
            ++x;
        }
        return reach;
    }
    // The length of the sound frame or telemetry record at x that a chain of frames may
    // hold (the first frame of a chain must begin as the sample's do); 0 when none.
    int64_t chainedFrameAt(int64_t x, bool chained) {
        if (!audio_)
            return 0;
        if (telemetryRecordAt(x))
            return kTelemetryRecord;
        return frameBeginsAt(x, chained) ? frameLengthAt(x, end_) : 0;
    }
    // Whether a frame may begin at x: right behind the frame before it, any frame start;
    // else one the sample's frames show.
    bool frameBeginsAt(int64_t x, bool chained) {
        if (otherCodec_)
            return soundFrameAt(x) != kNoFrame;
        return chained ? aacStart_.key(at(x, AacFrameStart::kBytes)) != AacFrameStart::kNone
                       : soundFrameAt(x) != kNoFrame;
    }
    // The length of a frame at x that begins as any frame does, read by its syntax within
    // [x, limit); 0 when there is none.
    int64_t chainedFrameLength(int64_t x, int64_t limit) {
        return frameBeginsAt(x, true) ? frameLengthAt(x, limit) : 0;
    }
    // Whether frames, each as long as its syntax says, fill [x, to) exactly.
    bool framesFill(int64_t x, int64_t to) {
        while (x < to) {
            const int64_t n = chainedFrameLength(x, to);
            if (n == 0)
                return false;
            x += n;
        }
        return x == to;
    }
    void dropAudio(int64_t n) { t_.stream.audioBytesDropped += static_cast<uint64_t>(n); }
    bool otherTrackAt(int64_t x) {
        const std::vector<uint32_t>& starts = t_.stream.otherTrackStarts;
        return !starts.empty() && std::binary_search(starts.begin(), starts.end(), be32(x));
    }

    // A telemetry record is only taken as one when it has the record's shape (the camera
    // files carry zero bytes at 4-5, 8-9 and 12-15) or a sound or video frame follows it,
    // so the two bytes turning up inside a sound frame do not cut it.
    bool telemetryRecordAt(int64_t p) {
        // The record, and the first bytes of the sound frame or unit header behind it.
        const uint8_t* b = at(p, kTelemetryRecord + size_t(n_) + 3);
        if (b[0] != 0x47 || b[1] != 0x50)
            return false;
        if ((b[4] | b[5] | b[8] | b[9] | b[12] | b[13] | b[14] | b[15]) == 0)
            return true;
        return audioTable.holds(b + kTelemetryRecord) || videoTable.holds(b + kTelemetryRecord + n_);
    }

    // --- Writers
    // Copies a unit or frame: from the view when it lies there, else straight from the file
    // in large blocks, so the view stays where the probes are.
    int64_t outputPosition() const { return copier_ ? copier_->position() : video_->tell(); }
    void copy(std::FILE* f, OutputFile* out, int64_t from, uint64_t count) {
        if (out && copier_) {
            copier_->copy(from, count);
            return;
        }
        auto put = [&](const uint8_t* b, size_t n) {
            if (out)
                out->write(b, n);
            else if (f)
                std::fwrite(b, 1, n, f);
        };
        if (from >= viewStart_ && from + static_cast<int64_t>(count) <= viewStart_ + static_cast<int64_t>(viewLength_)) {
            put(view_ + (from - viewStart_), static_cast<size_t>(count));
            return;
        }
        // Through the probe reader: a short read of the main reader refills the window the
        // view points into, and the scan would then read other bytes than it believes.
        if (out) {
            appendSpan(probe_, from, count, *out, kProbeBlock, stopAsked);
            return;
        }
        while (count > 0 && f) {
            const size_t n = static_cast<size_t>(std::min<uint64_t>(count, kProbeBlock));
            std::fwrite(probe_.window(from, n), 1, n, f);
            from += static_cast<int64_t>(n);
            count -= n;
        }
    }
    void writeAudio(int64_t s, int64_t e) {
        if (e <= s)
            return;
        uint64_t n = static_cast<uint64_t>(e - s);
        if (n > kMaxAdtsPayload) {
            // Longer than any frame: the rest is not sound the list could cut.
            dropAudio(static_cast<int64_t>(n));
            return;
        }
        if (container_ && pictures.carriesSound()) {
            // Into the container, once the picture in hand is complete (a sample's bytes
            // lie together); only where the frames are is kept meanwhile.
            pendingSound_.push_back({s, static_cast<uint32_t>(n)});
            pendingSoundBytes_ += n;
            audioBytesWritten += n;
            ++t_.stream.audioFramesWritten;
            if (pendingSoundBytes_ > VideoLimits::kMostPendingSound)
                flushSound();
            return;
        }
        // Only AAC has a raw stream form (ADTS); other sound goes into the container or nowhere.
        if (otherCodec_ || !aacStream || !BuildAdtsHeader(static_cast<uint32_t>(n))) {
            dropAudio(static_cast<int64_t>(n));  // a frame with nowhere to go is sound left out
            ++t_.stream.audioFramesDropped;
            return;
        }
        std::fwrite(adtsHeaderBytes, 1, 7, aacStream);
        copy(aacStream, nullptr, s, n);
        audioBytesWritten += 7 + n;
        ++t_.stream.audioFramesWritten;
    }

    void flushSound() {
        for (const auto& [pos, n] : pendingSound_) {
            pictures.soundFrame(outputPosition(), n);
            copy(nullptr, video_, pos, n);
        }
        pendingSound_.clear();
        pendingSoundBytes_ = 0;
    }

    QVideoRepairThread& t_;
    ByteReader& in_;
    OutputFile* video_;
    const bool audio_;
    const bool hevc_;
    // The bytes of each unit's length prefix: 1, 2 or 4, as the sample's stream frames them.
    const int n_ = t_.stream.unitLengthSize == 1 || t_.stream.unitLengthSize == 2 ? t_.stream.unitLengthSize : 4;
    const UnitRules rules_;
    const AacFrameStart aacStart_{audioChannelCount};
    const soundframes::Format format_ = t_.stream.soundFormat;
    const bool otherCodec_ = format_.codec != soundframes::Codec::Aac;
    const bool ima4_ = format_.codec == soundframes::Codec::Ima4;
    MediaData data_;
    int64_t end_;  // moves back when the file gives out early
    bool keySeen_ = false;
    size_t nextOtherPictures_ = 0;  // the first of t_.stream.otherPictureSpans not behind the scan
    uint64_t mostPicturesInARun_ = 0;
    uint64_t mostFramesInAGap_ = 0;
    uint64_t gapsOfSound_ = 0;
    const bool container_ = video_ && t_.stream.videoPayloadStart >= 0;
    // Where a unit's length can first run past the end of cut data that sound reaches.
    int64_t cutZone() const {
        return data_.complete || !audio_ ? std::numeric_limits<int64_t>::max() : end_ - n_ - int64_t(rules_.maxLength());
    }
    int64_t cutZone_ = cutZone();
    int64_t brokenAt_ = -1;  // where the copied output stops holding what was queued
    int64_t queuedEnd_ = -1;
    AvcPictureOrder order_{t_.stream.orderRules};
    HevcPictureOrder hevcOrder_{t_.stream.hevcOrderRules};
    bool pictureOpen_ = false;      // a picture has begun in the container
    bool pictureHasSlice_ = false;  // ... and holds a slice: the next leading unit or first slice ends it
    int64_t pictureFrom_ = -1;      // where the open picture's units begin in the output until its first slice
    bool startLost_ = false;  // pictures or data before the first key picture were lost
    bool skippedLeading_ = false;  // RASL pictures of the first key picture are left out
    uint32_t leadingLeftOut_ = 0;
    int64_t viewStart_ = std::numeric_limits<int64_t>::min() / 2;  // no view yet: the first access fills it
    const uint8_t* view_ = nullptr;
    // A small file gets a small window; the view never asks for more than the window holds.
    const size_t viewLength_ = std::min(VideoLimits::kStreamView, std::max<size_t>(samplewalk::windowFor(in_.path()), 4096));
    uint64_t ticks_ = 0;
    static constexpr size_t kProbeBlock = VideoLimits::kStreamProbeWindow / 2;
    std::vector<std::pair<int64_t, uint32_t>> leading_;
    std::vector<std::pair<int64_t, uint32_t>> pendingSound_;  // source offset, size
    uint64_t pendingSoundBytes_ = 0;
    ByteReader probe_{in_.path(), VideoLimits::kStreamProbeWindow};
    // Looks at a unit's or frame's first bytes past the view (the next unit's header, the
    // frame that may follow) read a page, not a probe window of picture bytes the copy
    // takes from the file by itself.
    static constexpr size_t kPeek = 512;
    ByteReader peek_{in_.path(), VideoLimits::kStreamPeekWindow};
    std::unique_ptr<SpanCopier> copier_;  // writes the container's media data meanwhile
    struct Parsed {
        int64_t pos = -1;
        int64_t span = 0;    // bytes the parse could look at
        int64_t length = 0;  // what it found
    };
    std::array<Parsed, 64> parsed_{};
};

struct PictureTiming {
    uint32_t timescale;
    uint32_t delta;
    bool guessed = false;  // not read from a time-to-sample table
    bool trackMean = false;  // guessed: the video track's duration over its pictures
};

// The frame rate the sample's own tables give: the length of its pictures in its video
// track's time-to-sample table; else the track's duration over its pictures (the movie's
// duration also covers a longer sound track); 25 a second when they give none that makes
// sense, as a raw stream would be read. A length the track's own duration does not bear
// out (a hostile table's 2^32 - 1 ticks a picture) is none: the output never plays a
// picture for days.
PictureTiming pictureTiming(const StreamPathState& s) {
    auto fits = [](uint64_t timescale, uint64_t duration, uint64_t pictures) -> PictureTiming {
        if (timescale == 0 || duration == 0 || pictures == 0 || timescale > UINT32_MAX)
            return {0, 0};
        const uint64_t delta = (duration + pictures / 2) / pictures;
        if (delta == 0 || delta > UINT32_MAX || timescale > VideoLimits::kHighestFrameRate * delta ||
            delta > VideoLimits::kLongestPicture * timescale)
            return {0, 0};
        return {static_cast<uint32_t>(timescale), static_cast<uint32_t>(delta)};
    };
    PictureTiming timing = fits(s.videoTimescale, s.videoSampleDelta, 1);
    // The pictures at that length last as long as the track says, within a tenth (a last
    // picture of its own length, a track cut without re-encoding).
    const bool borneOut = s.videoDuration == 0 || videoSampleCount == 0 ||
                          std::abs(double(timing.delta) * videoSampleCount / double(s.videoDuration) - 1) <= 0.1;
    if (timing.delta != 0 && borneOut)
        return timing;
    timing = fits(s.videoTimescale, s.videoDuration, videoSampleCount);
    timing.trackMean = timing.delta != 0;
    if (timing.delta == 0)
        timing = fits(movieTimescale, movieDuration, videoSampleCount);
    if (timing.delta == 0)
        timing = {25, 1};
    timing.guessed = true;
    return timing;
}

// Sound samples a frame of the sample's sound holds: 1024 for AAC.
double frameSamplesOf(const StreamPathState& s) { return double(s.soundFormat.frameSamples); }

// The pace of the output's pictures: the sample's own; where its tables give none, the
// pace of the damaged data's own sound, whose frames' length over the pictures written
// gives the frame rate (the nearest common one), rather than a default the sound would not
// keep.
PictureTiming cutTiming(const StreamPathState& s, uint64_t pictures) {
    const PictureTiming timing = pictureTiming(s);
    if (!timing.guessed || pictures == 0 || s.audioFramesWritten == 0 || audioSampleRate <= 0)
        return timing;
    const double rate = double(pictures) * audioSampleRate / (double(s.audioFramesWritten) * frameSamplesOf(s));
    static const PictureTiming kCommonRates[] = {{24000, 1001}, {24, 1}, {25, 1}, {30000, 1001}, {30, 1},
                                                 {50, 1},       {60000, 1001}, {60, 1}};
    PictureTiming best = timing;
    double nearest = 0.03;  // the sound's frames at the ends of the cut
    for (const PictureTiming& common : kCommonRates) {
        const double off = std::abs(double(common.timescale) / common.delta / rate - 1);
        if (off < nearest) {
            nearest = off;
            best = {common.timescale, common.delta, true};
        }
    }
    return best;
}

// How long the sample's encoder decodes a picture ahead of showing it, in the output's
// ticks: where the sample's video edit list starts; -1 when it has none that fits.
int64_t decodeLead(const StreamPathState& s, const PictureTiming& timing) {
    if (s.videoEditStart < 0 || s.videoTimescale == 0 || timing.timescale == 0)
        return -1;
    const int64_t lead = s.videoEditStart * timing.timescale / s.videoTimescale;
    return lead <= VideoLimits::kMostLeadPictures * int64_t(timing.delta) ? lead : -1;
}

// What the cut could not frame between the pictures counts as sound left out only as far
// as the sound falls short of the pictures' length: a sample cut by a plain remux lacks
// the camera's timecode and telemetry tracks, whose samples lie there too, and the
// repair writes none of those. The sample's own sound frames per picture give the
// length; without them, or without a count of the pictures, the count stands.
// Bytes no frame claimed count as whole frames only as far as they would fill ones of the
// sample's average size: a few stray bytes are no sound anyone misses. Without that size
// any sound left out is at least one frame.
void capSoundLeftOut(StreamPathState& s, uint64_t pictures) {
    if (averageAudioSampleSize > 0)
        s.audioFramesDropped = std::max<uint64_t>(s.audioFramesDropped, s.audioBytesDropped / averageAudioSampleSize);
    else if (s.audioBytesDropped > 0)
        s.audioFramesDropped = std::max<uint64_t>(s.audioFramesDropped, 1);
    if (s.audioBytesDropped == 0 || pictures == 0 || videoSampleCount == 0 || s.sampleSoundFrames == 0 ||
        averageAudioSampleSize == 0)
        return;
    const uint64_t expected = (pictures + s.unitsBeforeKeyframe) * s.sampleSoundFrames / videoSampleCount + 1;
    const uint64_t missing = expected > s.audioFramesWritten ? expected - s.audioFramesWritten : 0;
    s.audioBytesDropped = std::min<uint64_t>(s.audioBytesDropped, missing * averageAudioSampleSize);
    // A count from the sample's ratio may be a frame off at either end of the recording:
    // only what falls short beyond that is a frame surely gone.
    s.audioFramesDropped = std::min<uint64_t>(s.audioFramesDropped, missing > 2 ? missing - 2 : 0);
}

// How the cut met the recording's layout: whether its start and its end were lost, the
// most pictures and sound frames that one run of units and one gap between runs held, and
// the bytes of the media data it went over.
struct CutEnds {
    bool startLost = false, endLost = false;
    uint64_t runPictures = 0, gapFrames = 0;
    int64_t dataBytes = 0;
    uint64_t soundBytes = 0;  // of the sound frames written
};

// Sound frames to a picture as the output plays them: the sound's frames a second over
// the pictures a second the sample's tables give. Its counts of frames and pictures say
// the same but for where its two tracks end, which real muxers leave a few frames apart;
// they stand in where the tables give no length of a picture. 0: the sample gives none.
// The bytes of media data the pictures written took: all the cut went over but the sound
// written and what no unit or frame claimed.
double pictureBytesOf(const StreamPathState& s, int64_t dataBytes, uint64_t soundBytes) {
    return double(dataBytes) - double(soundBytes) - double(s.audioBytesDropped) - double(s.videoBytesDropped);
}

// Sound frames a second at the sound's rate; 0 when it is not known.
double soundFramesASecond(const StreamPathState& s) {
    return audioSampleRate > 0 ? audioSampleRate / frameSamplesOf(s) : 0;
}

double samplePace(const StreamPathState& s) {
    const PictureTiming timing = pictureTiming(s);
    // Pictures of uneven lengths (a camera that drops some) keep the sound's pace over
    // their mean length; the sample's counts alone would hold its tracks' ends against it
    // where one runs longer than the other.
    if ((!timing.guessed || timing.trackMean) && audioSampleRate > 0)
        return double(audioSampleRate) / frameSamplesOf(s) * double(timing.delta) / double(timing.timescale);
    return videoSampleCount > 0 && s.sampleSoundFrames > 0 ? double(s.sampleSoundFrames) / double(videoSampleCount)
                                                            : 0;
}

// The fewest and the most sound frames a picture that runs of `pictures` consecutive
// pictures of the sample hold, where its pictures' lengths vary: such a writer keeps no
// one pace of sound to pictures, only the span its own runs show. Both 0 where its
// lengths do not vary.
struct PaceSpan {
    double fewest = 0, most = 0;
};
PaceSpan varyingPace(const StreamPathState& s, uint64_t pictures) {
    const std::vector<uint32_t>& lengths = s.videoPictureLengths;
    const double framesASecond = soundFramesASecond(s);
    if (lengths.empty() || pictures == 0 || s.videoTimescale == 0 || framesASecond <= 0)
        return {};
    const size_t run = size_t(std::min<uint64_t>(pictures, lengths.size()));
    uint64_t ticks = 0;
    for (size_t k = 0; k < run; ++k)
        ticks += lengths[k];
    uint64_t least = ticks, most = ticks;
    for (size_t k = run; k < lengths.size(); ++k) {
        ticks += lengths[k];
        ticks -= lengths[k - run];
        least = std::min(least, ticks);
        most = std::max(most, ticks);
    }
    const double perTick = framesASecond / double(s.videoTimescale) / double(run);
    return {double(least) * perTick, double(most) * perTick};
}

// A recording keeps one pace of sound frames to pictures; a sample whose own pace differs
// comes from another camera or setting (another sound rate or frame rate), and its timing
// would stretch the pictures or the sound. The pace is compared over the span both streams
// of the damaged data cover: what the cut could not frame may be sound that makes up a
// shortfall, or pictures the damage took that make up a surplus, and at each end the two
// tracks may part by what real muxers leave there (a few frames), or, where the damage
// reached, by one run of pictures or one gap of sound (a camera that writes a second of
// one kind at a time loses whole seconds of it). Sound between the pictures of which not
// one frame looks like the sample's (another channel layout) is another camera's too.
bool paceFits(const StreamPathState& s, uint64_t pictures, const CutEnds& ends) {
    constexpr double kSlack = 0.02;            // a phone's uneven pictures; 48 against 44.1 kHz is 9 %
    if (pictures == 0)
        return true;
    if (s.audioFramesWritten == 0)
        return s.audioBytesDropped == 0;
    const double pace = samplePace(s);
    if (pace <= 0)
        return true;
    const double framed = double(s.audioFramesWritten);
    const double unframed =
        averageAudioSampleSize > 0 ? double(s.audioBytesDropped) / double(averageAudioSampleSize) : 0;
    // The pictures the bytes no unit or frame claimed could have held, at the size of
    // those written.
    const double pictureBytes = pictureBytesOf(s, ends.dataBytes, ends.soundBytes);
    const double lostPictures =
        pictureBytes > 0 ? double(s.audioBytesDropped + s.videoBytesDropped) * double(pictures) / pictureBytes : 0;
    const double framesASecond = soundFramesASecond(s);
    // A lost end took pictures whose sound stayed or sound whose pictures stayed: as much
    // as the layout puts one ahead of the other, one run of pictures or one gap of sound
    // (a phone writes two seconds of sound ahead of its first pictures).
    double spare = 0;
    for (const bool lost : {ends.startLost, ends.endLost})
        spare += lost ? std::max(double(ends.gapFrames), double(ends.runPictures) * pace)
                      : kTrackEndSeconds * framesASecond;
    // Pictures of varying lengths: the cut's run may be any of the sample's own runs.
    const PaceSpan span = varyingPace(s, pictures);
    const double fewest = span.fewest > 0 ? std::min(pace, span.fewest) : pace;
    const double most = std::max(pace, span.most);
    return framed <= (double(pictures) + lostPictures) * most * (1 + kSlack) + spare &&
           framed + unframed + spare >= double(pictures) * fewest * (1 - kSlack);
}

// A cut file's media data box still says how long the recording was (losttail::inTail, at
// the sample's pace). Without that the file tells no length, and only what the cut itself
// met is counted.
void countLostTail(StreamPathState& s, uint64_t pictures, int64_t dataBytes, uint64_t soundBytes, int64_t pastTheEnd,
                   const std::vector<uint32_t>& pictureSizes) {
    losttail::Kept kept;
    kept.pictures = double(pictures + s.unitsBeforeKeyframe);
    kept.picturesWritten = pictures;
    kept.pictureBytes = pictureBytesOf(s, dataBytes, soundBytes);
    kept.soundFrames = s.audioFramesWritten;
    kept.soundBytes = double(soundBytes);
    kept.pace = samplePace(s);
    kept.soundFramesASecond = soundFramesASecond(s);
    if (s.videoTimescale != 0 && s.videoSampleDelta != 0)
        losttail::noteHeaviestRun(kept, pictureSizes, double(s.videoTimescale) / double(s.videoSampleDelta));
    const losttail::Lost lost = losttail::inTail(kept, pastTheEnd);
    s.videoPicturesDropped += lost.pictures;
    s.audioFramesDropped += lost.soundFrames;
    s.cutAmountUnknown = lost.least && (lost.pictures > 0 || lost.soundFrames > 0);
}

// A zeroed head took pictures and sound that no index names any more: the media among the
// zeros (losttail::zeroedHead), in the shares and at the sizes of what the cut wrote.
void countLostHead(QVideoRepairThread& t, ByteReader& in, uint64_t pictures, int64_t dataBytes, uint64_t soundBytes) {
    StreamPathState& s = t.stream;
    const losttail::ZeroedHead head = losttail::zeroedHead(in, dataBytes, int64_t(t.moovPos));
    if (head.media <= 0)
        return;
    losttail::Kept kept;
    kept.picturesWritten = pictures;
    kept.pictureBytes = pictureBytesOf(s, dataBytes, soundBytes) - double(head.zeros);
    kept.soundFrames = s.audioFramesWritten;
    kept.soundBytes = double(soundBytes);
    const losttail::Lost lost = losttail::inSpan(kept, head.media);
    s.videoPicturesDropped += lost.pictures;
    s.audioFramesDropped += lost.soundFrames;
}

// What the cut of the damaged file leaves for the mux to judge.
struct CutOutcome {
    bool stopped = false;
    bool paceFitsSample = true;
    bool soundUnheard = false;  // the recording has sound the sample has no track for
    uint64_t picturesWritten = 0;
};

// The sound goes into the raw video file when that is a container: the file is then
// the repair and the media tool only checks it.
void startCutContainer(QVideoRepairThread& t, Segmenter& x, bool audio, bool container, bool otherSound) {
    if (audio && container && otherSound)
        t.stream.soundInVideoFile = x.pictures.carrySoundAs(t.stream.soundDescription,
                                                            static_cast<uint32_t>(audioSampleRate),
                                                            t.stream.soundFormat.frameSamples);
    else if (audio && container)
        t.stream.soundInVideoFile = x.pictures.carrySound(static_cast<uint32_t>(audioSampleRate),
                                                          static_cast<uint32_t>(audioChannelCount));
}

// Ends the raw video file after a cut that ran to its end.
void finishCutVideo(QVideoRepairThread& t, Segmenter& x, OutputFile* videoStream, bool stopped) {
    if (videoStream && x.brokenAt() >= 0 && !stopped) {
        // The file gave out under the copy: only what was whole by then stays.
        const int64_t end = x.pictures.keepWhole(t.stream.videoPayloadStart, x.brokenAt(), x.queuedEnd());
        videoStream->truncate(end);
        t.stream.videoBytesDropped += static_cast<uint64_t>(x.queuedEnd() - end);
        t.noteOutputPicture(int64_t(x.pictures.pictures()));
        if (x.queuedEnd() > end)
            ++t.stream.videoPicturesDropped;  // at least the one the break went through
    }
    // The raw start-code stream is muxed at the pace the same tables give.
    t.stream.timingGuessed = pictureTiming(t.stream).guessed;
    const StreamPathState& s = t.stream;
    if (videoStream && s.videoPayloadStart >= 0 && !stopped) {
        const PictureTiming timing = cutTiming(s, x.pictures.pictures());
        x.pictures.displayMatrix(s.videoMatrix);
        if (!x.startLost()) {
            x.pictures.soundDelay(s.soundEncoderDelay);
            x.pictures.soundLead(s.soundLead, s.soundLeadTimescale);
        }
        else
            x.pictures.soundFromKeyDecode(decodeLead(s, timing), x.leadingLeftOut());
        if (!x.pictures.finish(*videoStream, s.videoPayloadStart, s.videoSampleDescription, timing.timescale,
                               timing.delta))
            qDebug().noquote() << "stream cut of" << t.fileName << ": the raw video file could not be finished";
    }
}

// Cuts the damaged file into the raw video file and the sound stream.
CutOutcome cutDamagedFile(QVideoRepairThread& t, ByteReader& in, OutputFile* videoStream,
                          const QString& audioTablePath, const QString& videoTablePath,
                          const QString& videoStreamPath, bool hevc, bool audio, bool container, bool otherSound) {
    CutOutcome out;
    Segmenter x(t, in, videoStream, hevc, audio);
    startCutContainer(t, x, audio, container, otherSound);
    x.videoTable.load(videoTablePath, 4);
    if (audio)
        x.audioTable.load(audioTablePath, 3);
    x.run();
    out.stopped = x.stopped || stopFlag;
    t.stream.cutFinished = !out.stopped;
    finishCutVideo(t, x, videoStream, out.stopped);
    const StreamPathState& s = t.stream;
    // Without a picture written there is no pace to set against the sample's.
    if (audio && !out.stopped && x.pictures.pictures() > 0)
        out.paceFitsSample = paceFits(t.stream, x.pictures.pictures() + t.stream.unitsBeforeKeyframe,
                                      {x.startLost(), !x.dataComplete(), x.mostPicturesInARun(),
                                       x.mostFramesInAGap(), x.dataBytes(), x.audioBytesWritten});
    out.soundUnheard = !audio && x.gapsOfSound() >= kSoundGaps;
    capSoundLeftOut(t.stream, x.pictures.pictures());
    countLostTail(t.stream, x.pictures.pictures(), x.dataBytes(), x.audioBytesWritten, x.bytesPastTheEnd(),
                  x.pictures.sizesBeforeTheLast());
    countLostHead(t, in, x.pictures.pictures(), x.dataBytes(), x.audioBytesWritten);
    out.picturesWritten = x.pictures.pictures();
    // What the container holds, at the pace it plays: the figures of what was left
    // out are told in its time without reading the output again.
    if (videoStream && s.videoPayloadStart >= 0 && !out.stopped) {
        const PictureTiming timing = cutTiming(s, x.pictures.pictures());
        t.containerWritten = {int64_t(x.pictures.pictures()), int64_t(s.audioFramesWritten),
                              double(timing.delta) / double(timing.timescale),
                              audioSampleRate > 0 ? frameSamplesOf(s) / audioSampleRate : 0};
    }
    if (audio && x.audioBytesWritten == 0 && aacStream) {
        static const uint8_t kNothing[7] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
        std::fwrite(kNothing, 1, 7, aacStream);
    }
    qDebug().noquote() << "stream cut of" << t.fileName << ":" << s.unitsWritten << "units,"
                       << s.unitsBeforeKeyframe << "pictures before the first key picture left out,"
                       << s.audioFramesWritten << "sound frames;" << s.videoBytesDropped
                       << "bytes of pictures and" << s.audioBytesDropped
                       << "bytes between pictures that could not be cut into sound frames dropped";
    return out;
}

// Muxes the cut streams at the pace the cut took.
bool muxCutStreams(QVideoRepairThread& t, uint64_t picturesWritten, bool audio, const QString& videoStreamPath,
                   const QString& aacPath, const QString& damagedPath, bool hevc) {
    // The mux reads the pictures' pace from the same tables: it gets the one the cut took,
    // never a length the sample's tables give that the cut refused.
    {
        const PictureTiming timing = cutTiming(t.stream, picturesWritten);
        t.stream.videoTimescale = timing.timescale;
        t.stream.videoSampleDelta = timing.delta;
        t.stream.videoDuration = uint64_t(timing.delta) * videoSampleCount;
    }
    if (audio) {
        audioTrackPresent = false;
        return hevc ? t.handlers.tool.MuxHevcWithAac(t, videoStreamPath, aacPath, damagedPath, currentReferencePath)
                    : t.handlers.tool.MuxH264WithAac(t, videoStreamPath, aacPath, damagedPath, currentReferencePath);
    }
    return hevc ? t.handlers.tool.MuxHevcOnly(t, videoStreamPath, damagedPath, currentReferencePath)
                : t.handlers.tool.MuxH264Only(t, videoStreamPath, damagedPath, currentReferencePath);
}

bool extract(QVideoRepairThread& t, OutputFile* videoStream, const QString& audioTablePath,
             const QString& videoTablePath, const QString& videoStreamPath, const QString& aacPath,
             const QString& damagedPath, bool hevc) {
    outputWritten = true;
    mediaToolPathUsed = true;
    const bool container = videoStream && t.stream.videoPayloadStart >= 0;
    const bool otherSound = t.stream.soundFormat.codec != soundframes::Codec::Aac;
    // Sound other than AAC has no raw stream form the mux takes: only the container
    // carries it; without one it is left out and counted.
    if (audioTrackPresent && otherSound && !container) {
        qWarning().noquote() << "audio dropped from" << t.fileName << ": the sample gives no container for its sound";
        t.stream.audioDropped = true;
        audioTrackPresent = false;
    }
    const bool audio = audioTrackPresent;
    CutOutcome cut;
    {
        ByteReader in;  // read-only
        if (in.open(damagedPath, std::min(VideoLimits::kStreamView, samplewalk::windowFor(damagedPath)))) {
            t.damagedFileSize = static_cast<uint64_t>(in.size());
            currentFileSize = in.size();
            cut = cutDamagedFile(t, in, videoStream, audioTablePath, videoTablePath, videoStreamPath, hevc, audio,
                                 container, otherSound);
        }
    }
    if (videoStream)
        videoStream->close();
    if (aacStream) {
        std::fclose(aacStream);
        aacStream = nullptr;
    }
    if (cut.stopped || stopFlag)
        return false;  // the user stopped the run: no mux of a half-cut stream
    if (!cut.paceFitsSample || cut.soundUnheard) {
        qDebug().noquote() << "stream cut of" << t.fileName
                           << (cut.soundUnheard ? ": the recording has sound, the sample none"
                                                : ": the sample's sound and pictures keep another pace");
        audioTrackPresent = false;
        streamPathFailed = true;
        return false;
    }
    return muxCutStreams(t, cut.picturesWritten, audio, videoStreamPath, aacPath, damagedPath, hevc);
}

}  // namespace

bool ExtractH264Streams(QVideoRepairThread& t, OutputFile* videoStream, const QString& audioTablePath,
                        const QString& videoTablePath, const QString& videoStreamPath, const QString& aacPath,
                        const QString& damagedPath) {
    return extract(t, videoStream, audioTablePath, videoTablePath, videoStreamPath, aacPath, damagedPath, false);
}

bool ExtractHevcStreams(QVideoRepairThread& t, OutputFile* videoStream, const QString& audioTablePath,
                        const QString& videoTablePath, const QString& videoStreamPath, const QString& aacPath,
                        const QString& damagedPath) {
    return extract(t, videoStream, audioTablePath, videoTablePath, videoStreamPath, aacPath, damagedPath, true);
}
