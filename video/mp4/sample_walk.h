#pragma once
// Walks over ISO media files shared by the stream-path steps: the top-level box walk up
// to the moov, the forward code searches of the moov scans, and chunk tables whose
// entry counts are bounded by their box before they drive a loop.
#include "common/byte_reader.h"

#include <cstdint>
#include <functional>
#include <vector>

class QVideoRepairThread;

namespace samplewalk {

// Walks the top-level boxes from the first type field (position 4) and stops at "moov",
// leaving t.moovPos/t.moovSize set and t.scanPos on its type field. Where an unlisted box,
// a size of 0 or the end of the file ends the walk (a zeroed head), the movie box is
// looked for by its name (moovByName). False when neither finds one, or on a stop.
bool findMoov(QVideoRepairThread& t, ByteReader& in);
// A movie box found by its name in the file's last kMoovNameTail bytes, as cameras write
// it last: the first whose first child is its movie header and that names tracks (or was
// broken by the damage past telling); a movie header alone only where none does. Its type
// field, or -1.
int64_t moovByName(ByteReader& in);
// The same search, taking the first candidate (its type field) that `accepted` takes.
int64_t moovByName(ByteReader& in, const std::function<bool(int64_t typePos)>& accepted);

// What that walk met on its way, for callers without a repair thread.
struct TopLevelWalk {
    int64_t lastType = -1;     // the type field it stopped on; -1: none read
    uint32_t moovSize = 0;
    uint64_t mdatSize = 0;     // the last media data box's size
    bool mdatMet = false;
    uint32_t skippedSize = 0;  // the last listed box stepped over
    bool skippedMet = false;
};
// The same walk: the moov's type field position, or -1.
int64_t locateMoov(ByteReader& in, TopLevelWalk* walk = nullptr);

// First position >= from (below the file's end) where the four bytes equal code; -1
// when there is none or the stop flag is set.
int64_t findCode(ByteReader& in, int64_t from, const char* code);
// The same for either of two codes; *which tells which one (0 or 1).
// limit, when not negative, ends the search before the file's end.
int64_t findEitherCode(ByteReader& in, int64_t from, const char* a, const char* b, int* which, int64_t limit = -1);

// A chunk-offset table ("stco"/"co64") at its type position: the entries that both the
// box and the file can hold.
struct ChunkTable {
    int64_t first = 0;      // position of entry 0
    uint32_t width = 4;     // bytes per entry
    uint64_t count = 0;
    uint64_t entry(ByteReader& in, uint64_t k) const {
        const int64_t pos = first + static_cast<int64_t>(k * width);
        return width == 8 ? in.u64be(pos) : in.u32be(pos);
    }
};
ChunkTable chunkTable(ByteReader& in, int64_t typePos);

// The sample tables of one track, by the positions of their type fields (0: not met).
struct TrackTables {
    int64_t stsc = 0;
    int64_t stsz = 0;
};

// Visits the track's samples in table order, visit(offset, size) for each, from its
// sample-to-chunk table, sample sizes and the chunk table at chunkTablePos; at most
// maxSamples, each count bounded by its box. Returns the number visited. Without an
// stsc every chunk is taken to hold one sample.
uint64_t forEachSample(ByteReader& in, const TrackTables& tables, int64_t chunkTablePos, uint64_t maxSamples,
                       const std::function<void(uint64_t offset, uint32_t size)>& visit);

// The media header ("vmhd" 0, "smhd" 1) of the track whose "trak" type field is at
// trakPos, searched only inside that track; -1 for a track of another kind.
int kindOfTrack(ByteReader& in, int64_t trakPos);
// Where the box whose type field is at typePos ends, bounded by the file. The walks read a
// track's and a table's fields at fixed places after an 8-byte header, so a box that states
// no size of its own (0), a 64-bit one or one the box reader refuses ends at its start and a
// search inside it finds nothing.
int64_t boxEndAt(ByteReader& in, int64_t typePos);

// Where the first edit of the edit list whose type field is at typePos starts to show its
// track's media, in the track's media time scale; -1 when no edit shows media (an empty
// edit says -1).
int64_t firstEditStart(ByteReader& in, int64_t typePos);

// The display matrix (36 bytes) of the track header whose type field is at typePos;
// empty when the box cannot hold one.
std::vector<uint8_t> trackMatrix(ByteReader& in, int64_t typePos);
// The length of most of the track's samples, from its time-to-sample table whose type
// field is at typePos (the delta that covers the most samples), in the track's media
// time scale; 0 when the table gives none. The media duration over the sample count is
// no stand-in: a clip cut without re-encoding keeps a last sample or an edit that
// lengthens or shortens it.
uint32_t commonSampleDelta(ByteReader& in, int64_t typePos);
// The length of each picture a time-to-sample table names, where not all are alike; empty
// where they are, or where the table names more than `most` pictures.
std::vector<uint32_t> varyingSampleDeltas(ByteReader& in, int64_t typePos, uint64_t most);


// Window for reading a whole file front to back: no bigger than the file needs, so the
// small work lists and short samples do not each cost a megabyte.
size_t windowFor(const QString& path);

// Entries of a table whose 32-bit count sits at countPos and whose entries of width
// bytes start at firstPos, bounded by the box (size at typePos - 4) and the file.
uint64_t boundedCount(ByteReader& in, int64_t typePos, int64_t countPos, int64_t firstPos, uint32_t width);

// Bytes of the runs of zero bytes at least 16 long within [from, to): inside a picture of
// a codec whose start codes or emulation prevention keep zeros short (H.264, HEVC, MPEG-4
// Visual, H.263), such a run is damage that zeroed part of it. Codecs that keep zeros of
// their own (a Cinepak picture holds runs of a hundred) are judged by a longer shortest run.
constexpr uint64_t kShortestZeroedRun = 16;
uint64_t zeroedBytes(ByteReader& in, uint64_t from, uint64_t to, uint64_t shortestRun = kShortestZeroedRun);
// The same of bytes already read.
uint64_t zeroedBytes(const uint8_t* bytes, size_t n);

}  // namespace samplewalk
