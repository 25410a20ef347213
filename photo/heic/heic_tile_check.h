#pragma once
// Whether a HEIC's primary picture is whole, coded picture by coded picture. libheif shows
// a photo whose tiles were reached by flipped bits or a hole without a word: the decoder
// reads on through slice data that no longer means what the encoder wrote. Each tile is
// read on its own, as its item stores it, and counts as whole only when its NAL units fill
// its extent, hold nothing an encoder escapes, decode without a warning, and the slice
// data ends where the item ends.
#include <QString>
#include <cstddef>
#include <cstdint>
#include <vector>

class ByteReader;

namespace heic {

struct TileHealth {
    bool read = false;             // the primary picture's items were found
    std::vector<uint32_t> hurt;    // item IDs of those that are not whole
    // Item IDs of those not read: no memory or thread for them, or pictures larger than
    // their item says or than the check's memory allows. Neither whole nor hurt.
    std::vector<uint32_t> unread;
    // Grid places (the grid's reading order) of the tiles that do not decode whole on their
    // own: libheif shows what their slices never reached as whatever its memory held, which
    // differs from run to run, so no border of theirs tells how the grid lies.
    std::vector<size_t> broken;
    int lostRows = 0;              // stored picture rows the hurt ones take
    bool tiled = false;            // the primary picture is a grid (else one picture, whole or hurt)
    bool whole() const { return read && hurt.empty() && unread.empty(); }
};
TileHealth checkTiles(ByteReader& f);
TileHealth checkTiles(const QString& path);

struct Box;
// A picture (item `id` of the file whose meta box is `meta`) whose data the end of its file
// cut, `bytes` being what is left with its last unit's length shortened to fit: the stored
// rows from its top that decode as the whole picture's would; `height` receives all its
// rows. 0 when it does not decode.
int rowsBeforeCut(ByteReader& f, const Box& meta, uint32_t id, const std::vector<uint8_t>& bytes, int& height);

}  // namespace heic
