#pragma once
// A photo whose scan was damaged in its middle (a span zeroed or overwritten on the card)
// decodes as grey or noise from the damage to its end. The blocks after the damage are
// still in the file: with restart markers every interval after it starts afresh at a
// marker, and without them the Huffman code falls back into step a little after the
// damage. Each block that decodes is put back at its place; a block that is lost takes its
// brightness from the known blocks above and below it and no detail of its own. Nothing is
// made up.
#include <QString>
#include <cstdint>
#include <vector>

namespace scanrecovery {

struct Outcome {
    bool written = false;  // outPath holds the picture, re-encoded through libjpeg
    int lostRows = 0;      // pixel rows with a block that could not be recovered or whose brightness is guessed
};

// Rebuilds the sequential Huffman-coded JPEG at path into outPath when its scan is
// damaged before its end and something after the damage can be placed. Nothing is
// written when the scan decodes whole, when it only ends early (nothing after the
// damage), when it is progressive, arithmetic-coded or split into scans per component,
// when the frame is larger than maxPixels, or when less than a fifth of what follows the
// damage decodes (the picture would be mostly brightness carried down, not the photo).
// onlyCut says that a decode of the file found nothing wrong before its data ended: then,
// unless a damaged span that decodes without a fault lies in the scan, nothing follows the
// loss and the answer comes before anything is decoded.
Outcome recover(const QString& path, const QString& outPath, int64_t maxPixels, bool onlyCut = false);

}  // namespace scanrecovery
