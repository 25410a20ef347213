// What both H.264 frame scanners (access-unit delimiters and the pattern fallback) test bytes
// with, and the step that meets a movie box on the way.
#include "video/mp4/avc_scan_support.h"

#include "common/nal_length.h"
#include "video/mp4/moov_probe.h"

#include <cstring>

namespace avcscan {

// The static is built on the first call and lives to program end, so callers may keep the
// reference. A rule pairs a first byte with accepted third bytes: 01 xx 15 passes whatever xx is.
const AudioStartTest& delimiterAudioStart() {
    static const AudioStartTest test(DelimiterAudioStarts, DelimiterAudioStartsPairs,
                                     {{0x01, {0x15, 0x16, 0x34, 0x38, 0x55, 0xD5}}, {0x20, {0x0B, 0x0C}}});
    return test;
}

const AudioStartTest& plainAudioStart() {
    static const AudioStartTest test(
        PlainAudioStarts, PlainAudioStartsPairs,
        {{0x01, {0x15, 0x16, 0x20, 0x34, 0x38, 0x55, 0x56, 0x58, 0x98, 0x9B, 0x9C, 0x9D, 0x9F, 0xD5, 0xF8}},
         {0x20, {0x0B, 0x0C, 0x88, 0x89, 0x8A, 0x8B, 0x8C, 0x8D, 0x8E, 0x8F}},
         {0x21, {0x05, 0x0E, 0x53, 0x54, 0x55, 0x88, 0x89, 0x8A, 0x8B, 0x8C, 0x8D, 0x8E, 0x8F, 0xCF, 0xD4}}});
    return test;
}

// Its third-byte rules equal those of delimiterAudioStart(); only the tables passed in differ.
const AudioStartTest& markerAudioStart() {
    static const AudioStartTest test(MarkerAudioStarts, MarkerAudioStartsPairs,
                                     {{0x01, {0x15, 0x16, 0x34, 0x38, 0x55, 0xD5}}, {0x20, {0x0B, 0x0C}}});
    return test;
}

const NalStartTest& delimiterNalStart() {
    static const NalStartTest test{0x01, 0x06, 0x21, 0x25, 0x27, 0x28, 0x41, 0x65, 0x68};
    return test;
}

// With 1- or 2-byte lengths the plain scan's bulk skip also stops on these headers, so a value
// added here takes effect there too.
const NalStartTest& plainNalStart() {
    static const NalStartTest test{0x01, 0x06, 0x21, 0x25, 0x27, 0x28, 0x41, 0x61, 0x65, 0x68};
    return test;
}

int unitLengthSizeIn(const QByteArray& stsd) {
    // stsd header (16 bytes), the sample entry's header (8) and its visual fields (78),
    // then the entry's boxes.
    constexpr int kFirstEntry = 16, kEntryBoxes = kFirstEntry + 8 + 78;
    const auto* b = reinterpret_cast<const uint8_t*>(stsd.constData());
    const int size = stsd.size();
    // Guards the read of the entry's size below; an empty copy also ends here.
    if (size < kEntryBoxes)
        return 4;
    auto word = [b](int64_t at) {
        return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | b[at + 3];
    };
    // The stated entry size is clamped to the copy, in 64 bits so that a damaged size such as
    // FFFFFFFF cannot wrap.
    const int64_t entryEnd = std::min<int64_t>(size, kFirstEntry + int64_t(word(kFirstEntry)));
    for (int64_t at = kEntryBoxes; at + 8 <= entryEnd;) {
        const uint32_t boxSize = word(at);
        if (std::memcmp(b + at + 4, "avcC", 4) == 0) {
            // 13 is the 8-byte box header plus five payload bytes, the fifth of which holds the
            // length size.
            if (at + 13 > entryEnd)
                break;
            return nallength::statedSize(b + at + 8, size_t(entryEnd - at - 8), false);
        }
        // A size below 8 cannot cover the box's own header, and 0 would keep the loop here
        // forever.
        if (boxSize < 8)
            break;
        at += boxSize;
    }
    return 4;
}

// Members initialize in declaration order: n_ reads framing_ and aacCuts_ reads aac_, so each must
// stay declared after its source. pos_ refers to t.scanPos itself, so moves by the free functions
// show here.
ScanContext::ScanContext(QVideoRepairThread& t, int lengthSize)
    : t_(t), m_(t.mp4), bytes_(t.damagedFile), lines_(t), pos_(t.scanPos), end_(scanEndOf(t)), framing_(lengthSize),
      n_(framing_.size()),
      aac_(t.mp4.soundStsdCopy.isEmpty() ? sampletracks::AacConfig{} : sampletracks::cuttableAac(t.mp4.soundStsdCopy)),
      aacCuts_(aac_.cutsAsLowComplexity()) {}

void meetMoov(QVideoRepairThread& t, ScanBytes& bytes, uint64_t typePos, bool probe) {
    // Stored even without a probe, because callers step over the box or test for the end of the
    // data with it.
    t.moovSize = bytes.sizeBefore(typePos);
    if (!probe)
        return;
    if (!moovProbed) {
        const uint64_t keep = t.scanPos;
        t.scanPos = typePos + 8;  // the probe starts on the mvhd type field
        ProbeMovCodec(t, ProbeCaller::FrameScanner);
        t.scanPos = keep;
        // Pointers taken from bytes before this must be fetched again.
        bytes.invalidate();
    }
    moovProbed = true;
}

StepEnd searchUnitStart(QVideoRepairThread& t, ScanBytes& bytes, uint64_t end, const uint8_t* unitStart,
                        size_t unitStartSize) {
    // Delimiters and markers begin with 00 but for 1-byte lengths.
    static const FirstBytes zeroStops = firstBytes({0x00, 'm'});
    FirstBytes otherStops{};
    // With 1-byte lengths the delimiter is 02 09, so the stop set must hold 02 instead of 00.
    if (unitStart[0] != 0)
        otherStops = firstBytes({unitStart[0], 'm'});
    const FirstBytes& stops = unitStart[0] == 0 ? zeroStops : otherStops;
    uint64_t& pos = t.scanPos;
    while (scanBudget > 0 && !stopFlag.load(std::memory_order_relaxed) && pos < end) {
        // The loop condition keeps scanBudget positive here; a negative one would turn into a huge
        // limit in the cast.
        const uint64_t passed = bytes.skip(pos, std::min(end, pos + uint64_t(scanBudget)), stops);
        pos += passed;
        scanBudget -= int64_t(passed);
        if (scanBudget <= 0 || stopFlag.load(std::memory_order_relaxed) || pos >= end)
            break;
        const uint8_t* b = bytes.at(pos);
        if (std::memcmp(b, unitStart, unitStartSize) == 0)
            return StepEnd::Stay;
        if (std::memcmp(b, "moov", 4) == 0 && bytes.fourcc(pos + 8, "mvhd")) {
            meetMoov(t, bytes, pos, true);
            // pos is on the type, 4 bytes into the box: with end 1000 and a size of 200, the type
            // lies at 804, and 804 + 200 = 1004.
            if (pos + t.moovSize == end + 4)  // the box closes the data
                return StepEnd::EndScan;
        }
        ++pos;
        --scanBudget;
    }
    return StepEnd::Advance;
}

}  // namespace avcscan
