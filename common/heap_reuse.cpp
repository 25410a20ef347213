#include "common/heap_reuse.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace heapreuse {

void keepFreedBlocks() {
#if defined(__GLIBC__)
    // Past 32 MiB (a 4K picture's planes, a whole file held) a block is still mapped on its
    // own and given back at once, so that what is kept stays a small share of the memory.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 128 << 20);
#endif
}

void oneHeapForAllThreads() {
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, 1);
#endif
}

}  // namespace heapreuse
