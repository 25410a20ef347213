/*
 * Counts the zeros at the start of a damaged file, then asks the sample how far into a recording
 * the media data begins and takes that distance off the count.
 */
#include "video/mp4/zeroed_head.h"

#include "video/engine/video_state.h"
#include "video/mp4/lost_tail.h"

#include <QString>
#include <algorithm>

namespace losttail {

ZeroedHead zeroedHead(ByteReader& damaged, int64_t limit, int64_t foundMoov) {
    if (!advanceRepairMode || (foundMoov >= 4 && damaged.fourccAt(foundMoov, "moov")))
        return {};
    constexpr int64_t kStep = 64 * 1024;
    limit = std::min(limit, damaged.size());
    int64_t zeros = 0;
    for (bool more = true; more && zeros < limit && !stopFlag;) {
        const int64_t n = std::min(kStep, limit - zeros);
        const uint8_t* w = damaged.window(zeros, size_t(n));
        const uint8_t* nonzero = std::find_if(w, w + n, [](uint8_t b) { return b != 0; });
        zeros += nonzero - w;
        // Only a window that was zero to its end asks for the next one.
        more = nonzero == w + n;
    }
    constexpr int64_t kLeastZeroed = 8;  // a box header's worth: less is a size field's zeros
    const QString samplePath = currentReferencePath;
    ByteReader sample;  // read-only
    if (zeros < kLeastZeroed || samplePath.isEmpty() || !sample.open(samplePath, ByteReader::kDefaultWindow) ||
        sample.size() <= 0)
        return {};
    const MediaData data = locateMediaData(sample);
    if (!data.inBox)
        return {};
    // With the movie box ahead, media starting at 1000 in a 10000-byte sample is put at 2000 in a
    // 20000-byte damaged file, so 5000 zeros cost 3000 bytes of media.
    const double ahead = data.movieAhead ? double(data.start) * double(damaged.size()) / double(sample.size())
                                         : double(data.start);
    return {zeros, std::max<int64_t>(0, zeros - int64_t(ahead))};
}

}  // namespace losttail
