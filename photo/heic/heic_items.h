#pragma once
// Reading a HEIF file's boxes and items, shared by the rebuilds from a sample's layout and
// from the file's own.
#include "common/byte_reader.h"
#include "common/iso_box.h"

#include <cstdint>
#include <map>

class OutputFile;

namespace heic {

struct Box {
    int64_t start = -1, size = 0, header = 8;
    bool found() const { return start >= 0; }
    int64_t payload() const { return start + header; }
    int64_t end() const { return start + size; }
};

// The entry box at p inside a parent that ends at end, when it lies whole inside it with an
// 8-byte header: the fields of item entries, references and properties are read at fixed
// places after it. Not ok() otherwise.
IsoBox entryBox(ByteReader& f, int64_t p, int64_t end);
// The first box of `type` among the sibling boxes in [from, end), each of which must fit.
Box childBox(ByteReader& f, int64_t from, int64_t end, const char* type);
// The file's media data: its top-level box when the walk reaches it, else the first "mdat"
// whose size fits (a file whose first boxes were wiped). A box that claims more than the
// file holds (a cut file) ends at the end of the file.
Box mediaData(ByteReader& f);
// Item types by ID, from the infe entries of version 2 and 3.
std::map<uint32_t, uint32_t> itemTypes(ByteReader& f, const Box& iinf);
// Item types whose data are HEVC NAL units with 4-byte lengths.
bool isCodedPicture(uint32_t type);

// A file of another maker's layout whose item locations were lost, rebuilt from what it
// keeps: its items, their properties and references, and the pictures and metadata blocks
// its media data holds, found again in the order they lie there. The whole file is written
// into `out` (whose path the rebuild decodes to choose among the orders the items may lie
// in). Tiles of a grid, when the primary picture is one, receive their size in `tileWidth`
// and `tileHeight` (0 otherwise). False when some item cannot be found again.
bool rebuildOwnLayout(ByteReader& photo, OutputFile& out, int& tileWidth, int& tileHeight);
// Whether the file lost its item locations (its iloc box describes no item) and keeps what
// that rebuild needs: its items and media data.
bool lostItemLocations(ByteReader& photo);

}  // namespace heic
