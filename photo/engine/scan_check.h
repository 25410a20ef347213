#pragma once
// The strict proof of a JPEG rebuilt around tables it did not carry: libjpeg decodes the
// whole scan, and every corrupt-data warning it gives counts against the picture. A
// sample from another camera gives noise that Qt still "loads"; its scan, read with the
// wrong tables or frame, ends early, runs over, or hits codes no table holds.
#include "common/byte_reader.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace scancheck {

// What a frame header fixes about the scan: size, components and their sampling.
struct Frame {
    int width = 0;
    int height = 0;
    int components = 0;
    std::array<uint8_t, 4> sampling{};  // H << 4 | V per component
    bool operator==(const Frame& o) const {
        return width == o.width && height == o.height && components == o.components && sampling == o.sampling;
    }
    bool operator!=(const Frame& o) const { return !(*this == o); }
};

struct Result {
    bool decoded = false;  // libjpeg read the header and the scan to its end without an error
    int warnings = 0;      // corrupt-data warnings on the way
    // Rows of a sequential scan that decoded before its first warning (all of them when
    // there was none; 0 for a progressive scan that warned).
    int rowsBeforeDamage = 0;
    Frame frame;
    bool clean() const { return decoded && warnings == 0; }
};

// Decodes the file at path (an eighth of the size: every entropy-coded bit is still
// read). A frame of more than maxPixels is refused before anything is allocated for it.
// The decoder's messages go to the run log, never to the terminal.
Result decode(const QString& path, int64_t maxPixels);

// A scan that ends before its last row (a cut file) leaves a picture that every viewer
// warns about. When the scan of the JPEG at path does, its rows that were read in full
// are written to outPath, re-encoded from their coefficients (no loss) with a proper end,
// and the answer is true. False, and nothing written, when the scan is whole, nothing
// survives, or the file cannot be read. keptRows, when given, receives the rows written.
bool writeSurvivingRows(const QString& path, const QString& outPath, int64_t maxPixels, int* keptRows = nullptr);

// The last well-formed frame header (SOF0, SOF1 or SOF2) that starts before `before`;
// none when the damage took it.
std::optional<Frame> lastFrameHeader(ByteReader& in, int64_t before);

}  // namespace scancheck
