#include "video/mp4/lost_tail.h"

#include "common/iso_box.h"
#include "common/iso_step_over.h"
#include "video/engine/video_limits.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace losttail {

MediaData locateMediaData(ByteReader& in) {
    const int64_t size = in.size();
    MediaData d{0, size, false};
    for (int64_t pos = 0; pos + 8 <= size;) {
        const IsoBox box = readBoxHeader(in, pos, size);
        const uint8_t* type = in.window(pos + 4, 4);
        if (!box.ok())
            return d;
        if (std::memcmp(type, "mdat", 4) == 0) {
            d.start = box.payload();
            d.inBox = true;
            d.complete = !box.cut;
            d.end = box.end;
            d.statedEnd = box.toEnd ? box.end : box.start + int64_t(std::min<uint64_t>(box.size, INT64_MAX / 2));
            return d;
        }
        if (!isBoxTypeIn(kStreamLeadSteppedOver, type) || box.cut)
            return d;
        d.movieAhead = d.movieAhead || std::memcmp(type, "moov", 4) == 0;
        pos = box.end;
    }
    return d;
}

namespace {

// A damaged box may state any size. What a cut or zeros took is believed up to what a file
// that kept a hundredth of its recording lost: no transfer leaves less and still plays.
constexpr double kMostLostPerKept = 99;

double believedLoss(const Kept& kept, int64_t bytes) {
    return std::min(double(bytes), (kept.pictureBytes + kept.soundBytes) * kMostLostPerKept);
}

// No sample table holds more units than that, whatever the arithmetic gives.
uint64_t units(double n) { return uint64_t(std::min(n, double(VideoLimits::kMostSamples)) + 0.5); }

}  // namespace

void noteHeaviestRun(Kept& kept, const std::vector<uint32_t>& sizes, double run) {
    if (!(run > 0) || sizes.empty())
        return;
    // A second shorter than a picture is the one picture.
    const size_t n = std::min(sizes.size(),
                              std::max<size_t>(1, size_t(std::min(run, double(VideoLimits::kMostSamples)) + 0.5)));
    double bytes = 0, most = 0;
    for (size_t i = 0; i < sizes.size(); ++i) {
        bytes += double(sizes[i]);
        if (i >= n)
            bytes -= double(sizes[i - n]);
        if (i + 1 >= n)
            most = std::max(most, bytes);
    }
    kept.heaviestPictures = double(n);
    kept.heaviestBytes = most;
}

Lost inTail(const Kept& kept, int64_t pastTheEnd) {
    if (pastTheEnd <= 0 || kept.picturesWritten == 0 || kept.pictureBytes <= 0)
        return {};
    const double average = kept.pictureBytes / double(kept.picturesWritten);
    const bool least = kept.heaviestPictures > 0 && kept.heaviestBytes > 0;
    const double perPicture = least ? std::max(average, kept.heaviestBytes / kept.heaviestPictures) : average;
    const double perFrame = kept.soundFrames > 0 ? kept.soundBytes / double(kept.soundFrames) : 0;
    const double pace = perFrame > 0 ? kept.pace : 0;
    // Sound frames the recording's two track ends may differ by.
    const double ends = 2 * kTrackEndSeconds * kept.soundFramesASecond;
    const double tail = believedLoss(kept, pastTheEnd);
    // The sound of the recording up to the cut, as the pictures up to it are counted.
    const double written = double(kept.soundFrames + kept.soundLeftOut);
    double lostPictures = tail / perPicture, lostFrames = 0;
    // Where the cut took sound too, the recording's two tracks ended together: what ends may
    // part them by only tells whether it did, and counted off every estimate it would bias
    // each one short.
    const double ahead = written - kept.pictures * pace;  // sound written past the pictures
    if (pace > 0 && (kept.pictures + lostPictures) * pace > written + ends) {
        lostPictures = std::max(0.0, (tail + ahead * perFrame) / (perPicture + pace * perFrame));
        lostFrames = std::max(0.0, (kept.pictures + lostPictures) * pace - written);
    }
    // Named bytes past the end hold at least the rest of the picture the cut went through.
    if (least) {
        lostPictures = std::max(1.0, std::floor(lostPictures));
        lostFrames = std::floor(lostFrames);
    }
    return {units(lostPictures), units(lostFrames), least};
}

Lost inSpan(const Kept& kept, int64_t bytes) {
    const double all = kept.pictureBytes + kept.soundBytes;
    if (bytes <= 0 || kept.picturesWritten == 0 || kept.pictureBytes <= 0)
        return {};
    const double perPicture = kept.pictureBytes / double(kept.picturesWritten);
    const double span = believedLoss(kept, bytes);
    const double pictures = span * kept.pictureBytes / all / perPicture;
    const double frames = kept.soundFrames > 0 ? span * kept.soundBytes / all /
                                                     (kept.soundBytes / double(kept.soundFrames))
                                               : 0;
    return {units(pictures), units(frames)};
}

}  // namespace losttail
