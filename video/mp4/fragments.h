#pragma once
// Fragmented MP4 (a movie box whose 'mvex' names the tracks' defaults, then 'moof' boxes,
// each with the media data its track runs point into): browsers, screen recorders,
// streaming encoders and some cameras write it. The movie box lists no sample; every
// fragment indexes its own, so a damaged file keeps every fragment the damage spared.
#include "common/byte_reader.h"
#include "video/engine/media_reading.h"

#include <QString>
#include <cstdint>
#include <map>
#include <vector>

class QVideoRepairThread;

namespace fragments {

struct Sample {
    int64_t offset = 0;
    uint32_t size = 0;
    uint32_t duration = 0;
    int32_t ctsOffset = 0;
    bool sync = true;
    uint64_t dts = 0;
};

// One fragment's run of a track: where its samples start in the track's list, and the
// time line it covers (its tfdt, or where the fragment before it ended).
struct Span {
    size_t first = 0;
    size_t count = 0;
    uint64_t start = 0;
    uint64_t end = 0;
};

struct TrackFragments {
    std::vector<Sample> samples;  // as the fragments list them, in file order
    std::vector<Span> spans;
    uint64_t cutSamples = 0;  // listed by a surviving fragment, their bytes past the file's end
    uint64_t cutBytes = 0;
};

// The defaults a movie box's 'trex' gives a track's fragments.
struct TrackDefaults {
    uint32_t descriptionIndex = 1;
    uint32_t duration = 0;
    uint32_t size = 0;
    uint32_t flags = 0;
};

struct Layout {
    int64_t moov = -1;  // the file's own movie box (its size field), -1: none found
    int64_t moovEnd = -1;
    bool hasMvex = false;
    int moofs = 0;  // fragments read whole
    uint64_t damagedBytes = 0;  // passed over in search of the next fragment
    bool cut = false;  // the file's end runs through a box: it was cut
    std::map<uint32_t, TrackFragments> tracks;  // by tfhd track_ID
    uint64_t sampleCount() const;
};

// Limits that keep a hostile file from making the reader allocate without bound.
constexpr uint64_t kMostSamples = uint64_t(1) << 22;  // over all tracks of one file
constexpr uint32_t kMostTracks = 16;

// The 'trex' defaults of the movie box whose size field is at moov (ending at moovEnd).
std::map<uint32_t, TrackDefaults> readTrex(ByteReader& in, int64_t moov, int64_t moovEnd);

// Reads the file's layout: its own movie box where the top-level walk meets it, and every
// well-formed fragment, a damaged stretch passed by searching for the next one.
// defaults: the 'trex' defaults to use where the file's own movie box is gone (the
// sample's). A file without a fragment gives a layout of no moofs.
Layout read(ByteReader& in, const std::map<uint32_t, TrackDefaults>& defaults = {});

// Whether the file is fragmented: its movie box holds an 'mvex', or, with the movie box
// gone, a well-formed fragment stands within its first bytes.
bool isFragmented(ByteReader& in);

// What a whole fragmented file's fragments list for its first video and first sound
// track; nothing known (-1) where damage or a cut took any of them, as no index then
// names what went.
MediaCounts listedCounts(ByteReader& in);

}  // namespace fragments

// Repairs a fragmented MP4/MOV: every sample its surviving fragments list whose bytes are
// whole goes into a plain (non-fragmented) MP4 at the work folder under the file's name,
// timed by the fragments' own decode times. Those the damage hit, and the pictures resting
// on them up to the next key picture, are left out and counted in t.containerLeftOut.
// The file's own movie box describes the tracks; where it is gone, the sample's stands in.
// *fragmented: whether the file was fragmented at all (otherwise nothing was done).
bool RepairFragmented(QVideoRepairThread& t, const QString& damagedPath, const QString& samplePath, bool& fragmented);
