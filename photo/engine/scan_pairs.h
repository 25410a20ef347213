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

}  // namespace scanrecovery
