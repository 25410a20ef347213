#include "video/mp4/movie_counts.h"

#include "common/byte_reader.h"
#include "video/engine/video_limits.h"
#include "video/mp4/fragments.h"

#include "video/mp4/sample_tracks.h"
#include "video/engine/video_state.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// The sound frames the track's edit list shows (its edits, each a length in the movie's
// time scale from a start in the track's), the most when it has none that can be read.
int64_t framesEdited(ByteReader& in, const sampletracks::Movie& movie, const sampletracks::Track& sound) {
    const int64_t p = sound.elst;
    const uint32_t delta = sound.stts ? samplewalk::commonSampleDelta(in, sound.stts) : 0;
    if (!p || delta == 0 || movie.timescale == 0 || sound.timescale == 0 || in.remaining(p) < 12)
        return INT64_MAX;
    const bool wide = in.u8(p + 4) == 1;
    const int64_t size = wide ? 20 : 12;
    // A count that lies is bounded by what the box holds.
    const int64_t held = (std::min<int64_t>(in.u32be(p - 4), in.remaining(p - 4)) - 16) / size;
    const int64_t entries = std::min<int64_t>(in.u32be(p + 8), held);
    if (entries <= 0 || entries > VideoLimits::kMostEdits)
        return INT64_MAX;
    int64_t frames = 0;
    for (int64_t e = 0; e < entries; ++e) {
        const int64_t at = p + 12 + int64_t(e) * size;
        const uint64_t length = wide ? in.u64be(at) : in.u32be(at);
        const int64_t start = wide ? int64_t(in.u64be(at + 8)) : int64_t(int32_t(in.u32be(at + 4)));
        if (start < 0)
            continue;  // an empty edit shows no sound
        if (length > (uint64_t(1) << 40))
            return INT64_MAX;
        const int64_t ticks = int64_t(length * sound.timescale / movie.timescale);
        // A player still reads the priming frames ahead of the start, but none past the end.
        frames += (start + ticks + delta - 1) / delta;
    }
    return frames > 0 ? frames : INT64_MAX;
}

// Where a movie box behind the media data has its type field (-1: none found): the walk of
// the top-level boxes cannot reach it once zeros took the file's head, yet its index still
// names the whole recording. Searched back from the end over what the longest index of a
// recording takes; one whose size runs past the file, or that does not open with its
// header box, is none.
int64_t movieBoxBehindData(ByteReader& in) {
    constexpr int64_t kLongestIndex = 64 * 1024 * 1024;
    constexpr int64_t kChunk = 64 * 1024;
    constexpr int64_t kOverlap = 16;  // a size, a type and the first child's size and type
    const int64_t size = in.size();
    const int64_t from = std::max<int64_t>(4, size - kLongestIndex);
    static const char kType[] = {'m', 'o', 'o', 'v'};
    for (int64_t end = size; end > from && !stopFlag;) {
        const int64_t start = std::max(from, end - kChunk);
        const int64_t length = std::min(end + kOverlap, size) - start;
        std::vector<uint8_t> bytes = in.bytesAt(start, size_t(length));
        for (auto it = bytes.end(); it != bytes.begin();) {
            const auto hit = std::find_end(bytes.begin(), it, kType, kType + 4);
            if (hit == it)
                break;
            const int64_t type = start + (hit - bytes.begin());
            const int64_t box = int64_t(in.u32be(type - 4));
            if (box >= 16 && type - 4 + box <= size && in.fourccAt(type + 8, "mvhd"))
                return type;
            it = hit;
        }
        end = start;
    }
    return -1;
}

// How the damaged file's top-level box heads (a size and a type) read against the sample's,
// where the damage left bytes (a byte it zeroed tells nothing): its own original is the same
// file, whose media data box states the same size. A box of the same type in the damaged
// file that ends before the sample's, but not before the bytes it kept, is a shorter
// recording's (Other); any other difference leaves the sample's index the least (SameStart).
SampleKin boxHeadsAgainst(ByteReader& damaged, ByteReader& sample) {
    constexpr int kMostBoxes = 64;
    // A box's size (0: to the file's end) and the length of its head; size 0: none to read.
    const auto boxAt = [](ByteReader& in, int64_t at, size_t& head) -> uint64_t {
        head = 8;
        if (in.remaining(at) < 8)
            return 0;
        const uint64_t size = in.u32be(at);
        if (size == 1) {
            head = 16;
            return in.remaining(at) >= 16 ? in.u64be(at + 8) : 0;
        }
        return size == 0 ? uint64_t(in.remaining(at)) : size;
    };
    int64_t at = 0;
    for (int n = 0; n < kMostBoxes && damaged.remaining(at) > 0; ++n) {
        size_t head = 8;
        const uint64_t size = boxAt(sample, at, head);
        if (size < head)
            return SampleKin::OwnOriginal;
        const size_t length = size_t(std::min<int64_t>(int64_t(head), damaged.remaining(at)));
        const std::vector<uint8_t> theirs = damaged.bytesAt(at, length);
        const std::vector<uint8_t> ours = sample.bytesAt(at, length);
        for (size_t i = 0; i < theirs.size() && i < ours.size(); ++i) {
            if (theirs[i] == 0 || theirs[i] == ours[i])
                continue;
            size_t theirHead = 8;
            const uint64_t theirSize = boxAt(damaged, at, theirHead);
            const bool sameType =
                theirs.size() >= 8 && ours.size() >= 8 && std::equal(theirs.begin() + 4, theirs.begin() + 8, ours.begin() + 4);
            const uint64_t kept = uint64_t(damaged.remaining(at));
            return sameType && theirSize >= kept && theirSize < size ? SampleKin::Other : SampleKin::SameStart;
        }
        if (size > uint64_t(sample.remaining(at)))
            break;
        at += int64_t(size);
    }
    return SampleKin::OwnOriginal;
}

// Pictures whose middles are set side by side, spread over the recording, and the bytes of each.
constexpr uint64_t kPicturesCompared = 16;
constexpr uint32_t kBytesCompared = 64;

}  // namespace

SampleKin sampleKinOf(const QString& damagedPath, const QString& samplePath) {
    ByteReader damaged, sample;  // read-only
    if (!damaged.open(damagedPath, samplewalk::windowFor(damagedPath)) ||
        !sample.open(samplePath, samplewalk::windowFor(samplePath)) || sample.size() < damaged.size())
        return SampleKin::Other;
    const SampleKin heads = boxHeadsAgainst(damaged, sample);
    if (heads == SampleKin::Other)
        return SampleKin::Other;
    const sampletracks::Movie movie = sampletracks::readFile(sample);
    const sampletracks::Track* video = movie.first(sampletracks::Kind::Video);
    if (!video || !video->stsz || sample.remaining(video->stsz) < 16)
        return SampleKin::Other;
    const uint64_t listed = std::min<uint64_t>(sample.u32be(video->stsz + 12), VideoLimits::kMostSamples);
    const uint64_t stride = std::max<uint64_t>(1, listed / kPicturesCompared);
    int same = 0;
    bool other = false;
    uint64_t k = 0;
    sampletracks::forEachSample(sample, *video, VideoLimits::kMostSamples, [&](uint64_t offset, uint32_t size) {
        if (other || k++ % stride != 0 || size < 2 * kBytesCompared)
            return;
        const int64_t at = int64_t(offset + size / 2 - kBytesCompared / 2);
        if (at + int64_t(kBytesCompared) > damaged.size())
            return;  // what a cut took
        const std::vector<uint8_t> theirs = damaged.bytesAt(at, kBytesCompared);
        if (std::all_of(theirs.begin(), theirs.end(), [](uint8_t b) { return b == 0; }))
            return;  // what zeros took
        if (theirs == sample.bytesAt(at, kBytesCompared))
            ++same;
        else
            other = true;
    });
    return !other && same > 0 ? heads : SampleKin::Other;
}

MediaCounts movieIndexedCounts(const QString& path, int64_t moovTypePos) {
    MediaCounts counts;
    ByteReader in;
    if (!in.open(path, samplewalk::windowFor(path)))
        return counts;
    // A fragmented file's movie box lists no sample: its fragments do.
    if (fragments::isFragmented(in))
        return fragments::listedCounts(in);
    sampletracks::Movie movie = sampletracks::readFile(in, moovTypePos);
    if (movie.moov < 0) {
        const int64_t behind = movieBoxBehindData(in);
        if (behind >= 0 && behind != moovTypePos)
            movie = sampletracks::readFile(in, behind);
    }
    if (movie.moov < 0)
        return counts;
    // "stsz": version and flags, the one size every sample has (0: each its own), the count.
    // Sound samples of one size are PCM samples, not frames.
    const auto listed = [&](const sampletracks::Track* t, bool frames) -> int64_t {
        if (!t || !t->stsz || in.remaining(t->stsz) < 16 || (frames && in.u32be(t->stsz + 8) != 0))
            return -1;
        // A count that lies is bounded by what the box holds: four bytes a sample, where
        // each sample has its own size; by the most a table holds where all share one.
        const int64_t count = int64_t(in.u32be(t->stsz + 12));
        if (in.u32be(t->stsz + 8) != 0)
            return std::min<int64_t>(count, int64_t(VideoLimits::kMostSamples));
        const int64_t box = std::min<int64_t>(in.u32be(t->stsz - 4), in.remaining(t->stsz - 4));
        return std::min<int64_t>(count, std::max<int64_t>(0, (box - 20) / 4));
    };
    counts.pictures = listed(movie.first(sampletracks::Kind::Video), false);
    const sampletracks::Track* sound = movie.first(sampletracks::Kind::Sound);
    counts.soundFrames = sound ? listed(sound, true) : 0;
    // Frames the edit list ends the sound before are never played, and a player does not
    // count them: nor does a loss.
    if (sound && counts.soundFrames > 0)
        counts.soundFrames = std::min(counts.soundFrames, framesEdited(in, movie, *sound));
    // An AMR sample holds several 20 ms frames, which a rebuild writes one to a packet:
    // the frames are counted by the track's length, up to the most a sample can hold.
    const int64_t samples = sound ? listed(sound, false) : -1;
    if (sound && (sound->entryType == "samr" || sound->entryType == "sawb") && sound->timescale > 0 && samples > 0) {
        const double frames = double(sound->duration) * 50.0 / double(sound->timescale);
        counts.soundFrames = std::min(int64_t(std::min(frames, 1e15) + 0.5), samples * VideoLimits::kMostAmrFramesInASample);
    }
    return counts;
}
