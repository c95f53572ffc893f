#include "cli/heap_setup.h"

#include <cstdint>
#include <cstdlib>

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace pelvar::cli {

namespace {

// Room the heap takes at its first growth: a file of a million lines needs about a hundred
// megabytes. Only the pages used are ever mapped in.
constexpr size_t kHeapReserve = size_t{256} << 20;
constexpr uintptr_t kLargePage = uintptr_t{2} << 20;

} // namespace

void SetUpHeap() {
    // Large buffers come from the heap and go back to it, not to the system, so the next buffer
    // reuses memory already mapped in: the process ends after one command anyway. Buffers beyond
    // a quarter gigabyte (the text of a file of hundreds of megabytes) are mapped on their own:
    // the hole one of them leaves in the heap would be too small for the next one, which the heap
    // would then hold beside it (a conversion of a 512 MB file held 2.6 GB instead of 2.1 GB).
    mallopt(M_MMAP_THRESHOLD, 1 << 28);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_TOP_PAD, static_cast<int>(kHeapReserve));
    // Reading a large file touches tens of megabytes of fresh heap; mapped in pages of 2 MB, where
    // the system allows them, that takes a few hundred steps instead of tens of thousands.
    void* first = std::malloc(kLargePage); // beyond the heap so far: it grows by the reserve
    const auto start = (reinterpret_cast<uintptr_t>(first) + kLargePage - 1) & ~(kLargePage - 1);
    const auto end = reinterpret_cast<uintptr_t>(sbrk(0)) & ~(kLargePage - 1);
    if (first != nullptr && reinterpret_cast<uintptr_t>(first) < end && start < end)
        madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
    std::free(first);
}

} // namespace pelvar::cli
