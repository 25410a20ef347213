#pragma once
// When and where a recording was made, as its own movie box states it: the movie's user
// data (QuickTime "©xyz", "©mak", "©day"...), its metadata box (keys and item list: make,
// model, ISO 6709 place, creation date), each track's user data and the movie header's
// times. A repaired output gets these from the damaged file alone: a sample is another
// recording, whose date and place are not this one's.
#include <QByteArray>
#include <QString>
#include <cstdint>

class ByteReader;
class QVideoRepairThread;

namespace recordingmeta {

struct Metadata {
    QByteArray movieUserData;  // the whole "udta" box of the movie; empty: none readable
    QByteArray movieMeta;      // the whole "meta" box of the movie
    QByteArray videoUserData;  // the first picture track's "udta"
    QByteArray soundUserData;  // the first sound track's "udta"
    bool timesKnown = false;   // the movie header's creation and modification times
    uint64_t created = 0, modified = 0;

    bool empty() const {
        return movieUserData.isEmpty() && movieMeta.isEmpty() && videoUserData.isEmpty() && soundUserData.isEmpty() &&
               !timesKnown;
    }
};

// What the movie box whose type field is at moovTypePos states. A box the damage broke
// (a size that does not add up, a tree that does not read whole) is left out.
Metadata read(ByteReader& in, int64_t moovTypePos);
// The same of a file's own movie box, where its box walk or, past a zeroed head, its name
// finds one that holds tracks. Empty when it has none.
Metadata readOwn(const QString& path);

// Writes what is known into the movie box of the ISO media file at outputPath: the
// movie's user data and metadata box replace the output's own, each track's user data goes
// to the output's first track of its kind, the movie header takes the times. Chunk offsets
// move with the media data where the movie box lies ahead of it. False, with the file as it
// was, where it holds no movie box this can rewrite.
bool carryInto(const QString& outputPath, const Metadata& m);

}  // namespace recordingmeta

// The damaged file's own metadata carried into its repaired output (an ISO media file);
// nothing where the damaged file has none left. True when something was written.
bool CarryRecordingMetadata(QVideoRepairThread& t, const QString& damagedPath, const QString& outputPath);
