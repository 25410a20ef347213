#include "video/mp4/sound_presence.h"

#include <algorithm>
#include <cstdlib>

namespace soundpresence {

namespace {

// Frame lengths by frame type, header byte included; the last type is the silence
// descriptor. A frame that says it is bad (quality bit clear) does not count: zeros would
// read as a chain of them.
constexpr int kNarrowTypes = 9;
constexpr uint32_t kNarrow[kNarrowTypes] = {13, 14, 16, 18, 20, 21, 27, 32, 6};
constexpr int kWideTypes = 10;
constexpr uint32_t kWide[kWideTypes] = {18, 24, 33, 37, 41, 47, 51, 59, 61, 6};

uint32_t amrLength(uint8_t header, bool wide) {
    if ((header & 0x83) != 0 || (header & 0x04) == 0)
        return 0;
    const int type = header >> 3;
    if (type >= (wide ? kWideTypes : kNarrowTypes))
        return 0;
    return wide ? kWide[type] : kNarrow[type];
}

}  // namespace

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
        for (int type = 0; type < (wide ? kWideTypes : kNarrowTypes); ++type) {
            const uint32_t length = wide ? kWide[type] : kNarrow[type];
            const uint8_t header = uint8_t(type << 3 | 0x04);
            int frames = 0;
            for (size_t x = n; x >= length && b[x - length] == header; x -= length)
                ++frames;
            most = std::max(most, frames);
        }
    }
    return most;
}

}  // namespace soundpresence
