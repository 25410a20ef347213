#pragma once
// The multi-picture index (APP2 "MPF") phones write among a photo's leading segments, to
// point at a gain map, a second eye or a preview stored behind the photo: a TIFF structure
// whose entry list gives each picture's size and offset, the offsets counted from the
// index's byte-order mark.
#include "common/byte_reader.h"

#include <cstdint>
#include <vector>

namespace mpfindex {

// Where the pictures the index lists after the file's own one begin, in file order, each
// once; every one lies past the index and inside the file, whatever the index says. Empty
// when the file's leading segments hold no readable index.
std::vector<int64_t> laterPictureStarts(ByteReader& in);

}  // namespace mpfindex
