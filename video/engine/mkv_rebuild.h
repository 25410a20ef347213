#pragma once
// Rebuild of a damaged Matroska or WebM file.
//
// The Segment Information (with its Duration) and the Tracks element come from a header
// source: the healthy sample when one is open, else the damaged file itself. Every
// intact Cluster of the damaged file is logged (position and size) in the scan log and
// copied whole. A cluster that was cut or damaged keeps its whole blocks, and blocks
// found past a damaged stretch (whose cluster head may be lost) are gathered into
// clusters of their own; a cluster whose timecode runs back or leaps goes on at the
// streams' pace. The output is a fixed EBML header and SeekHead, the Segment Information
// with a new Duration (and a TimecodeScale restated where the blocks' pace belies it), the
// Tracks element and the logged clusters.
#include <cstdint>
#include <utility>
#include <vector>

class ByteReader;
class QVideoRepairThread;

// An EBML size field: its length in bytes (1 to 8) and its value. unknown marks the
// all-ones value that live streams write for elements of open-ended size.
struct EbmlSize {
    int length = 1;
    uint64_t value = 0;
    bool unknown = false;
};

// A track of the Tracks element: its number and type (1 video, 2 audio).
struct MkvTrack {
    uint64_t number = 0;
    uint64_t type = 0;
};

// What the header scan and the cluster scan hand to the rebuild.
struct MkvLayout {
    int64_t infoDataStart = 0;     // first byte of the Segment Information data (header source)
    int64_t durationOffset = 0;    // Duration element's offset from infoDataStart
    int64_t durationEnd = 0;       // just past the Duration element
    int64_t infoRemainder = 0;     // Segment Information data after the Duration
    int64_t tracksPosition = 0;    // the whole Tracks element (header source)
    int64_t tracksSize = 0;
    int floatSize = 0;             // size of the Duration float last seen (0: the source has none)
    double statedDuration = 0;     // the source's own Duration, in timecode units (0: none)
    bool infoTaken = false;
    bool tracksTaken = false;
    uint64_t segmentContentSize = 0;  // bytes written after the Segment's size field
    uint32_t clusterCount = 0;
    uint32_t firstTimecode = 0;
    uint32_t lastTimecode = 0;
    uint32_t durationValue = 0;    // the time of the latest block written
    uint64_t durationSearchReads = 0;  // places the Duration search read (element heads)
    uint64_t timecodeScale = 1000000;  // ns per timecode unit, from the Segment Information
    // That element in the header source (its value's bytes from scaleDataAt), and whether
    // its value is far from any the blocks' pace allows: the output then states another.
    int64_t scaleAt = 0, scaleDataAt = 0, scaleEnd = 0;
    bool scaleFalse = false;
    int64_t segmentEnd = -1;       // where the Segment ends as its head states (-1: open-ended)
    uint32_t clustersRetimed = 0;  // clusters whose timecode ran back or leapt: written anew
    uint64_t keptBytes = 0;        // the damaged file's bytes of the clusters and blocks kept
    uint64_t pictureDuration = 0;  // ns a picture lasts, from a video track's DefaultDuration
    int64_t pictureDurationAt = 0, pictureDurationEnd = 0;  // that element in the header source
    bool pictureDurationFalse = false;  // it is far from the blocks' own pace: the output states none
    std::vector<MkvTrack> tracks;  // from the header source's Tracks
    // A Tracks element of more entries than a movie holds (VideoLimits::kMostTracks) is more
    // streams than a player's demuxer opens: the output keeps the first entry of each picture
    // and sound track, these whole entries of the header source, and no other.
    std::vector<std::pair<int64_t, int64_t>> entriesKept;  // position, length
    bool tracksThinned = false;
    // Bytes of the damaged file's media that the output lacks: blocks of picture or sound
    // tracks that were left out, and damaged stretches (counted as pictures).
    uint64_t pictureBytesLeftOut = 0;
    uint64_t soundBytesLeftOut = 0;
    // ... and the blocks: one for each left out, at least one for each damaged stretch that
    // data follows.
    uint64_t picturesLeftOut = 0;
    uint64_t soundFramesLeftOut = 0;
    // Of those, the ones counted before the first picture, the first sound frame, kept (-1
    // while none is kept): a lost head's frames, counted again by the kept ones' times.
    int64_t leftOutBeforeKept[2] = {-1, -1};
    int64_t keptFrom = -1;  // where the first frame kept lies in the damaged file
    // Blocks were found again, past bytes no cluster held, after frames were kept.
    bool resyncedAfterKept = false;
    // The picture and sound frames the output keeps, and the earliest and latest time of
    // their blocks (timecode units).
    struct Kept {
        int64_t frames = 0;
        int64_t first = 0, last = 0;
        int64_t lastFrames = 1;  // the frames of the latest block (a laced one holds several)
        // Timecode units from one frame to the next, and where the last one ends.
        double step() const { return frames > lastFrames ? double(last - first) / double(frames - lastFrames) : 0; }
        double end(double frameStep) const { return frames > 0 ? double(last) + double(lastFrames) * frameStep : 0; }
    };
    Kept picturesKept, soundKept;
    // The frames of the whole clusters before the first damage: what the file plays as it is.
    int64_t inputPlays[2] = {0, 0};
    bool damageMet = false;
    // The file ends inside a cluster or a block (or in damage): the recording ran on past it.
    bool torn = false;
    double pace[2] = {0, 0};  // timecode units from one picture, one sound frame, to the next (whole clusters)
    // Of the whole clusters that follow one another, the most bytes one holds and the most
    // a timecode unit of one took (to the next one's timecode; 0: no two follow).
    int64_t heaviestCluster = 0;
    double heaviestPace = 0;
};

// Header scan of the header source (size bytes of stream), then the cluster scan and the
// rebuild. Returns true when workFolder/fileName was written with at least one cluster.
// A stream other than the thread's damagedFile is taken as the sample.
// What the output lacks lands in thread.containerLeftOut.
bool RepairMkv(QVideoRepairThread& thread, int64_t size, ByteReader& stream);
// Header scan: the Segment Information (with its Duration) and the Tracks element among
// the first positions of stream (size bytes).
void ScanMkvHeader(ByteReader& stream, int64_t size, MkvLayout& layout);
// Cluster scan of the damaged file: one scan-log line per intact cluster, the cluster
// count and the duration value.
void ScanMkvBlocks(QVideoRepairThread& thread, MkvLayout& layout);
// Writes the output from the layout, the header source and the logged clusters.
// Returns true when the file was written whole with at least one cluster.
bool RebuildMkv(QVideoRepairThread& thread, MkvLayout& layout, ByteReader& headerSource);

// The EBML size field at pos (bytes past the end of the stream read as zero).
EbmlSize ReadEbmlSize(int64_t pos, ByteReader& stream);
// The first n bytes (1 to 4) as a big-endian number.
uint32_t PickByte(const uint8_t* bytes, int n);
