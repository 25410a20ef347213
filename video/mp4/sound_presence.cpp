#include "video/mp4/sound_presence.h"

#include <algorithm>
#include <cstdlib>

namespace soundpresence {

namespace {

// The bits of each frame type after the header byte, speech modes then the silence
// descriptor; the types after it carry none.
constexpr uint32_t kNarrowBits[] = {95, 103, 118, 134, 148, 159, 204, 244, 39};
constexpr uint32_t kWideBits[] = {132, 177, 253, 285, 317, 365, 397, 461, 477, 40};

// Speech and silence frames only: a frame that says it is bad (quality bit clear) does
// not count, and zeros would read as a chain of them.
uint32_t amrLength(uint8_t header, bool wide) {
    if ((header & 0x83) != 0 || (header & 0x04) == 0)
        return 0;
    const int type = header >> 3;
    return type <= amrSilenceType(wide) ? amrFrameBytes(type, wide) : 0;
}

}  // namespace

uint32_t amrFrameBytes(int type, bool wideband) {
    if (type == kAmrNoData)
        return 1;
    if (type < 0 || type > amrSilenceType(wideband))
        return 0;
    return 1 + ((wideband ? kWideBits : kNarrowBits)[type] + 7) / 8;
}

int amrPaddingBits(int type, bool wideband) {
    const uint32_t bytes = amrFrameBytes(type, wideband);
    return bytes <= 1 ? 0 : int((bytes - 1) * 8 - (wideband ? kWideBits : kNarrowBits)[type]);
}

bool pcmAt(const uint8_t* b, size_t n) {
    constexpr size_t kFewest = 2048;  // bytes: a few hundred samples
    constexpr size_t kMost = 16384;
    constexpr double kSmooth = 0.5;   // random data steps 4/3 of its mean level
    constexpr double kQuietest = 16;  // below this mean level noise is as rough as data
    if (n < kFewest)
        return false;
    n = std::min(n, kMost);
    for (size_t offset = 0; offset < 2; ++offset) {
        const size_t count = (n - offset) / 2;
        for (const bool bigEndian : {false, true}) {
            const auto sample = [&](size_t i) {
                const uint8_t* p = b + offset + 2 * i;
                return int(int16_t(bigEndian ? (p[0] << 8 | p[1]) : (p[1] << 8 | p[0])));
            };
            for (const size_t channels : {size_t(1), size_t(2)}) {
                double level = 0, steps = 0;
                for (size_t i = channels; i < count; ++i) {
                    level += std::abs(sample(i));
                    steps += std::abs(sample(i) - sample(i - channels));
                }
                if (level >= kQuietest * double(count - channels) && steps < kSmooth * level)
                    return true;
            }
        }
    }
    return false;
}

int amrFramesFrom(const uint8_t* b, size_t n) {
    int most = 0;
    for (const bool wide : {false, true}) {
        int frames = 0;
        size_t x = 0;
        while (x < n) {
            const uint32_t length = amrLength(b[x], wide);
            if (length == 0 || x + length > n)
                break;
            ++frames;
            x += length;
        }
        most = std::max(most, frames);
    }
    return most;
}

int amrFramesBefore(const uint8_t* b, size_t n) {
    int most = 0;
    for (const bool wide : {false, true}) {
        for (int type = 0; type <= amrSilenceType(wide); ++type) {
            const uint32_t length = amrFrameBytes(type, wide);
            const uint8_t header = amrHeader(type);
            int frames = 0;
            for (size_t x = n; x >= length && b[x - length] == header; x -= length)
                ++frames;
            most = std::max(most, frames);
        }
    }
    return most;
}

}  // namespace soundpresence
