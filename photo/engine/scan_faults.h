#pragma once
// Where a rebuilt scan that decodes can still be wrong: marker pairs in its data that two
// readings explain, and blocks that flipped bits put out of step without a single decode
// fault. Each is placed by the engine's own walk over the scan's code.
#include <QString>
#include <cstdint>
#include <vector>

namespace scanrecovery {

// A marker pair inside a scan's data that nothing there explains (a restart where the image
// sets no restart interval, a code that is no marker) is one of two things: a pair a
// transfer inserted whole, or a stuffed zero whose zero was damaged. A rebuild either
// dropped it (nothing stands at offset in its output) or mended it (FF 00 stands there).
struct DoubtfulPair {
    int64_t offset = 0;
    bool dropped = false;
};

// Settles each doubtful pair of the rebuilt sequential Huffman-coded JPEG at path on the
// reading its code decodes on under: the scan's blocks and their count fitting its data
// first, then the blocks read without a fault, then how the blocks join the row above.
// Where the other reading wins, the file is written again with it. How many pairs were
// turned; 0, and the file left, when it cannot be read here or holds too many such pairs
// to weigh one by one. breakAt, when given, receives where in the file as settled the first
// pair stands behind which the code breaks within a few rows under either reading (what
// follows is not the photo's, and a decoder of the damaged file stops at such a pair);
// it is left as it was when there is none.
int settleDoubtfulPairs(const QString& path, const std::vector<DoubtfulPair>& pairs, int64_t maxPixels,
                        int64_t* breakAt = nullptr);

// Ends the data of the JPEG at path at offset with an end of image, as a decoder of the
// file reads it when its data stops there. False, and the file left, when it cannot.
bool endDataAt(const QString& path, int64_t offset);

// Where the decode of a sequential Huffman-coded JPEG can be wrong without a fault, as pixel
// rows, from one walk over its scan; -1 where there is nothing to place, or the file cannot be
// read here (progressive, arithmetic-coded, split into scans per component, larger than
// maxPixels).
struct FaultRows {
    // Bits flipped in a scan without restart markers often decode without a single warning:
    // the code falls back into step, and every block after the flip is off by what the flip
    // did to the brightness it carries on. What no encoder of 8-bit samples writes shows where
    // such damage already holds: a coefficient beyond the transform's range, or a block whose
    // code runs past its 64 coefficients. The row of the first such block.
    int implausible = -1;
    // For a scan whose code does not end with its data (it reads to its last block with data
    // left over, or the data ends first: a decoder warns only at the end), the row of the
    // first block gone astray. Bits flipped in it put the code out of step for a few blocks
    // and carry their brightness off for the rest: it is where the blocks' brightness steps
    // against the row above over one whole row of blocks and no further. 0 when no such step
    // stands out (nothing tells where, and every row may be off); -1 when the scan's count
    // fits its data or its code breaks before its data ends (the decode places that).
    int astray = -1;
    // For a scan whose code reads to its last block with data left over, where zero bits read
    // as blocks that repeat the one before: the row of the block that reads the last zeroed
    // stretch of its data. The zeros read as the blocks above carried down, and the rest of
    // the picture's code is what is left over. -1 otherwise.
    int zeroed = -1;
};
FaultRows faultRows(const QString& path, int64_t maxPixels);

// The first pixel row from which blocks, as a decoder showed them (levels per MCU in scan
// order and per component, across MCUs to a row of them, each mcuHeight pixel rows), step
// against the row above over one whole row of blocks and no further; -1 where every row
// joins the row above. Only the first `count` levels are weighed.
int firstAstrayRow(const std::vector<int16_t>& levels, size_t count, size_t comps, int64_t across, int mcuHeight,
                   int height);

// Per pixel row of a picture, whether its blocks as a decoder showed them (levels as for
// firstAstrayRow) are not the photo's. Blocks read out of step are noise: their rows join
// the row above far worse than the photo's rows do, until the code falls back into step.
// Behind them, and behind bits that put the code out of step and back at once, each block is
// carried off by the brightness its predictor lost: their row of blocks steps against the
// rows around it and every row after it keeps the offset, until another such step changes
// it. A row counts while it is that noise or its offset puts its samples more than two levels
// off on average; blocks shown black or white hide their offset and count for nothing. Empty where
// the levels do not give whole rows of MCUs. From pixel row unknownFrom on (-1: nowhere) the
// code is known to have read out of step, in a scan that no restart marker brings back in
// step: every block there is carried off by what the levels cannot show (it may already hold
// at the picture's first row), and each row counts but where its blocks are mostly black or
// white. Above pixel row astrayFrom (the first row whose blocks stop joining the rows above;
// -1: none found) rows that join badly or step are the photo's own detail, not counted.
std::vector<bool> rowsNotThePhotos(const std::vector<int16_t>& levels, size_t comps, int64_t across, int mcuHeight,
                                   int height, int unknownFrom = -1, int astrayFrom = -1);

}  // namespace scanrecovery
