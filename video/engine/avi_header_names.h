#pragma once
// What a damaged AVI file's own header list and index still name, read once for the two
// questions asked of them: what the recording held (its index counts) and how long it
// plays (its stated length).
#include <QString>
#include <cstdint>
#include <functional>

class ByteReader;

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
    // Empty chunks of a sound counted in frames that the first movi list holds, up to its end
    // or damage, where no whole index lists them: a muxer writes one where the encoder gave
    // no frame (at the start, as it primes), and the stream's length counts it, yet no
    // player plays it.
    int64_t emptySound = 0;
    double frameSeconds = 0;   // the main header's frame time
    // The file's head is lost (no RIFF at its start): only an index at its end was read,
    // and the sound is AAC where its last chunks parse as whole AAC frames.
    bool headerLost = false;
    // ... and its sound chunks are blocks of one size (uncompressed sound), each a packet.
    bool soundInBlocks = false;
    // ... or its sound chunks are each one whole MPEG audio frame, each a packet.
    bool soundInFrames = false;
    AviSoundList sound;
};

// Unknown (avi false) for a file that is no AVI; an AVI-named file whose head is lost, but
// whose index at its end survives, has that index read (avi still false).
AviNamed readAviNamed(const QString& path);

// One chunk of a movi list: where it starts, its id, its size and where it ends, padded.
struct MoviChunk {
    int64_t at = 0;
    uint8_t id[4] = {0, 0, 0, 0};
    uint32_t size = 0;
    int64_t end = 0;
};
// Walks the chunks of a movi list's data from `from` to `end`, passing over the heads of
// the lists in it, and hands each to `visit` until it returns false. Each step moves on by
// at least a chunk head: the walk is bounded by the list. False where damage (an id not
// made of letters and digits) ended it.
bool walkMoviChunks(ByteReader& in, int64_t from, int64_t end, const std::function<bool(const MoviChunk&)>& visit);
