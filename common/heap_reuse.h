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

// Every thread takes its blocks from the one heap. A thread that comes and goes with one
// reading (the damaged file's listing, the decoders of the output's places) would otherwise
// keep a heap of its own, whose freed blocks the next thread need not get: each file then
// touches more memory, a fault per page. Quorrin's threads allocate a packet or a picture
// at a time, seldom enough that they hardly wait on each other. Called once at a program's
// start, before its threads.
void oneHeapForAllThreads();

}  // namespace heapreuse
