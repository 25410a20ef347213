#pragma once
// Working state of the MP4/MOV rebuild for the file in work: what the moov probes
// learn (time scales, frame size, sample descriptions), the scanners' frame state and
// the moov writer's tables. Owned by the repair thread (`mp4`).
#include <QByteArray>
#include <cstdint>
#include <utility>
#include <vector>

struct Mp4State {
    // --- Moov probe results
    uint32_t videoTimescale = 0;
    uint32_t frameWidth = 0;
    uint32_t frameHeight = 0;
    uint32_t videoSampleDelta = 0;     // first stts delta of the video track
    // The sample's video track has no time-to-sample table: the rebuild's picture length
    // is a guess, which the user is told of.
    bool timingGuessed = false;
    // The movie box the driver's probe read (the sample's, else the damaged file's own)
    // states what no recording has: time scales or sample lengths a player cannot keep
    // (sampletracks::timingPlausible), or, in a sample, tables whose samples lie outside its
    // media data (sampletracks::samplesInMediaData). What it describes would play for days
    // or in an instant, or come from no media.
    bool movieImplausible = false;
    QByteArray videoMatrix;            // the video track header's display matrix (36 bytes); empty: identity
    uint32_t soundTimescale = 0;
    uint32_t videoStsdSize = 0;
    QByteArray videoStsdCopy;          // the video stsd box as the file has it; empty when not kept
    uint32_t soundStsdSize = 0;
    QByteArray soundStsdCopy;
    uint32_t soundSampleRate = 0;      // the word at stsd + 42 (QuickTime sound description)
    // Sound frames the frame scanner logged ahead of the first picture that play before
    // it: the pictures of their time were left out. The rebuild starts the video that
    // much later.
    uint32_t soundFramesAhead = 0;
    // The pictures the scanner left out (offset and size): those ahead of the first intra
    // picture, and those the damage zeroed part of. Lost pictures, each counted for the
    // mark, however the sound lies among them.
    std::vector<std::pair<uint64_t, uint64_t>> picturesLeftOut;
    bool cttsPresent = false;
    uint32_t cttsOffset1 = 0;
    uint64_t cttsOffset2 = 0;
    uint64_t cttsOffset3 = 0;

    // --- Walk phases: which track the boxes met belong to. soundPhase also selects
    // the sound track of the rebuild.
    bool videoPhase = false;
    bool soundPhase = false;

    // --- AVC/AAC frame scanners: the step and audio-frame state they leave behind.
    uint64_t auStart = 0;              // marker mode: access unit being measured (0: none)
    uint64_t audioFrameStart = 0;
    uint64_t audioFrameSize = 0;
    bool audioFrameOpen = false;       // this step measured audio frames
    bool unitTaken = false;            // this step consumed a length-prefixed unit
    bool recordSkipped = false;        // this step skipped a 16-byte "47 50" record
    bool delimiterMode = false;        // the access units begin with delimiters
};

// The type of the first sample entry of an stsd box copy ("mp4a", "samr", ...); empty
// when the copy is too short to hold one.
inline QByteArray sampleEntryType(const QByteArray& stsd) {
    return stsd.size() >= 24 ? stsd.mid(20, 4) : QByteArray();
}
