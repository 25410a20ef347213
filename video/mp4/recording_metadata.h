#pragma once
// When and where a recording was made, as its own movie box states it: the movie's user
// data (QuickTime "©xyz", "©mak", "©day"...), its metadata box (keys and item list: make,
// model, ISO 6709 place, creation date), each track's user data and the movie header's
// times. A repaired output gets these from the damaged file alone: a sample is another
// recording, whose date and place are not this one's.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

class ByteReader;
class QVideoRepairThread;

namespace recordingmeta {

// A timed-metadata track of the recording (a phone's place, motion and focus, sample entry
// "mebx"): its track box as written, and those of its samples the damage left whole.
struct TimedTrack {
    QByteArray trak;                  // the whole "trak" box; its sample tables are rebuilt when carried
    uint32_t movieTimescale = 0;      // of the movie it came from: its header's durations count in it
    uint32_t mediaTimescale = 0;      // of its own media header: the samples' times count in it
    QByteArray samples;               // the kept samples' bytes, one after another
    std::vector<uint32_t> sizes;      // each kept sample's size
    std::vector<uint32_t> durations;  // each kept sample's time up to the next kept one (or the track's end)
    uint64_t leadingGap = 0;          // time ahead of the first kept sample, where lost ones stood
};

struct Metadata {
    QByteArray movieUserData;  // the whole "udta" box of the movie; empty: none readable
    QByteArray movieMeta;      // the whole "meta" box of the movie
    QByteArray videoUserData;  // the first picture track's "udta"
    QByteArray soundUserData;  // the first sound track's "udta"
    bool timesKnown = false;   // the movie header's creation and modification times
    uint64_t created = 0, modified = 0;
    std::vector<TimedTrack> timedTracks;  // in the order the movie lists them

    bool empty() const {
        return movieUserData.isEmpty() && movieMeta.isEmpty() && videoUserData.isEmpty() && soundUserData.isEmpty() &&
               !timesKnown && timedTracks.empty();
    }
};

// What the movie box whose type field is at moovTypePos states. A box the damage broke
// (a size that does not add up, a tree that does not read whole) is left out, and so is a
// timed-metadata sample that lies past the file's end or in a zeroed run.
Metadata read(ByteReader& in, int64_t moovTypePos);
// The same of a file's own movie box, where its box walk or, past a zeroed head, its name
// finds one that holds tracks. Empty when it has none.
Metadata readOwn(const QString& path);

// Writes what is known into the movie box of the ISO media file at outputPath: the
// movie's user data and metadata box replace the output's own, each track's user data goes
// to the output's first track of its kind, the movie header takes the times. Each timed-metadata
// track comes with its kept samples in a media data box appended to the file, under a free
// track number, describing the output's picture track. Chunk offsets move with the media
// data where the movie box lies ahead of it. False, with the file as it was, where it holds
// no movie box this can rewrite.
bool carryInto(const QString& outputPath, const Metadata& m);

}  // namespace recordingmeta

// The damaged file's own metadata carried into its repaired output (an ISO media file);
// nothing where the damaged file has none left. True when something was written.
bool CarryRecordingMetadata(QVideoRepairThread& t, const QString& damagedPath, const QString& outputPath);
