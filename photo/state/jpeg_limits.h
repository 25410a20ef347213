#pragma once
// Limits of the photo engine, kept together so that no loop, buffer or decode takes its
// bound from a damaged file. The state record sizes its engine members by them, so they
// sit below both.
#include <cstddef>
#include <cstdint>

struct PhotoLimits {
    // Nested image offsets and lengths are stored in 32 bits; bigger files are refused.
    static constexpr int64_t kLargestFile = INT32_MAX;
    // Entries per segment node for images nested inside it.
    static constexpr size_t kNestedEntries = 1024;
    // Nodes per segment list. A node carries two nested-image arrays (about 8 KiB), so a
    // file made of tiny bogus segments must not turn into gigabytes of nodes; real photos
    // hold a few dozen segments.
    static constexpr size_t kMaxSegmentNodes = 4096;
    // Runs in the stray list; past this the last run grows to cover the rest of the data.
    static constexpr size_t kMaxStrayRuns = 4096;
    // Stretches a one-image walk notes as stepped over.
    static constexpr size_t kMaxNotedSkips = 1 << 16;
    // Longest DHT segment (length field) that counts as a plausible table set.
    static constexpr uint16_t kLongestDhtLength = 418;
    // Chunk of a long copy or of a byte scan between stop-flag polls, and the window of a
    // reader that passes over a whole file.
    static constexpr size_t kChunk = 64 * 1024;
    // How far before the scan marker a broken header is searched for intact segments.
    static constexpr int64_t kHeaderSearch = 256 * 1024;

    // The search for where a scan's code falls back into step after damage: the bits tried
    // after it, and the decoding all tries may cost, in multiples of the scan's own bits.
    static constexpr uint64_t kResyncSearchBits = 8 * 4096;
    static constexpr uint64_t kResyncBudgetFactor = 24;
    // The recovery holds every coefficient of the picture: it takes on no frame with more
    // pixels per byte of file than this (camera photos have a few), so a damaged header
    // cannot make it allocate far beyond the file's own size.
    static constexpr int64_t kRecoveryPixelsPerByte = 32;

    // Scans of one picture. Encoders write a dozen at most; a file of thousands keeps a
    // decoder busy for seconds per pass and viewers that cap scans refuse it, so no decode
    // here goes past this many and a picture with more is no picture.
    static constexpr int kMaxScans = 500;

    // The largest frame any decode here takes on (2^28 pixels), well beyond any camera's:
    // libjpeg's checks and Qt's readers are both held to it, and the results page shows
    // what they proved, so a preview is held to it too.
    static constexpr int64_t kMaxPixels = int64_t(1) << 28;
    // A picture much larger than its bytes could describe comes from a damaged frame
    // header: a decode takes on at most this many pixels, plus kPixelsPerByte per byte of
    // its file (real photos carry a few pixels per byte, so even a photo that lost most of
    // its scan data still loads).
    static constexpr int64_t kBasePixels = int64_t(1) << 16;
    static constexpr int64_t kPixelsPerByte = 256;
    // Memory libjpeg may take for a whole frame: this, or kFrameBytesPerByte per byte of a
    // larger file.
    static constexpr int64_t kBaseFrameBytes = int64_t(64) << 20;
    static constexpr int64_t kFrameBytesPerByte = 64;

    // HEIC. Tiles whose lengths a rebuild records: the largest grid of the camera layouts.
    static constexpr int kHeicTiles = 435;
    // Items of a HEIF file: a phone grid has a few hundred.
    static constexpr size_t kHeicItems = 4096;
    // Header boxes read whole into memory to be rewritten or copied (iinf, iref, meta); a
    // real one is a few kilobytes.
    static constexpr int64_t kHeicRewrittenBoxBytes = 16 * 1024 * 1024;
    // NAL units one search of the media data may read in all, false starts inside metadata
    // blocks included: a hostile file must not make every one of its bytes start a long chain.
    static constexpr int64_t kHeicUnitReads = int64_t(1) << 24;
    // How far from where the sample puts it the next picture is looked for, when a metadata
    // item before it (Exif, XMP) is longer or shorter in the damaged file.
    static constexpr int64_t kHeicShiftWindow = 64 * 1024;
    // A coded picture larger than this is no phone's tile nor photo: it is not read into memory.
    static constexpr int64_t kHeicLargestPicture = 64 * 1024 * 1024;
    // Entries of one Exif directory read for a photo's turn.
    static constexpr uint32_t kHeicExifEntries = 512;
    // The largest side a HEIC decode takes on, as libheif bounds it: phone pictures are at
    // most a few tens of megapixels, a damaged header may claim more. Its square is the
    // engine's pixel cap.
    static constexpr int kHeicMaxSide = 16384;

    // Candidates tried for a free output name before giving up on renaming.
    static constexpr int kMaxRenames = 10000;
    // Size of the run log.
    static constexpr int64_t kLogBytes = 1 << 20;

    // The result entry of a file beyond kLargestFile, behind its name as "(Invalid File)" is.
    static constexpr const char* kTooLargeNote = "    (File Too Large)";

    // The one size rule of the engine: the scanners, the fallback and the sample rebuild
    // all refuse what it refuses.
    static bool sizeSupported(int64_t size) { return size >= 0 && size <= kLargestFile; }
};

static_assert(int64_t(PhotoLimits::kHeicMaxSide) * PhotoLimits::kHeicMaxSide == PhotoLimits::kMaxPixels);
