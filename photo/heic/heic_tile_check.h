#pragma once
// Whether a HEIC's primary picture is whole, coded picture by coded picture. libheif shows
// a photo whose tiles were reached by flipped bits or a hole without a word: the decoder
// reads on through slice data that no longer means what the encoder wrote. Each tile is
// read on its own, as its item stores it, and counts as whole only when its NAL units fill
// its extent, hold nothing an encoder escapes, decode without a warning, and the slice
// data ends where the item ends.
#include <QString>
#include <cstdint>
#include <vector>

class ByteReader;

namespace heic {

struct TileHealth {
    bool read = false;             // the primary picture's items were found
    std::vector<uint32_t> hurt;    // item IDs of those that are not whole
    int lostRows = 0;              // stored picture rows the hurt ones take
    bool whole() const { return read && hurt.empty(); }
};
TileHealth checkTiles(ByteReader& f);
TileHealth checkTiles(const QString& path);

}  // namespace heic
