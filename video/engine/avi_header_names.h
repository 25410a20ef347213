#pragma once
// What a damaged AVI file's own header list and index still name, read once for the two
// questions asked of them: what the recording held (its index counts) and how long it
// plays (its stated length).
#include <QString>
#include <cstdint>

// What a sound stream list states: AAC sound, whose chunks are whole frames, and its
// length in frames where it counts in frames (no sample size); -1 where it does not.
struct AviSoundList {
    bool aac = false;
    int64_t frames = -1;
    bool present = false;  // a sound stream's header is there
    double seconds = -1;   // how long it states the sound plays (-1: not stated)
    int stream = -1;       // its number among the stream lists, which names its chunks
};

struct AviNamed {
    bool avi = false;
    int64_t header = 0;        // the frames the header list totals (the OpenDML one first)
    int64_t indexed = -1;      // pictures the idx1 index lists (-1: no whole index)
    int64_t indexedSound = 0;  // sound chunks it lists
    // Empty chunks of the AAC sound the first movi list holds, up to its end or damage,
    // where no whole index lists them: a muxer writes one where the encoder gave no frame
    // (at the start, as it primes), and the stream's length counts it, yet no player plays it.
    int64_t emptySound = 0;
    double frameSeconds = 0;   // the main header's frame time
    // The file's head is lost (no RIFF at its start): only an index at its end was read,
    // and the sound is AAC where its last chunks parse as whole AAC frames.
    bool headerLost = false;
    // ... and its sound chunks are blocks of one size (uncompressed sound), each a packet.
    bool soundInBlocks = false;
    AviSoundList sound;
};

// Unknown (avi false) for a file that is no AVI; an AVI-named file whose head is lost, but
// whose index at its end survives, has that index read (avi still false).
AviNamed readAviNamed(const QString& path);
