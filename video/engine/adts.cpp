#include "video/engine/adts.h"

#include "video/engine/video_state.h"

#include <QStringList>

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

QString ToBinaryString(int64_t value, int width) {
    QString digits;
    for (int64_t v = value; v > 0; v >>= 1)
        digits.prepend(QLatin1Char(v & 1 ? '1' : '0'));
    while (digits.size() < width)
        digits.prepend(QLatin1Char('0'));
    return digits;
}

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

bool BuildAdtsHeader(uint32_t n) {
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

uint32_t AacFrameStart::key(const uint8_t* b) const {
    constexpr uint32_t kSingleChannel = 0, kChannelPair = 1, kFill = 6;
    size_t used = 0;
    uint32_t key = 0;
    auto take = [&](int n, bool keep) {
        uint32_t v = 0;
        for (int i = 0; i < n; ++i, ++used)
            v = v << 1 | (b[used >> 3] >> (7 - (used & 7)) & 1);
        if (keep)
            key = key << n | v;
        return v;
    };
    auto streamInfoOk = [&] {
        if (take(1, false) != 0)  // ics_reserved_bit
            return false;
        const uint32_t windowSequence = take(2, true);
        take(1, true);                  // window_shape
        if (windowSequence == 2)        // eight short windows
            return take(4, true) <= 15;  // max_sfb (the grouping is not kept)
        return take(6, true) <= 51 && take(1, false) == 0;  // max_sfb, predictor_data_present
    };
    uint32_t element = take(3, false);
    if (element == kFill) {
        // Encoders put a fill element ahead of the channels now and then (an encoder's
        // name, padding): the frame is known by the element behind it.
        uint32_t count = take(4, false);
        if (count == 15)
            count += take(8, false) - 1;
        used += 8 * size_t(count);
        element = take(3, false);
    }
    key = element;
    if (take(4, true) != 0)  // element_instance_tag
        return kNone;
    if ((channels_ == 1 && element != kSingleChannel) || (channels_ == 2 && element != kChannelPair) ||
        (element != kSingleChannel && element != kChannelPair))
        return kNone;
    if (element == kChannelPair && take(1, true) == 1) {  // common_window
        if (!streamInfoOk())
            return kNone;
        return take(2, true) != 3 ? key : kNone;  // ms_mask_present 3 is reserved
    }
    take(8, false);  // global_gain
    return streamInfoOk() ? key : kNone;
}
