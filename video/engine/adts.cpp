/*
 * Builds the seven-byte ADTS header of an AAC frame and judges whether bytes begin, or wholly
 * form, a raw AAC block. The header side takes rate and channel count from program-wide values,
 * joins the fields as text of bits and leaves the result in adtsHeaderBytes. On the parsing side,
 * key looks at the first fields alone, while aacBlockLength walks a whole block through
 * BlockParser and the codebooks. They share one bit reader, so each part must be read in stream
 * order, even where its value is not needed, for the next to begin at the right bit.
 */
#include "video/engine/adts.h"

#include "video/engine/aac_books.h"

#include "video/engine/video_state.h"

#include <QStringList>

#include <algorithm>
#include <iterator>
#include <vector>

// An entry's place is the four-bit rate code an ADTS header carries, so the order must stay: 44100
// stands at 4 and is written as 0100.
const std::array<int, 13>& aacSampleRates() {
    static const std::array<int, 13> rates = {96000, 88200, 64000, 48000, 44100, 32000, 24000,
                                              22050, 16000, 12000, 11025, 8000,  7350};
    return rates;
}

const std::map<int, QString>& aacSampleRateBits() {
    static const std::map<int, QString> table = [] {
        std::map<int, QString> m;
        for (int i = 0; i < 13; ++i)
            m.emplace(aacSampleRates()[size_t(i)], ToBinaryString(i, 4));
        return m;
    }();
    return table;
}

bool adtsParametersValid() {
    // channel_configuration has three bits; a rate outside the table has no index.
    return audioChannelCount >= 0 && audioChannelCount <= 7 && aacSampleRateBits().count(audioSampleRate) == 1;
}

// Digits go in front from the lowest bit up, then zeros pad them: 5 in width 4 gives 0101. Zero or
// a negative value gives padding alone. A value too wide is not cut and would shift the fields
// behind it.
QString ToBinaryString(int64_t value, int width) {
    QString digits;
    for (int64_t v = value; v > 0; v >>= 1)
        digits.prepend(QLatin1Char(v & 1 ? '1' : '0'));
    while (digits.size() < width)
        digits.prepend(QLatin1Char('0'));
    return digits;
}

// Four bits make a digit and a space parts the pairs, so 1111111111110001 becomes "FF F1". One to
// three bits left over at the end are dropped.
QString BuildBitStringHexMap(const QString& bits) {
    static const char* const hex = "0123456789ABCDEF";
    QString out;
    int digits = 0;
    for (int i = 0; i + 4 <= bits.size(); i += 4) {
        int v = 0;
        for (int j = 0; j < 4; ++j)
            v = v << 1 | (bits[i + j] == QLatin1Char('1') ? 1 : 0);
        if (digits > 0 && digits % 2 == 0)
            out.append(QLatin1Char(' '));
        out.append(QLatin1Char(hex[v]));
        ++digits;
    }
    return out;
}

// The fields join to 18 + 5 + 7 + 13 + 13 = 56 bits. For 44100 Hz, two channels and n = 100 the
// length field holds 107, header included, and the bytes are FF F1 50 80 0D 7F FC. On a refusal
// adtsHeaderBytes keeps what it held.
bool BuildAdtsHeader(uint32_t n) {
    // This check has to come first: at() below throws for a rate the table lacks.
    if (!adtsParametersValid() || n > kMaxAdtsPayload)
        return false;
    QString bits = QStringLiteral("111111111111000101");  // syncword, MPEG-4, layer 0, no CRC, AAC LC
    bits += aacSampleRateBits().at(audioSampleRate) + QLatin1Char('0');
    bits += ToBinaryString(audioChannelCount, 3) + QStringLiteral("0000");
    bits += ToBinaryString(n + 7, 13) + QStringLiteral("1111111111100");  // VBR fullness, one raw block
    const QStringList hexBytes = BuildBitStringHexMap(bits).split(QLatin1Char(' '));
    if (hexBytes.size() != 7)
        return false;
    for (int i = 0; i < 7; ++i)
        adtsHeaderBytes[i] = static_cast<uint8_t>(hexBytes[i].toUInt(nullptr, 16));
    return true;
}

// Packs the kept fields into one number, each shifted in below the last, and gives kNone when a
// field rules a frame start out. A pair (1) with tag 0, common window 1, window sequence 0, shape
// 1, max_sfb 49 and ms mask 1 grows through 16, 33, 132, 265 and 17009 to 68037. Gain and grouping
// are read but left out, so frames differing in these alone share a key.
uint32_t AacFrameStart::key(const uint8_t* b) const {
    constexpr uint32_t kSingleChannel = 0, kChannelPair = 1, kFill = 6;
    aac::BlockBits bits(b, kBytes);
    uint32_t key = 0;
    auto take = [&](int n, bool keep) {
        const uint32_t v = bits.read(n);
        if (keep)
            key = key << n | v;
        return v;
    };
    auto streamInfoOk = [&] {
        if (take(1, false) != 0)  // ics_reserved_bit
            return false;
        const uint32_t windowSequence = take(2, true);
        take(1, true);                  // window_shape
        if (windowSequence == 2) {  // eight short windows
            take(4, true);           // max_sfb
            take(7, false);          // scale_factor_grouping: read past, not kept
            return true;
        }
        // No AAC rate has more than 51 bands in a long window, so a larger max_sfb rules a frame
        // start out.
        return take(6, true) <= 51 && take(1, false) == 0;  // max_sfb, predictor_data_present
    };
    uint32_t element = take(3, false);
    if (element == kFill) {
        // Encoders put a fill element ahead of the channels now and then (an encoder's
        // name, padding): the frame is known by the element behind it.
        uint32_t count = take(4, false);
        // 15 announces a further count byte: with 20 there the element holds 15 + 20 - 1 = 34
        // bytes. With 0 the unsigned sum wraps round to 14.
        if (count == 15)
            count += take(8, false) - 1;
        bits.skip(8 * size_t(count));
        element = take(3, false);
    }
    key = element;
    if (take(4, true) != 0)  // element_instance_tag
        return kNone;
    if ((channels_ == 1 && element != kSingleChannel) || (channels_ == 2 && element != kChannelPair) ||
        (element != kSingleChannel && element != kChannelPair))
        return kNone;
    // Without a common window the pair goes straight on to its first channel, whose global_gain
    // stands ahead of the stream info, just as in a single channel.
    if (element == kChannelPair && take(1, true) == 1) {  // common_window
        if (!streamInfoOk())
            return kNone;
        return take(2, true) != 3 ? key : kNone;  // ms_mask_present 3 is reserved
    }
    take(8, false);  // global_gain
    return streamInfoOk() ? key : kNone;
}

namespace {

using AacCode = aac::Code;
// Band k covers the spectral lines from offsets[k] up to, not including, offsets[k + 1].
struct AacBands {
    const uint16_t* offsets;
    size_t count;
};
#include "video/engine/aac_tables.inc"

}  // namespace

// The tree starts as a root with two empty children, and each code is threaded in from its highest
// bit. Leaves hold -e - 1 rather than -e, since entry 0 would otherwise look like "no code".
aac::Book::Book(const Code* codes, size_t count) : codes_(codes), count_(count), tree_(2, 0) {
    for (size_t e = 0; e < count; ++e) {
        size_t node = 0;
        for (int i = codes[e].length - 1; i >= 0; --i) {
            const size_t slot = 2 * node + (codes[e].code >> i & 1);
            if (i == 0) {
                tree_[slot] = -int32_t(e) - 1;
            } else {
                if (tree_[slot] <= 0) {
                    // The new node's index is taken before the tree grows: with 6 values there are
                    // nodes 0 to 2, so the next is 3.
                    tree_[slot] = int32_t(tree_.size() / 2);
                    tree_.resize(tree_.size() + 2, 0);
                }
                node = size_t(tree_[slot]);
            }
        }
    }
    // Each prefix walks the tree as far as its bits go.
    Q_ASSERT(tree_.size() / 2 < (1u << (16 - kIndexShift)));
    table_.assign(size_t(1) << kTableBits, 0);
    for (uint32_t prefix = 0; prefix < table_.size(); ++prefix) {
        size_t node = 0;
        for (int depth = 1; depth <= kTableBits; ++depth) {
            const int32_t next = tree_[2 * node + (prefix >> (kTableBits - depth) & 1)];
            if (next == 0)
                break;  // no codeword: the slot stays 0
            if (next < 0) {
                // A short codeword fills the slot of every prefix that begins with it: one of 3
                // bits takes 128 of the 1024. Entry 5 at depth 3 is stored as 5 << 6 | 3 = 323.
                table_[prefix] = uint16_t(uint32_t(-next - 1) << kIndexShift | uint32_t(depth));
                break;
            }
            node = size_t(next);
            // All ten bits are used up and the codeword goes on, so the slot keeps the node from
            // which walk continues.
            if (depth == kTableBits)
                table_[prefix] = uint16_t(node << kIndexShift | kSubtree);
        }
    }
}

// The books are built together on the first call and kept from then on. The index is not checked,
// so callers must stay within 0 to 11.
const aac::Book& aac::book(int index) {
    static const Book books[12] = {
        Book(kAacScaleFactorBook, std::size(kAacScaleFactorBook)),
        Book(kAacBook1, std::size(kAacBook1)),   Book(kAacBook2, std::size(kAacBook2)),
        Book(kAacBook3, std::size(kAacBook3)),   Book(kAacBook4, std::size(kAacBook4)),
        Book(kAacBook5, std::size(kAacBook5)),   Book(kAacBook6, std::size(kAacBook6)),
        Book(kAacBook7, std::size(kAacBook7)),   Book(kAacBook8, std::size(kAacBook8)),
        Book(kAacBook9, std::size(kAacBook9)),   Book(kAacBook10, std::size(kAacBook10)),
        Book(kAacBook11, std::size(kAacBook11))};
    return books[index];
}

namespace {

using aac::BlockBits;

// The rules the syntax and a decoder hold an AAC LC stream to.
class BlockParser {
public:
    // The reader is held by reference: the caller reads on where a parse stopped. rateIndex picks
    // the band tables and must be valid for both.
    BlockParser(BlockBits& bits, size_t rateIndex) : bits_(bits), rate_(rateIndex) {}

    struct Info {
        bool eightShort = false;
        int maxSfb = 0;
        int groups = 1;
        std::array<int, 8> groupLength{{1}};
    };

    bool icsInfo(Info& info) {
        if (bits_.read(1) != 0)  // ics_reserved_bit
            return false;
        const uint32_t sequence = bits_.read(2);
        bits_.read(1);  // window_shape
        info.eightShort = sequence == 2;
        if (info.eightShort) {
            info.maxSfb = int(bits_.read(4));
            const uint32_t grouping = bits_.read(7);
            info.groups = 1;
            info.groupLength = {1, 0, 0, 0, 0, 0, 0, 0};
            // From the top down, each grouping bit tells whether the next window joins the current
            // group (1) or opens a new one (0). 1101111 gives groups of 3 and 5; the lengths add
            // up to eight windows.
            for (int w = 6; w >= 0; --w) {
                if (grouping >> w & 1)
                    ++info.groupLength[size_t(info.groups - 1)];
                else
                    info.groupLength[size_t(info.groups++)] = 1;
            }
            // spectralData looks up band offsets with no check of its own and relies on this
            // bound.
            return bits_.ok() && size_t(info.maxSfb) <= kAacBands128[rate_].count;
        }
        info.maxSfb = int(bits_.read(6));
        info.groups = 1;
        info.groupLength = {1, 0, 0, 0, 0, 0, 0, 0};
        // predictor_data_present belongs to AAC Main; LC has none.
        return bits_.read(1) == 0 && bits_.ok() && size_t(info.maxSfb) <= kAacBands1024[rate_].count;
    }

    // info comes by value: channels with a common window both get the pair's, while without one
    // each fills its own copy, after the gain as the stream has it.
    bool stream(bool commonWindow, Info info) {
        const int globalGain = int(bits_.read(8));
        if (!commonWindow && !icsInfo(info))
            return false;
        Books books{};
        if (!sectionData(info, books) || !scaleFactorData(globalGain, info, books))
            return false;
        const AacBands& bands = (info.eightShort ? kAacBands128 : kAacBands1024)[rate_];
        if (bits_.read(1) && !pulseData(info, bands))  // pulse_data_present
            return false;
        if (bits_.read(1) && !tnsData(info))  // tns_data_present
            return false;
        if (bits_.read(1))  // gain_control_data_present: AAC SSR only
            return false;
        return spectralData(info, books, bands);
    }

    bool channelPair() {  // behind its element_instance_tag
        Info info;
        const bool common = bits_.read(1) != 0;
        if (common) {
            if (!icsInfo(info))
                return false;
            const uint32_t ms = bits_.read(2);
            if (ms == 3)
                return false;
            // Mask 1 carries a flag for each band of each group, so 2 groups of 12 bands take 24
            // bits. Masks 0 and 2 speak for all bands at once and carry no flags.
            if (ms == 1)
                bits_.skip(size_t(info.groups) * size_t(info.maxSfb));
        }
        return stream(common, info) && stream(common, info);
    }

private:
    using Books = std::array<std::array<uint8_t, 64>, 8>;

    bool sectionData(const Info& info, Books& books) {
        const int sectionBits = info.eightShort ? 3 : 5;
        const uint32_t escape = (1u << sectionBits) - 1;
        for (int g = 0; g < info.groups; ++g) {
            for (int k = 0; k < info.maxSfb;) {
                const uint32_t cb = bits_.read(4);
                if (cb == 12)
                    return false;  // reserved
                int length = 0;
                // A length field of all ones adds its value and asks for another field. With 5
                // bits, 40 comes as 31 and 9, and exactly 31 as 31 and 0.
                for (uint32_t v = escape; v == escape && bits_.ok();) {
                    v = bits_.read(sectionBits);
                    length += int(v);
                }
                // A length of 0 would leave k where it is, and one past maxSfb would claim bands
                // the group lacks.
                if (!bits_.ok() || length == 0 || k + length > info.maxSfb)
                    return false;
                for (int i = 0; i < length; ++i)
                    books[size_t(g)][size_t(k + i)] = uint8_t(cb);
                k += length;
            }
        }
        return true;
    }

    // Each delta keeps the scale factor inside 0..255.
    bool scaleFactorData(int globalGain, const Info& info, const Books& books) {
        // Noise energies are read past, not checked: no range of theirs tells a frame.
        int scale = globalGain;
        bool firstNoise = true;
        for (int g = 0; g < info.groups; ++g) {
            for (int k = 0; k < info.maxSfb; ++k) {
                const uint8_t cb = books[size_t(g)][size_t(k)];
                if (cb == 0)
                    continue;
                // The first noise band has its energy as 9 plain bits; later ones use codewords
                // like the other bands. The flag is not reset between groups.
                if (cb == 13 && firstNoise) {
                    firstNoise = false;
                    bits_.read(9);
                    continue;
                }
                const AacCode* c = aac::book(0).decode(bits_);
                if (!c)
                    return false;
                // The index is the change plus 60: from a scale of 120, index 55 leads to 115.
                // Books 13 and up (noise, intensity) leave the scale alone, though their codeword
                // had to be read to reach the next.
                if (cb < 13 && (scale += int(c->signs) - 60, scale < 0 || scale > 255))
                    return false;
            }
        }
        return true;
    }

    bool pulseData(const Info& info, const AacBands& bands) {  // long windows only
        if (info.eightShort)
            return false;
        const uint32_t pulses = bits_.read(2) + 1;
        uint32_t offset = bits_.read(6);  // pulse_start_sfb
        if (offset >= bands.count)
            return false;
        offset = bands.offsets[offset];
        for (uint32_t i = 0; i < pulses; ++i) {
            offset += bits_.read(5);
            bits_.read(4);
            if (offset > 1023)
                return false;
        }
        return true;
    }

    bool tnsData(const Info& info) {
        const int windows = info.eightShort ? 8 : 1;
        const uint32_t maxOrder = info.eightShort ? 7 : 12;
        for (int w = 0; w < windows; ++w) {
            const uint32_t filters = bits_.read(info.eightShort ? 1 : 2);
            if (filters == 0)
                continue;
            const uint32_t resolution = bits_.read(1);
            for (uint32_t f = 0; f < filters; ++f) {
                bits_.read(info.eightShort ? 4 : 6);  // length
                const uint32_t order = bits_.read(info.eightShort ? 3 : 5);
                // Only long windows can fail here: their five bits reach 31, while the three bits
                // of a short window end at 7.
                if (order > maxOrder)
                    return false;
                if (order == 0)
                    continue;
                bits_.read(1);  // direction
                const uint32_t compress = bits_.read(1);
                // A coefficient takes 3 bits, or 4 at the higher resolution, less one when
                // compressed. Order 12 with resolution 1 and compress 1 skips 12 * 3 = 36 bits.
                bits_.skip(order * (resolution + 3 - compress));
            }
        }
        return true;
    }

    // Each band's lines in codewords of four (books 1-4) or two values.
    bool spectralData(const Info& info, const Books& books, const AacBands& bands) {
        for (int g = 0; g < info.groups && bits_.ok(); ++g) {
            for (int k = 0; k < info.maxSfb && bits_.ok(); ++k) {
                const uint8_t cb = books[size_t(g)][size_t(k)];
                if (cb == 0 || cb > 11)
                    continue;
                // The windows of a group share their codewords, so a band 4 lines wide in a group
                // of 3 windows has 12 lines: three codewords of four, or six of two.
                const int lines = (bands.offsets[k + 1] - bands.offsets[k]) * info.groupLength[size_t(g)];
                const aac::Book& book = aac::book(cb);
                for (int i = 0; i < lines; i += cb < 5 ? 4 : 2) {
                    const AacCode* c = book.decode(bits_);
                    if (!c)
                        return false;
                    bits_.skip(c->signs);
                    for (int e = 0; e < c->escapes; ++e) {
                        int prefix = 0;
                        // The ones are counted up to the zero that ends them, then that count plus
                        // 4 bits follow: 110 is followed by 6. Eight ones are the most allowed.
                        while (bits_.read(1) && bits_.ok())
                            if (++prefix > 8)
                                return false;
                        bits_.skip(size_t(prefix) + 4);
                    }
                }
            }
        }
        // A skip past the end turns ok() false without stopping the loops at once; this catches
        // one behind the last codeword.
        return bits_.ok();
    }

    BlockBits& bits_;
    size_t rate_;
};

}  // namespace

// Gives the block's length in bytes, or 0 as soon as an element breaks a rule or the bytes run
// out. b must point at the block's first byte, since byte alignment is counted from there.
size_t aacBlockLength(const uint8_t* b, size_t n, int channelConfiguration, int sampleRate) {
    enum { kSce = 0, kCpe = 1, kCce = 2, kLfe = 3, kDse = 4, kPce = 5, kFil = 6, kEnd = 7 };
    // The channel elements each configuration must bring, in order: S a single channel, C a pair,
    // L the low-frequency one. Configuration 6 is SCCL, 1 + 2 + 2 + 1 channels.
    static const char* const kLayouts[] = {"", "S", "C", "SC", "SCS", "SCC", "SCCL", "SCCCL"};
    const auto& rates = aacSampleRates();
    const auto rate = std::find(rates.begin(), rates.end(), sampleRate);
    if (channelConfiguration < 1 || channelConfiguration > 7 || rate == rates.end() || !b)
        return 0;
    // 7350 Hz, at index 12, shares the band tables of 8000 Hz at 11.
    const size_t rateIndex = std::min<size_t>(size_t(rate - rates.begin()), 11);
    const char* layout = kLayouts[channelConfiguration];
    BlockBits bits(b, std::min<size_t>(n, 1u << 16));
    BlockParser parser(bits, rateIndex);
    // Encoders number the elements of a kind from 0 in their order.
    int tags[8] = {};
    // Each kind counts for itself: in SCC the single channel has tag 0 and the pairs 0 and 1.
    auto tagOk = [&](uint32_t id) { return bits.read(4) == uint32_t(tags[id]++); };
    for (;;) {
        const uint32_t id = bits.read(3);
        // A failed read gives 0, which is also the id of a single channel, so this must be asked
        // before the switch.
        if (!bits.ok())
            return 0;
        switch (id) {
        case kSce:
        case kLfe:
            // Once the layout is used up its closing zero matches no letter, so an extra element
            // is refused and layout never moves beyond the string.
            if (*layout++ != (id == kSce ? 'S' : 'L') || !tagOk(id))
                return 0;
            if (!parser.stream(false, {}))
                return 0;
            break;
        case kCpe:
            if (*layout++ != 'C' || !tagOk(id) || !parser.channelPair())
                return 0;
            break;
        case kDse: {
            bits.read(4);
            const bool align = bits.read(1) != 0;
            uint32_t count = bits.read(8);
            // Unlike a fill element's count, this one takes the second byte in full: 255 and 10
            // make 265 bytes.
            if (count == 255)
                count += bits.read(8);
            if (align)
                bits.align();
            bits.skip(8 * size_t(count));
            break;
        }
        case kFil: {
            uint32_t count = bits.read(4);
            if (count == 15)
                count += bits.read(8) - 1;
            bits.skip(8 * size_t(count));
            break;
        }
        case kEnd:
            // An end that comes before all channels of the layout is refused.
            if (*layout != '\0')
                return 0;
            // The last byte is padded, so a block of 1001 bits ends at bit 1008 and is 126 bytes
            // long.
            bits.align();
            return bits.ok() ? bits.used() / 8 : 0;
        default:  // coupling channels and program configs have no place in these layouts
            return 0;
        }
        if (!bits.ok())
            return 0;
    }
}
