#pragma once
// A scan read on every core: its code split into pieces walked side by side, each piece from
// a byte inside it, and joined where the walks meet at the same bit and block. The answers
// are those of the readings they stand in for (libjpeg's decode at an eighth of the size,
// the engine's walk over a cut scan), or none: whatever the walks cannot vouch for (damage, a
// piece whose walk never meets its neighbour's, a frame they do not read) is left to those.
#include "common/byte_reader.h"

#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include <jpeglib.h>

namespace scansplit {

// Where [p, e) completes a run of `most` zero bytes, `zeros` of them just before p: the byte
// after the run; null where it completes none, zeros then the run at e's end. The walks and
// the decode look for a zeroed stretch alike, so that either may answer for the other.
inline const uint8_t* zeroRunEnd(const uint8_t* p, const uint8_t* e, int most, int& zeros) {
    for (const uint8_t* z = p; z < e;) {
        if (*z != 0) {
            zeros = 0;
            z = static_cast<const uint8_t*>(std::memchr(z, 0, size_t(e - z)));
            if (!z)
                break;
        }
        for (; z < e && *z == 0; ++z)
            if (++zeros >= most)
                return z + 1;
    }
    return nullptr;
}

// Below this much coded data a second thread costs more than it saves.
constexpr int64_t kMinPiece = 96 * 1024;

// Pieces for a scan of `bytes` coded bytes on this machine; 1 where splitting does not pay.
int piecesFor(int64_t bytes);

// The levels scancheck::Result holds (per MCU and component, its first block's brightness at
// an eighth of the size, eight times its level above mid-grey) for the scan whose data
// starts at `from` in `in`, as libjpeg decodes it for the output pass cinfo was started
// for. Given only where every MCU decodes, no block that reaches libjpeg's transform holds a
// coefficient beyond its table's range, nothing but padding lies between the last MCU and the end of image, and no run of
// zeroRun zero bytes (a stuffed zero counted) stands in the data: the decode's own search
// for a zeroed stretch then finds none.
std::optional<std::vector<int16_t>> levelsInPieces(ByteReader& in, int64_t from, const jpeg_decompress_struct& cinfo,
                                                   int pieces, int zeroRun);

// Where the code of a sequential scan whose data starts at `from` in `in` lies whole, read as
// the engine's walk over a cut scan reads it (data past the end as zero bits), for the
// frame cinfo was started for: rows of perRow MCUs.
struct CutCode {
    bool whole = false;  // every MCU of the frame lies in the data
    int64_t rows = 0;    // else: the rows whose code lies whole in the data
    int64_t end = 0;     // and where their code ends in the file: the byte there, when used > 0,
    int used = 0;        // holds that many bits of it
};
// Given only where every block up to the data's end reads, the data ends at the end of
// image or of the file, and, for a damageRun above 0, holds no run of that many zero bytes
// or stuffed bytes (a stuffed byte's zero not counted as one of the zeros). A scan with
// restart markers also has every interval before the one the data ends in read whole up to
// the byte before its marker, the markers numbered in turn.
std::optional<CutCode> wholeRowsInPieces(ByteReader& in, int64_t from, const jpeg_decompress_struct& cinfo,
                                         int64_t perRow, int pieces, int damageRun);

}  // namespace scansplit
