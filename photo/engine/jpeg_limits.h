#pragma once
// Limits of the JPEG engine, kept together so that no loop or buffer takes its bound
// from a damaged file.
#include <cstddef>
#include <cstdint>

namespace jpeglimits {

// Nested image offsets and lengths are stored in 32 bits; bigger files are refused.
constexpr int64_t kLargestFile = INT32_MAX;
// Entries per segment node for images nested inside it.
constexpr size_t kNestedEntries = 1024;
// Nodes per segment list. A node carries two nested-image arrays (about 8 KiB), so a
// file made of tiny bogus segments must not turn into gigabytes of nodes; real photos
// hold a few dozen segments.
constexpr size_t kMaxSegmentNodes = 4096;
// Runs in the stray list; past this the last run grows to cover the rest of the data.
constexpr size_t kMaxStrayRuns = 4096;
// Longest DHT segment (length field) that counts as a plausible table set.
constexpr uint16_t kLongestDhtLength = 418;
// Chunk of a long copy or of a byte scan between stop-flag polls.
constexpr size_t kChunk = 64 * 1024;

// The search for where a scan's code falls back into step after damage: the bits tried
// after it, and the decoding all tries may cost, in multiples of the scan's own bits.
constexpr uint64_t kResyncSearchBits = 8 * 4096;
constexpr uint64_t kResyncBudgetFactor = 24;
// The recovery holds every coefficient of the picture: it takes on no frame with more
// pixels per byte of file than this (camera photos have a few), so a damaged header
// cannot make it allocate far beyond the file's own size.
constexpr int64_t kRecoveryPixelsPerByte = 32;

// Scans of one picture. Encoders write a dozen at most; a file of thousands keeps a decoder
// busy for seconds per pass and viewers that cap scans refuse it, so no decode here goes
// past this many and a picture with more is no picture.
constexpr int kMaxScans = 500;

// The result entry of a file beyond kLargestFile, behind its name as "(Invalid File)" is.
constexpr const char* kTooLargeNote = "    (File Too Large)";

// The one size rule of the engine: the scanners, the fallback and the sample rebuild
// all refuse what it refuses.
inline bool sizeSupported(int64_t size) { return size >= 0 && size <= kLargestFile; }

}  // namespace jpeglimits
