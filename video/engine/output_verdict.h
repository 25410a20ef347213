#pragma once
// The verdict on one written output: whether it is a repair, what it holds and what the
// user is told it lacks. The output is read as written (every packet listed, its places
// decoded; media_reader.h) and set against what the damaged file says the recording held:
// its surviving index, else the length its header states. The reader says what a file
// holds; the rules are here, and the driver asks once.
#include "video/engine/video_repair_thread.h"

#include <QString>
#include <functional>

// What the driver knows of one file's output when it is judged.
struct VerdictJob {
    QString output;   // the output as written
    QString damaged;  // the damaged file, read-only
    // The damaged file's own index (an ISO movie box, an AVI idx1) may survive to name the
    // recording; where the driver's search found the movie box (-1: not found).
    bool indexNamesRecording = false;
    int64_t moovAt = -1;
    QString sample;  // the sample the repair went by; empty: none
    bool isoMedia = false;   // an ISO media file, whose sound a lost index cannot rule out
    bool soundOnly = false;  // the repair keeps the sound alone: no picture is looked for
    // Set the output against the damaged file as it stands (the same bytes, fewer pictures
    // or sound frames than it already plays).
    bool judgedAgainstInput = false;
    // The damaged file ends inside a unit: the recording ran on past what the output keeps.
    bool cut = false;
    QVideoRepairThread::LeftOut rebuilt;  // what the rebuild counted it left out
    MediaCounts written;                  // what the rebuild knows it wrote (-1: not known)
    MediaCounts inputPlays;               // what the damaged file already plays (-1: not known)
    ReadPlaces places;                    // where the rebuild joined, skipped or stopped
    // The damaged file as it stands, listed, not decoded (NotRead, or none: not known): what
    // it plays where the rebuild did not count it, and the length it states. Asked once, after
    // the output was read, so that a listing begun beside that reading has the most time.
    std::function<MediaReading()> inputListing;
};

struct OutputVerdict {
    bool repair = true;
    // A reading the verdict needed (the output's, or the damaged file's beside it) could not
    // finish: the output is kept as the rebuild wrote it, never taken for no change, and the
    // user is told it was not checked.
    bool checked = true;
    NotRepairedWhy why = NotRepairedWhy::None;  // why it is none, where the user can be told
    QString reason;                             // ... in words for the log
    MediaCounts held;                           // what the output holds (-1: not known)
    bool marked = false;                        // the user is told what it lacks
    QVideoRepairThread::LeftOut lacks;          // pictures, sound frames and bytes it lacks
    quint64 pictureMs = 0, soundMs = 0;         // how long those would have played (0: not known)
    bool soundLost = false;                     // the recording's sound track is missing or empty
    // A cut whose length nothing tells (no index, no stated length or size): the user is
    // told its end is missing, amount unknown, beside what one track's clock tells the
    // other lacks.
    bool cutAmountUnknown = false;
    // A lost head that nothing tells the length of: its marks are the least it held.
    bool headAmountUnknown = false;
    int changes = 0;  // what a player sees changed against the damaged file (outputchange flags)
};

// The one verdict of an output: checks read the output (and the damaged file over the same
// places where the output complains) and the damaged file's index (its empty slots tell
// nothing). An output is kept only where a player sees a change against the damaged file:
// more pictures or sound play, damage is taken out, its length reads as it plays, or it can
// be sought where the damaged file cannot.
OutputVerdict judgeOutput(const VerdictJob& job, const VideoHandlers::OutputChecks& checks);

// Why a player meets broken timing in a file so read (its times go back, or repeat where its
// codec never repeats one, or its length is far from what its pictures span); empty when
// nothing is wrong or the file was not read.
QString brokenTiming(const MediaReading& reading);

// Whether the first of two outputs of one damaged file plays better: its pictures mostly
// decode where the other's do not, or it holds more pictures, or as many with more sound,
// or as many of both with fewer complaints. One not read is no better than anything.
bool readsBetter(const MediaReading& a, const MediaReading& b);
