// One candidate AAC frame through the raw-data-block parser the stream cut and the MPEG-4
// scanner trust: the first byte picks the channel configuration and the sampling rate.
#include "video/engine/adts.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const int channels = 1 + data[0] % 7;
    const int rate = aacSampleRates()[size_t(data[0] >> 3) % aacSampleRates().size()];
    const size_t length = aacBlockLength(data + 1, size - 1, channels, rate);
    if (length > size - 1)
        std::abort();  // a frame never reaches past the bytes it was given
    return 0;
}
