#pragma once
// Limits of the video engine, kept together so that no search, loop, buffer or wait takes
// its bound from a damaged file. Sizes and counts read from a file are hints: past these
// they are not taken.
#include <cstddef>
#include <cstdint>

struct VideoLimits {
    // --- Reading
    // Chunk of a long copy or of a byte scan between stop-flag polls.
    static constexpr int64_t kChunk = 64 * 1024;
    // How many times the bytes a cut file kept the cut may have taken, where nothing states
    // it: a bound on a count read from a stated length.
    static constexpr int64_t kLargestCutShare = 64;
    // Window of a reader that jumps from a table to the data it points at, so each jump
    // does not refill a big window.
    static constexpr size_t kProbeWindow = 4096;

    // --- The movie-box search of the driver
    // Below this size a file is scanned from its start with the short range.
    static constexpr uint64_t kMoovSmallFile = 0x300000;
    // A damaged file's tail scan starts this far from its end, up to this many positions.
    static constexpr uint64_t kMoovTailWindow = 0x400000;
    static constexpr uint64_t kMoovTailPositions = 0x500000;
    // Positions of a scan from the start of a file.
    static constexpr uint64_t kMoovHeadPositions = 0x100000;
    // A sample's tail scan: its window, a larger one for samples over kMoovLargeSample, and
    // its positions.
    static constexpr uint64_t kMoovSampleTailWindow = 0x300000;
    static constexpr uint64_t kMoovLargeSample = 0x80000000;
    static constexpr uint64_t kMoovLargeSampleTailWindow = 0x600000;
    static constexpr uint64_t kMoovSampleTailPositions = 0x600000;

    // --- ISO media (MP4/MOV) tables
    // Tracks of a movie: a real one holds a handful.
    static constexpr size_t kMostTracks = 256;
    // A sample description read whole: a real one is a few hundred bytes.
    static constexpr uint32_t kLargestDescription = 64 * 1024;
    // Sample descriptions kept from the movie-box probe, for video and for sound.
    static constexpr uint32_t kLargestVideoDescriptionCopy = 1000;
    static constexpr uint32_t kLargestSoundDescriptionCopy = 670;
    // Entries of a time-to-sample table read for the common pace: a camera's has a handful.
    static constexpr uint64_t kMostTimeEntries = 4096;
    // Edits of an edit list: a camera writes one or two.
    static constexpr uint32_t kMostEdits = 16;
    // AMR frames one sound sample may pack.
    static constexpr int64_t kMostAmrFramesInASample = 15;
    // Samples an index may name: a day at 60 pictures a second, with room.
    static constexpr uint64_t kMostSamples = 50'000'000;
    // Video samples read to learn the kinds of units a sample's pictures hold: more than
    // enough to meet every kind.
    static constexpr uint64_t kMostProfileSamples = 20000;
    // Sound frames of a sample a learner reads.
    static constexpr uint64_t kMostSoundFrames = 100000;
    // Samples of another track read to learn how they begin, and distinct beginnings kept
    // (a track whose samples begin in more ways has nothing to recognise).
    static constexpr uint64_t kMostStartSamples = 4096;
    static constexpr size_t kMostTrackStarts = 64;
    // Distinct first bytes the signature lists keep.
    static constexpr int kMostSignatures = 10000;
    // Where damage broke the walk to the movie box, it is looked for by its name in this
    // much of the file's end, at up to this many places.
    static constexpr int64_t kMoovNameTail = 16 * 1024 * 1024;
    static constexpr int kMostMoovNames = 16;
    // Frame rates above this are garbage, not a rate.
    static constexpr uint64_t kHighestFrameRate = 1000;
    // Seconds one picture may last: a time-lapse's slowest pace.
    static constexpr uint64_t kLongestPicture = 10;
    // Sound clocks (ticks a second) a recording's sound track runs on.
    static constexpr uint32_t kLowestSoundClock = 1000;
    static constexpr uint32_t kHighestSoundClock = 768000;

    // --- The frame scanners
    // The H.264 scanner's mode choice: where access-unit delimiters and the SEI marker are
    // looked for.
    static constexpr uint64_t kDelimiterSearchSpan = 3145728;
    static constexpr uint64_t kMarkerSearchSpan = 2097152;
    // The raw-stream extraction's view of the damaged data, its boundary probes' window and
    // the window of its short looks ahead. The cut steps over pictures by their lengths and
    // the system copies them: a small view reads the headers it looks at, not every picture.
    static constexpr size_t kStreamView = 16 * 1024;
    static constexpr size_t kStreamProbeWindow = 64 * 1024;
    static constexpr size_t kStreamPeekWindow = 4096;
    // Units held ahead of the first key picture.
    static constexpr size_t kMostLeadingUnits = 64;
    // Sound that waits for the picture it interrupts.
    static constexpr uint64_t kMostPendingSound = 8 << 20;
    // Length of a parameter set: a real one is a few dozen bytes.
    static constexpr uint32_t kLargestParameterSet = 4096;
    // How far a run of chained units is followed from a boundary in question.
    static constexpr int64_t kUnitRunSearch = 1 << 20;
    // Frames followed to tell a picture's start from chance.
    static constexpr int kMostChainedFrames = 16;
    // IMA4 packets are checked by little more than their preamble, so a run of them must be
    // long before it counts as sound.
    static constexpr int kMostChainedImaPackets = 64;
    // How far into a gap AAC frames, and other sound, are looked for.
    static constexpr int64_t kGapSoundSearch = 64 * 1024;
    static constexpr int64_t kGapOtherSoundSearch = 4096;
    // Bytes of a gap's start the PCM and AMR tests look at.
    static constexpr int64_t kGapSoundBytes = 16384;
    // The sample's decode lead, in pictures: more is no lead of a real encoder.
    static constexpr int64_t kMostLeadPictures = 16;
    // How far before a picture AMR frames left on its end are looked for.
    static constexpr uint64_t kAmrSearch = 4096;
    // Headers chained ahead of an MPEG-4 picture.
    static constexpr int kMostMpeg4Headers = 8;
    // How far into a picture its MPEG-4 headers and the VOP's start are looked for.
    static constexpr size_t kMpeg4HeaderSearch = 512;
    // How far past a ProRes frame zero fill is looked for.
    static constexpr uint64_t kProresZeroSearch = 10000;
    // The sowt path: how far the first unit and a resync are looked for, the records it
    // holds, and the chunk offsets it reads per track.
    static constexpr uint64_t kSowtFirstUnitSearch = 10ull * 1024 * 1024;
    static constexpr uint64_t kSowtResyncSteps = 90000;
    static constexpr size_t kSowtMostRecords = 10000;
    static constexpr size_t kSowtMostChunks = size_t(1) << 20;

    // --- Containers
    // ASF: the header objects sit in the first megabyte; the largest header object copied;
    // the packet sizes taken (room for a packet header and one payload header at least);
    // the largest step, in ms, from one packet kept to the next.
    static constexpr int64_t kAsfHeaderSearch = 0x100000;
    static constexpr int64_t kAsfLargestObject = 0x100000;
    static constexpr uint32_t kAsfSmallestPacket = 32;
    static constexpr uint32_t kAsfLargestPacket = 0x100000;
    static constexpr uint64_t kAsfLargestSendStep = 600000;
    // AVI: how far the movie list is looked for, and index entries read.
    static constexpr int64_t kAviMoviSearch = 1 << 20;
    static constexpr uint32_t kAviMostIndexEntries = 1 << 22;
    // FLV: files this small are not rebuilt; a surviving script tag sits this near the
    // start; holes noted; the script data's values read and their nesting.
    static constexpr int64_t kFlvSmallestFile = 15000;
    static constexpr int64_t kFlvScriptSearch = 15000;
    static constexpr size_t kFlvMostHoles = 1 << 16;
    static constexpr uint32_t kFlvAmfValueBudget = 4096;
    static constexpr int kFlvAmfDepth = 16;
    // Matroska: the header elements sit near the start; a BlockGroup holds a handful of
    // elements, Segment Information a dozen at most.
    static constexpr int64_t kMkvHeaderSearch = 100000;
    static constexpr int kMkvBlockGroupChildren = 64;
    static constexpr int kMkvInfoChildren = 64;
    // MTS: a unit longer than this is copied as found, not held back (a camera's largest
    // picture is far smaller); a sound unit longer than this is not searched for frames.
    static constexpr size_t kMtsLargestUnitPackets = 1 << 16;
    static constexpr size_t kMtsLargestSoundUnitPackets = 1024;
    // MPEG-PS: a sequence header with both matrices is 140 bytes, its extensions add a few
    // dozen; how far around damage the bounds of the unit it cut are looked for; packets
    // held to edit damage out (about an hour at DVD rate; a file with more is copied as it
    // stands); damaged stretches whose cut units are looked for (each look reads its windows).
    static constexpr int64_t kPsLargestSequenceHeader = 512;
    static constexpr int64_t kPsUnitSearch = 1 << 20;
    static constexpr size_t kPsMostItems = size_t(1) << 21;
    static constexpr size_t kPsMostUnitCuts = 256;

    // --- The media tool (ffmpeg)
    // Waits for it to start and to end once killed.
    static constexpr int kToolStartTimeoutMs = 10 * 1000;
    static constexpr int kToolKillTimeoutMs = 5 * 1000;
    // Bytes of its diagnostics kept.
    static constexpr int kToolDiagnosticsTail = 4096;
    // Dropped runs named in one argument; past it the rest goes with the last one, so the
    // argument stays short.
    static constexpr size_t kToolMostDroppedRuns = 1000;
    // The reading of an output (and of the damaged file beside it): the pixels its decode may
    // cost (some 30 pictures of 1080p, a few thousand small ones), spread over its places;
    // the places kept; the pictures past a place and at the opening decoded; the pictures
    // listed where a place can be found (a day at 48 a second); and the wait, past which the
    // output is kept unchecked.
    static constexpr int64_t kReadPixels = int64_t(1) << 26;
    static constexpr int kReadMostPlaces = 256;
    static constexpr int64_t kReadPlaceTail = 12;
    static constexpr int64_t kReadOpeningPictures = 12;
    static constexpr int64_t kReadMostListedPictures = int64_t(1) << 22;
    static constexpr int kReadWallMs = 60 * 1000;
    // Bytes of packets one run from a key picture holds while it waits for its decode.
    static constexpr int64_t kReadMostRunBytes = 64 << 20;
    // Bytes of packets the listing keeps for the decode; past them the file is read again.
    static constexpr int64_t kReadMostHeldBytes = int64_t(256) << 20;
};
