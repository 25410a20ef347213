#pragma once
// What a photo file holds behind its main picture's end of image: the pictures a
// multi-picture index lists there (a second eye, a gain map, a preview) and a maker's
// trailer (a time stamp, a country code, a phone's tagged blocks). A repaired photo carries
// every one that the damage left whole, byte for byte, with the index re-pointed at where
// they now stand.
#include "common/byte_reader.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace imagetail {

// One stretch of the source to carry, in file order.
struct Piece {
    int64_t from = 0, to = 0;
    bool listed = false;  // a picture the index lists
};

struct Plan {
    std::vector<Piece> pieces;
    int lostPictures = 0;  // listed pictures the damage reached (or a cut took): left out
    int64_t sourceBase = 0;  // the source index's byte-order mark
    // Any listed picture is carried: the photo's header keeps its index.
    bool keepsIndex() const {
        for (const Piece& p : pieces)
            if (p.listed)
                return true;
        return false;
    }
    bool empty() const { return pieces.empty() && lostPictures == 0; }
};

// What of src behind imageEnd (the main picture's end of image, past its two bytes) a repair
// carries. A listed picture is carried when it stands whole in the file and decodes without
// a fault (it is written to `scratch` for the proof); the bytes around the pictures are
// carried unless they start a header again, as a file written twice does.
Plan plan(ByteReader& src, int64_t imageEnd, const QString& scratch);

// Appends the plan's pieces of src to the photo at path and re-points the photo's index: the
// photo's own entry gets its new size, a carried picture its new offset, one left out size
// and offset 0. False when the file could not be written.
bool append(const QString& path, ByteReader& src, const Plan& plan);

}  // namespace imagetail
