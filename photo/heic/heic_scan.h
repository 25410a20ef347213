#pragma once
// The walks shared by the HEIC analysis and the rebuilds.
#include "photo/heic/heic_items.h"
#include "photo/heic/heic_layouts.h"

#include <QString>
#include <cstdint>
#include <vector>

class ByteReader;
class OutputFile;
class jpg_repair;

namespace heic {

// Opens `path` into `f`, finds the first tile and walks the chain of length-prefixed NAL
// units from it, counting tiles into gState.heicTileCount and their lengths into the
// engine's table. False when the file cannot be opened (the count is then 0).
bool scanTiles(jpg_repair& engine, ByteReader& f, const QString& path);

// The box walk: recognises box order A or B on a file of `size` bytes and sets the
// matching gState flag. `iinfOffset` receives the distance from the meta box to the iinf
// type field as soon as an order-A walk finds it. True when an order was recognised;
// `found` then receives it.
bool walkBoxes(jpg_repair& engine, ByteReader& f, int64_t size, int& iinfOffset, BoxOrder* found = nullptr);

// Where the first tile's length field starts: the first signature with room for a 4-byte
// length before it. -1 when there is none or the user stopped the search.
int64_t firstTile(ByteReader& f);

// A 4-byte length in the engine's byte order.
uint32_t readLength(const jpg_repair& engine, ByteReader& f, int64_t pos);

// What the header writer takes from its source (the damaged file or a sample) for the
// template of `order`: where the iinf box is, where the meta box is, which template
// applies. `itemCount` 0 = no template fits (or the user stopped the search).
struct HeaderPlan {
    int64_t iinfType = -1;  // position of the iinf type field
    int64_t metaType = -1;  // position of the last meta type field before it
    int entryCount = 0;     // E
    int fittingEntries = 0; // the entries the iinf box can hold, which bound E
    int itemCount = 0;      // C, also the grid item's ID
    int tileEntries = 0;    // n
    // A file cut short: the whole rows of its grid that survive (0 = the whole grid), the
    // picture height they make, and where the header keeps the fields that change.
    int keptRows = 0;
    uint32_t keptHeight = 0;
    uint32_t fullHeight = 0;   // the whole grid's
    int64_t gridIdat = -1;     // type field of the idat box holding the grid description
    int64_t gridIspe = -1;     // type field of the grid item's ispe property
};
HeaderPlan planHeader(const jpg_repair& engine, ByteReader& src, BoxOrder order);


// A file of any maker's layout rebuilt from a sample of it: the sample's boxes, whose item
// locations are moved onto the damaged file's media data (each coded picture measured
// by its own NAL units), written whole into `out`. Tiles of a grid, when the primary
// picture is one, receive their size in `tileWidth` and `tileHeight` (0 otherwise). A tile
// whose units were damaged keeps the sample's length when the picture after it lies where
// that puts it: the tiles around it still show, and `lostRows` receives the rows of the
// picture such tiles take (0 when none), `mendedTiles` how many there are. `lostPictures`
// receives how many of the photo's other pictures (not its thumbnail) the output lacks.
// `otherShape` is set when the sample was refused for a grid or turn that is not the photo's.
bool rebuildLikeSample(ByteReader& photo, ByteReader& sample, OutputFile& out, int& tileWidth, int& tileHeight,
                       int* lostRows = nullptr, int* mendedTiles = nullptr, int* lostPictures = nullptr,
                       bool* otherShape = nullptr);
// The item locations of the sample's iloc box, held in `head` (the bytes before its media
// data `sMdat`) or `tail` (those after it), without the entries of the items `cut` took
// (libheif refuses a file whose locations point past its end); the bytes they took go to a
// free box after the box, so that nothing after it moves. False when the box is not one
// whose entries can be dropped so.
bool dropLocations(const Box& ilocBox, const Iloc& loc, const std::vector<uint32_t>& cut, const Box& sMdat,
                   std::vector<uint8_t>& head, std::vector<uint8_t>& tail);
// The order the rebuild uses: A when its flag is set, else B; false when neither is.
bool chosenOrder(BoxOrder& order);

}  // namespace heic
