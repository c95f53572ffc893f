/*
 * Counts heap bytes in the sanitizer's malloc and free hooks and aborts once the count passes the
 * limit. A HeapLimit resets the shared atomics and switches the hooks on until it is destroyed; a
 * thread holding an Unwatched is skipped by both hooks.
 */
#include "fuzz/heap_watch.h"

#include <sanitizer/allocator_interface.h>
#include <sanitizer/common_interface_defs.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace pelvar::fuzz {

namespace {

std::atomic<bool> watching{false};
std::atomic<int64_t> limit{0};
std::atomic<int64_t> allocated{0}; // above the start; below 0 when older blocks were freed
std::atomic<int64_t> peak{0};
thread_local bool unwatched = false;

void OnMalloc(const volatile void*, size_t size) {
    if (!watching || unwatched)
        return;
    const int64_t now = allocated += int64_t(size);
    if (now <= peak)
        return;
    peak = now;
    if (now > limit) {
        // Switched off first, so that allocations made while reporting do not enter this branch
        // again.
        watching = false;
        std::fprintf(stderr, "heap above the limit: %lld bytes allocated, %lld allowed\n",
                     static_cast<long long>(now), static_cast<long long>(limit.load()));
        __sanitizer_print_stack_trace();
        std::abort();
    }
}

void OnFree(const volatile void* block) {
    if (watching && !unwatched)
        allocated -= int64_t(__sanitizer_get_allocated_size(const_cast<const void*>(block)));
}

// The sanitizer keeps a few hook pairs; these stay in place and do nothing while unwatched.
void InstallHooks() {
    // Installed once per process: a second pair would count every block twice.
    static const bool installed =
        __sanitizer_install_malloc_and_free_hooks(&OnMalloc, &OnFree) != 0;
    if (!installed)
        std::abort();
}

} // namespace

HeapLimit::HeapLimit(int64_t bytes) {
    InstallHooks();
    limit = bytes;
    allocated = 0;
    peak = 0;
    // Set last, so that the hooks start from the new limit and zeroed counters.
    watching = true;
}

HeapLimit::~HeapLimit() {
    watching = false;
}

int64_t HeapLimit::Peak() const {
    return peak;
}

// Only the outermost of nested objects clears the flag; an inner one finds it set and leaves it.
Unwatched::Unwatched() : outer_(!unwatched) {
    unwatched = true;
}

Unwatched::~Unwatched() {
    if (outer_)
        unwatched = false;
}

} // namespace pelvar::fuzz
