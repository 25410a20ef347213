#pragma once
// The one reader of a sample's tracks. Every path that learns from a healthy sample (the
// H.264/HEVC stream paths and the Motion-JPEG and MPEG-4 frame scanners) takes its tracks,
// tables, sample description and AAC configuration from here, so that for one sample they
// all work with the same rate, channel count and frame starts.
#include "common/byte_reader.h"
#include "video/engine/video_limits.h"
#include "video/engine/video_state.h"
#include "video/mp4/sample_walk.h"

#include <QByteArray>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace sampletracks {

// The end of the box whose type field is at typePos (a 64-bit size after the type when its
// size reads 1, the rest of the parent when 0), bounded by the parent's end; 0 when the
// size cannot hold the box's own header or that header is cut by the parent's end.
// *children: where its payload begins.
int64_t boxEnd(ByteReader& in, int64_t typePos, int64_t parentEnd, int64_t* children);

// Visits the boxes from `from` to `end`: visit(typePos, boxEnd, childrenPos).
template <class Visit>
void forEachBox(ByteReader& in, int64_t from, int64_t end, Visit visit) {
    for (int64_t pos = from; pos + 8 <= end && !stopFlag;) {
        int64_t children = 0;
        const int64_t after = boxEnd(in, pos + 4, end, &children);
        if (after <= pos)
            return;
        visit(pos + 4, after, children);
        pos = after;
    }
}

// The same as boxEnd for a box inside a movie box, 0 also where its 64-bit size runs past
// the parent: a size field of 1 there was damage, not a 64-bit size, and its box would
// hide the rest of its parent.
int64_t movieBoxEnd(ByteReader& in, int64_t typePos, int64_t parentEnd, int64_t* children);

// Where a walk inside a movie box goes on past a box whose stated size cannot be (one that
// cannot hold its own header, a 64-bit one past its parent): the size field of the next
// box, before end, of a type a movie box holds and whose size fits; -1 when there is none.
// A damaged size hides only its own box: the boxes of an index follow each other whole.
int64_t nextMovieBox(ByteReader& in, int64_t from, int64_t end);

// The same walk as forEachBox inside a movie box, going on past a box of a damaged size:
// that box is taken to end where the next one begins, its fields where its 8-byte header
// leaves them (a media header's time scale lies behind the bytes a 64-bit size took).
template <class Visit>
void forEachMovieBox(ByteReader& in, int64_t from, int64_t end, Visit visit) {
    for (int64_t pos = from; pos + 8 <= end && !stopFlag;) {
        int64_t children = 0;
        int64_t after = movieBoxEnd(in, pos + 4, end, &children);
        if (after <= pos) {
            const int64_t next = nextMovieBox(in, pos + 8, end);
            after = next < 0 ? end : next;
            children = pos + 8;
        }
        visit(pos + 4, after, children);
        pos = after;
    }
}

// The payloads of the file's top-level media data boxes ("mdat"), each ending where the
// file does at the latest, as far as the walk of its top-level boxes goes.
std::vector<std::pair<int64_t, int64_t>> mediaPayloads(ByteReader& in);

// An AAC AudioSpecificConfig: what the raw data blocks of the sound are.
struct AacConfig {
    int objectType = 0;      // as signalled: 2 LC, 5 SBR, 29 PS, ...; 0: no config read
    int coreObjectType = 0;  // that of the raw data blocks, behind SBR or PS signalling
    int sampleRate = 0;      // of the raw data blocks (the core's with SBR); 0: a reserved index
    int channels = 0;        // channelConfiguration; 0: a program config element names them
    int extensionRate = 0;   // the SBR output rate when signalled; 0: none
    // Samples a raw data block codes at the core's rate: 1024, or 960 where the general
    // audio config's frame length flag says so.
    int frameLength = 1024;
    // Blocks the frame cutters can follow: AAC LC (SBR and PS ride in its fill elements)
    // at one of the 13 indexed rates, in one of the 7 channel configurations.
    bool cutsAsLowComplexity() const;
};

// Parses the n bytes of an AudioSpecificConfig.
AacConfig parseAudioSpecificConfig(const uint8_t* b, size_t n);
// The AudioSpecificConfig in the 'esds' of a sound 'stsd' box (n bytes, the whole box),
// through the ES and decoder config descriptors; none when there is no such config.
AacConfig aacConfigOfDescription(const uint8_t* stsd, size_t n);
AacConfig aacConfigOfDescription(const QByteArray& stsd);
// The AAC config of an "mp4a" sample entry whose frames can be cut as low complexity
// ones; an empty config (objectType 0) for any other sound.
AacConfig cuttableAac(const QByteArray& stsd);

enum class Kind { Video, Sound, Other };

// One track of the moov, by the positions of its boxes' type fields (0: the track has none).
struct Track {
    Kind kind = Kind::Other;  // by its media header: "vmhd" video, "smhd" sound
    int64_t trak = 0;
    int64_t end = 0;  // where the trak box ends
    int64_t tkhd = 0, elst = 0, mdhd = 0, hdlr = 0, stsd = 0, stts = 0, stss = 0, stsc = 0, stsz = 0;
    int64_t chunks = 0;     // "stco" or "co64"
    int64_t stsdEnd = 0;    // where the stsd box ends
    uint32_t handler = 0;   // the handler type of its 'hdlr' ("vide", "soun", "tmcd", ...)
    uint32_t timescale = 0;  // its media header's
    uint64_t duration = 0;
    QByteArray entryType;   // the first sample entry's type ("avc1", "mp4a", ...)
    // Sound: the sample entry's own 16-bit channel count and the integer part of its rate.
    // MP4 writers put the template 2 in the count, and 88200 or 96000 Hz do not fit.
    uint16_t entryChannels = 0;
    uint16_t entryRate = 0;
    AacConfig aac;  // from the entry's 'esds'
    // The payloads of the file's media data boxes, where its samples must lie: a table
    // that points into the file's header or its moov lists no media. Empty: the file's
    // top-level boxes could not be walked, and only its end bounds a sample.
    std::vector<std::pair<int64_t, int64_t>> mediaData;

    samplewalk::TrackTables tables() const { return {stsc, stsz}; }
    // The sound's channels and rate: the AudioSpecificConfig's where it names them, else
    // the sample entry's.
    int soundChannels() const { return aac.channels > 0 ? aac.channels : entryChannels; }
    int soundRate() const { return aac.sampleRate > 0 ? aac.sampleRate : entryRate; }
};

struct Movie {
    int64_t moov = -1;       // its type field; -1: no moov found
    uint32_t timescale = 0;  // its movie header's; 0: none read
    uint64_t duration = 0;
    std::vector<Track> tracks;  // in file order
    // The first track of the kind, or null.
    const Track* first(Kind kind) const;
};

// The tracks of the moov whose type field is at moovTypePos, by a walk of its box tree
// bounded by each box and by the file.
Movie read(ByteReader& in, int64_t moovTypePos);
// The same for a whole file, its moov found by the top-level walk (samplewalk::locateMoov),
// else at foundMoov: where a search found its type field behind a head the walk cannot
// cross (-1: none).
Movie readFile(ByteReader& in, int64_t foundMoov = -1);

// Whether the movie's time scales and sample lengths can describe a recording: every
// picture and sound track runs on a clock (and the movie too), no table makes its samples
// last nothing or longer than VideoLimits::kLongestPicture seconds, and pictures come no
// faster than VideoLimits::kHighestFrameRate a second. A movie without tracks says nothing
// against itself.
bool timingPlausible(ByteReader& in, const Movie& movie);

// Whether the movie's picture and sound tracks that list samples have some among their
// first ones that lie in the file's media data: chunk offsets that point into the file's
// header or its movie box describe no media.
bool samplesInMediaData(ByteReader& in, const Movie& movie);

// Visits the track's samples in table order: visit(offset, size), at most maxSamples;
// those that do not lie whole in the media data (or the file) are counted, not visited.
uint64_t forEachSample(ByteReader& in, const Track& track, uint64_t maxSamples,
                       const std::function<void(uint64_t offset, uint32_t size)>& visit);

// How the sound track's frames begin (AacFrameStart::key for that many channels), sorted
// and without repeats, over its first VideoLimits::kMostSoundFrames frames. each, when given, sees every
// frame the tables list with its first bytes (AacFrameStart::kBytes readable; null for a
// frame under 3 bytes, which gives no key). Returns the keys; *listed, when given, counts
// the frames visited.
std::vector<uint32_t> soundFrameKeys(ByteReader& in, const Track& track, int channels,
                                     const std::function<void(uint64_t offset, uint32_t size, const uint8_t* start)>& each = {},
                                     uint64_t* listed = nullptr);

}  // namespace sampletracks
