#pragma once
// Stuffed pairs (FF 00) a transfer inserted into a scan's data: each adds eight one bits the
// code never wrote, and the decode goes out of step a little after it. Where taking one such
// pair out puts the code back in step, it is taken out, one after another, until the whole
// scan reads as the encoder wrote it.
#include <QString>
#include <cstdint>
#include <vector>

namespace scanrecovery {

// Takes the inserted stuffed pairs out of the scan of the sequential Huffman-coded JPEG at
// path, read with its own tables, and writes the file again without them. Only a scan that
// then reads whole (every MCU in step, each restart marker where and as it should be, and
// nothing but padding after the last) is written: otherwise, and for a scan that reads whole
// already, the file is left as it was. The file offsets of the pairs taken out, ascending;
// empty when nothing was.
std::vector<int64_t> dropInsertedPairs(const QString& path, int64_t maxPixels);

// Per pixel row of that JPEG's picture, whether it lies in a restart interval whose code does
// not read in step up to its marker (the last: up to the end of its data): a code no table
// holds, a block no encoder of 8-bit samples writes, or more than padding (fewer than eight
// one bits) left before the marker. Bits a decoder read as data there, the stuffed pair a
// transfer inserted among them, throw the interval's blocks off, and the decoder drops what
// is left at the marker without a warning. Empty where every interval reads in step, or the
// scan cannot be read here.
std::vector<bool> rowsOutOfStep(const QString& path, int64_t maxPixels);

}  // namespace scanrecovery
