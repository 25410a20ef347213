#include "video/mp4/movie_counts.h"

#include "video/mp4/sample_tracks.h"

#include <algorithm>

MediaCounts movieIndexedCounts(const QString& path) {
    MediaCounts counts;
    ByteReader in;
    if (!in.open(path, samplewalk::windowFor(path)))
        return counts;
    const sampletracks::Movie movie = sampletracks::readFile(in);
    if (movie.moov < 0)
        return counts;
    // "stsz": version and flags, the one size every sample has (0: each its own), the count.
    // Sound samples of one size are PCM samples, not frames.
    const auto listed = [&](const sampletracks::Track* t, bool frames) -> int64_t {
        if (!t || !t->stsz || in.remaining(t->stsz) < 16 || (frames && in.u32be(t->stsz + 8) != 0))
            return -1;
        return int64_t(in.u32be(t->stsz + 12));
    };
    counts.pictures = listed(movie.first(sampletracks::Kind::Video), false);
    const sampletracks::Track* sound = movie.first(sampletracks::Kind::Sound);
    counts.soundFrames = sound ? listed(sound, true) : 0;
    // An AMR sample holds several 20 ms frames, which a rebuild writes one to a packet:
    // the frames are counted by the track's length, up to the most a sample can hold.
    const int64_t samples = sound ? listed(sound, false) : -1;
    if (sound && (sound->entryType == "samr" || sound->entryType == "sawb") && sound->timescale > 0 && samples > 0) {
        constexpr int64_t kMostFramesInASample = 15;
        const double frames = double(sound->duration) * 50.0 / double(sound->timescale);
        counts.soundFrames = std::min(int64_t(std::min(frames, 1e15) + 0.5), samples * kMostFramesInASample);
    }
    return counts;
}
