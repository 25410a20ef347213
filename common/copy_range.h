#pragma once
// Appends a range of a read-only input to an output file, a window at a time. Bytes past
// the input's end read as zero, as every reader of damaged files expects; callers that
// must not go past the end bound the length first.
#include "common/byte_reader.h"
#include "common/output_file.h"

#include <cstdint>
#include <functional>

// False when a write failed or stopRequested() said so before the range was done.
bool appendRange(ByteReader& in, int64_t pos, uint64_t length, OutputFile& out,
                 const std::function<bool()>& stopRequested = {});
