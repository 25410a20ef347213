#pragma once
// Reading a HEIF file's boxes, items and item properties (heic_items.cpp), shared by the
// rebuilds, the decode check and the analysis; and the rebuild from the file's own layout.
#include "common/byte_reader.h"
#include "common/iso_box.h"

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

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
// whose size fits (a file whose first boxes were wiped), with the media data boxes that
// follow it directly (their items are placed by file offsets alike). A box that claims more
// than the file holds (a cut file) ends at the end of the file.
Box mediaData(ByteReader& f);
// The box `first` with the media data boxes that follow it directly.
Box mediaRun(ByteReader& f, Box first);
// The boxes of such a run, each ending by the run's end: a reader of their payloads skips
// the headers between them.
std::vector<Box> mediaBoxes(ByteReader& f, const Box& run);
// Where a file's media data box says it ends: past the end of a file cut short.
int64_t statedEnd(ByteReader& f, const Box& mdat);
// Whether the file keeps its header and its media data box states more than the file holds.
bool cutShort(ByteReader& f);
// Item types by ID, from the infe entries of version 2 and 3.
std::map<uint32_t, uint32_t> itemTypes(ByteReader& f, const Box& iinf);
// Item types whose data are HEVC NAL units with 4-byte lengths.
bool isCodedPicture(uint32_t type);
// Item types that are pictures a viewer can show: coded ones and those made of others.
bool isPicture(uint32_t type);

// The first place from `from` on where the four bytes of `type` stand; -1 when there is
// none or the user stopped the search.
int64_t findType(ByteReader& src, int64_t from, const char* type);
// The box whose type field is at `type`, when its size fits in the file: start and size.
// Its payload is rewritten behind an 8-byte header, so a 64-bit size or a box that runs
// to the end of the file is refused.
bool boxAt(ByteReader& src, int64_t type, int64_t& start, int64_t& size);
// A big-endian 32-bit field at `at` of a box's bytes.
inline uint32_t be32(const std::vector<uint8_t>& b, int64_t at) {
    return uint32_t(b[size_t(at)]) << 24 | uint32_t(b[size_t(at) + 1]) << 16 | uint32_t(b[size_t(at) + 2]) << 8 |
           b[size_t(at) + 3];
}

// A grid item's description: tiles across and down, and the picture they make.
struct Grid {
    int rows = 0, columns = 0;
    uint32_t width = 0, height = 0;
    bool operator!=(const Grid& o) const {
        return rows != o.rows || columns != o.columns || width != o.width || height != o.height;
    }
};
// The grid description at the start of the idat box whose type field is at `idat`.
bool gridAt(ByteReader& src, int64_t idat, Grid& g);
// The type field of the property of `type` that ipma (found from `from` on) gives `item`,
// -1 when there is none; ispeOf for "ispe".
int64_t propertyOf(ByteReader& src, int64_t from, int item, const char* type);
int64_t ispeOf(ByteReader& src, int64_t from, int item);
// The first grid description a file's header holds (in the idat after its iinf).
bool fileGrid(ByteReader& f, Grid& g);
// Whether a sample's header keeps the damaged photo's shape: its grid (when given) and its
// primary item's turn and mirror (the sample's irot and imir, from `sampleFrom` on, and its
// Exif orientation) against what the photo still tells of itself: its own header's grid
// and turn where they survive, else its Exif block's orientation (a block without the tag
// shows the picture as stored) and stored size. True when the photo tells nothing.
bool keepsPhotoShape(ByteReader& photo, ByteReader& sample, int64_t sampleFrom, int primary, const Grid* sampleGrid);
// keepsPhotoShape for the sample's own primary picture (its grid, when it is one); true when
// the sample has no header to tell.
bool sampleKeepsShape(ByteReader& photo, ByteReader& sample);
// Whether the photo lost the header that told its grid while the sample's grid would lay
// its tiles out otherwise turned (columns and rows differ): the phones' Exif blocks give the
// sensor's size either way, so only the photo's tiles can tell (tilesTellGrid).
// `sampleGrid` receives the sample's grid.
bool gridUntold(ByteReader& photo, ByteReader& sample, Grid& sampleGrid);
// Whether the file's primary picture is shown turned a quarter (its irot turns it 90 or 270
// degrees): the rows it stores are then the columns a viewer sees.
bool shownQuarterTurned(ByteReader& f);

// A file of another maker's layout whose item locations were lost, rebuilt from what it
// keeps: its items, their properties and references, and the pictures and metadata blocks
// its media data holds, found again in the order they lie there. The whole file is written
// into `out` (whose path the rebuild decodes to choose among the orders the items may lie
// in). Tiles of a grid, when the primary picture is one, receive their size in `tileWidth`
// and `tileHeight` (0 otherwise). False when some item cannot be found again, or (with
// `wholeOnly`) when no order shows every picture whole.
bool rebuildOwnLayout(ByteReader& photo, OutputFile& out, int& tileWidth, int& tileHeight, bool wholeOnly = false);
// Whether the file lost its item locations (its iloc box describes no item) and keeps what
// that rebuild needs: its items and media data.
bool lostItemLocations(ByteReader& photo);

// The media data in [from, end) cut into spans, in the order they lie: coded pictures (HEVC
// NAL units with 4-byte lengths, one picture ending where the next one's first slice or
// parameter sets begin) and the metadata blocks between them. A block of zeros is padding,
// and an XMP packet that follows another block (an Exif block) starts a block of its own.
// False when the file holds more spans than a file has items, the reads run out or the user
// stopped.
struct Span {
    int64_t at = 0, length = 0;
    bool picture = false;
    bool xmp = false;  // a metadata block that is an XMP packet
};
bool readSpans(ByteReader& f, int64_t from, int64_t end, std::vector<Span>& spans);
// Whether the bytes of a metadata item still begin as its kind does: an Exif block with
// its TIFF header where its offset says, an XMP packet with its first tag. Other kinds are
// taken as they are.
bool holdsItsKind(ByteReader& d, int64_t at, int64_t length, uint32_t type);
// The pictures of the photo that the items left out (`cut`, by ID) take with them, besides
// the primary picture's own tiles (whose rows are counted as lost): the other eye of a
// pair, a depth or gain map, each counted once however many of its tiles went. A thumbnail
// (an item with a thmb reference) is no part of the photo.
int picturesLeftOut(ByteReader& s, const Box& meta, const std::map<uint32_t, uint32_t>& types, uint32_t primary,
                    const std::vector<uint32_t>& cut);

// An iloc box: each item's construction method, base offset and extents, with where their
// fields lie (a rebuild patches them in place).
struct Extent {
    int64_t offsetField = 0, lengthField = 0;  // positions of the fields in the sample
    uint64_t offset = 0, length = 0;
};
struct Item {
    uint32_t id = 0;
    int method = 0;
    uint64_t base = 0;
    std::vector<Extent> extents;
};
struct Iloc {
    int offsetSize = 0, lengthSize = 0, baseSize = 0, indexSize = 0;
    std::vector<Item> items;
};
bool readIloc(ByteReader& f, const Box& box, Iloc& iloc);
// The primary item, and the tiles' size when it is a grid: the ispe of the first picture it
// is made of (0 otherwise); `tiles` receives its tiles' IDs in the grid's order.
uint32_t primaryItem(ByteReader& s, const Box& meta, int& tileWidth, int& tileHeight, std::vector<uint32_t>& tiles);
// The primary item of a file whose item list `types` gives: the one its pitm names when
// that is a picture of the list; where the pitm was lost, the one its references leave: the
// one grid that is no thumbnail or auxiliary picture (a depth or gain map) or, without
// one, the one coded picture that is neither nor a grid's tile. 0 when none is left, or
// more than one (a stereo pair's two eyes).
uint32_t survivingPrimary(ByteReader& f, const Box& meta, const std::map<uint32_t, uint32_t>& types);
// The references of `type` (dimg, thmb, auxl...) the meta box's iref holds: from -> to.
std::vector<std::pair<uint32_t, std::vector<uint32_t>>> references(ByteReader& f, const Box& meta, const char* type);
// Whether a picture's NAL units hold three zero bytes in a row, which an encoder never
// writes inside a unit (it escapes them): a hole in the file reached the picture though its
// units still measure.
bool holdsZeroRun(ByteReader& d, int64_t at, int64_t length);
// The picture rows of a grid of `columns` tiles that the hurt tiles (by ID) take.
int rowsTaken(const std::vector<uint32_t>& tiles, const std::vector<uint32_t>& hurt, int columns, int tileHeight,
              uint32_t height);

}  // namespace heic
