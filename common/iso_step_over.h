#pragma once
// The box types each walk over an MP4/MOV/3GP file steps over, one named table per walk.
// The walks differ on purpose: a walk from the file's start meets only top-level boxes,
// while a scan through the media data must not mistake a word of encoded video for a box,
// so each steps over only the types it can trust where it looks.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

// Boxes the search for the movie box from the file's start steps over, noting their size.
inline constexpr const char* kMoovSearchSteppedOver[] = {"ftyp", "free", "meta", "wide", "uuid"};
// Names a movie box stands under where its writer reserved space for it at the front and
// wrote it there without renaming the space (Android's recorder): known as a movie box by
// its first child, the movie header.
inline constexpr const char* kMoovUnderOtherNames[] = {"free", "skip", "hoov"};
// Filler the same search steps over without noting it.
inline constexpr const char* kMoovSearchFillers[] = {"frea", "skip", "beam"};
// Boxes a frame scan steps over when it meets one inside the media data.
inline constexpr const char* kFrameScanSteppedOver[] = {"free", "wide", "pict", "meta", "meco", "uuid", "pdin", "ftyp"};
// The AVC scan's list: the frame scan's and user data, which AVC cameras write between
// their pictures.
inline constexpr const char* kAvcScanSteppedOver[] = {"ftyp", "free", "wide", "pict", "meta",
                                                      "meco", "uuid", "pdin", "udta"};
// Boxes of the file's structure, not media, when a stretch between frames is measured.
inline constexpr const char* kStructureBoxes[] = {"moov", "ftyp", "free", "skip", "wide", "uuid", "meta", "udta", "pdin"};
// Boxes the stream path steps over to reach the first media data.
inline constexpr const char* kStreamLeadSteppedOver[] = {"ftyp", "free", "skip", "wide", "uuid", "moov", "meta", "junk", "pnot"};
// Boxes the stream path recognises between its units in a file without an mdat.
inline constexpr const char* kStreamTopLevelBoxes[] = {"moov", "free", "skip", "wide", "uuid", "ftyp", "meta", "mdat"};

// Whether the four bytes at type name one of the table's boxes.
template <std::size_t N>
bool isBoxTypeIn(const char* const (&table)[N], const void* type) {
    return std::any_of(table, table + N, [type](const char* t) { return std::memcmp(type, t, 4) == 0; });
}
