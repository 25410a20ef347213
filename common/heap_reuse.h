#pragma once
// The C library gives freed memory back to the kernel early (a block it mapped on its own,
// the free top of a heap past a few megabytes), and memory taken again faults in page by
// page. The output check's decoders and demuxers take and free blocks of a megabyte or more
// again and again (picture tables, the probe's pictures, the parser's copies of each
// packet): page faults are about a fifth of a container repair's processor time.

namespace heapreuse {

// Blocks up to 32 MiB come from the heaps, and a heap's free top goes back to the kernel
// only past 128 MiB. Called once at a program's start, before its threads.
void keepFreedBlocks();

}  // namespace heapreuse
