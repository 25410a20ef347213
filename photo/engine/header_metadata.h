#pragma once
// What a photo's header carries beyond its pixels: camera, date taken, orientation (Exif),
// colour profile (ICC), XMP, the Adobe segment that says how a CMYK photo's components are
// coded, comments. A repair keeps every such segment of the source that is itself intact.
#include "common/byte_reader.h"
#include "common/output_file.h"

#include <cstdint>
#include <vector>

namespace headermeta {

// One whole segment of the source, from its 0xFF.
struct Span {
    int64_t pos = 0;
    int64_t size = 0;
};

// The intact application and comment segments from `from` up to the image's first scan
// (at the latest `headerEnd`), in file order: a thumbnail's scan inside an Exif block is
// stepped over with the block, or on its own where the block's start was lost. A segment is
// intact when its length ends on the next marker (fill bytes and TEM allowed before it)
// inside that stretch, or on a zeroed stretch where its content reads as what it says. An
// APP1 must be XMP, a vendor's named block or an Exif block whose TIFF header reads, and a
// colour profile goes whole (every chunk once, in order) or not at all. A multi-picture
// index is kept only where the caller carries the pictures it points at (withPictureIndex),
// and re-points it. The stretch is walked byte by byte where its segments do not chain, so a damaged
// or zeroed start still gives the segments behind it.
std::vector<Span> intactSegments(ByteReader& src, int64_t from, int64_t headerEnd, bool withPictureIndex = false);

// What a cut left of the Exif block at `segment` (from its 0xFF) up to `end`: an Exif segment
// of those bytes whose first directory reads, its link to the thumbnail's directory cleared
// (the cut took that picture). Empty when the block's TIFF header or first directory did
// not survive.
std::vector<uint8_t> survivingExif(ByteReader& src, int64_t segment, int64_t end);

// Appends the segments to out; false when a write failed.
bool write(ByteReader& src, const std::vector<Span>& segments, OutputFile& out);

}  // namespace headermeta
