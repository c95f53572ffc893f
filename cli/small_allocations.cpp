// pelvar-cli's small allocations: a loaded file is hundreds of thousands of short strings and item
// parts, made once and kept until the process ends after its one command. They are cut one after
// the other from one region of memory instead of going through the general allocator: the region
// is handed out in chunks of 64 KB, each chunk to one size class (16, 32, ... 256 bytes), so that
// a block's address tells its class; a freed block goes on its class's list and is the next one
// of that class handed out. Printing a large file makes and drops a few small values a line, which
// would otherwise pile up. Large buffers, which reading frees and reuses, still go to malloc.
// pelvar-cli runs on one thread, so the region needs no lock.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>

#include <sys/mman.h>

namespace {

constexpr size_t kLargest = 256;  // bytes; anything larger goes to malloc
constexpr size_t kAlignment = 16; // what operator new promises; the class step
constexpr size_t kClasses = kLargest / kAlignment;
constexpr size_t kChunk = 64 * 1024;
constexpr size_t kRegion = size_t{1} << 30; // address space only: pages are mapped in as used
constexpr size_t kChunks = kRegion / kChunk;

class SmallRegion {
public:
    void* Take(size_t size) {
        if (size > kLargest || !Ready())
            return nullptr;
        const size_t kind = size == 0 ? 0 : (size - 1) / kAlignment;
        if (FreeBlock* block = free_[kind]) {
            free_[kind] = block->next;
            return block;
        }
        const size_t rounded = (kind + 1) * kAlignment;
        if (end_[kind] - next_[kind] < static_cast<std::ptrdiff_t>(rounded) && !NewChunk(kind))
            return nullptr;
        void* block = next_[kind];
        next_[kind] += rounded;
        return block;
    }

    // Takes the block back when it is one of the region's.
    bool Give(void* block) {
        if (!Holds(block))
            return false;
        const size_t chunk = static_cast<size_t>(static_cast<char*>(block) - base_) / kChunk;
        auto* freed = static_cast<FreeBlock*>(block);
        freed->next = free_[chunkClass_[chunk]];
        free_[chunkClass_[chunk]] = freed;
        return true;
    }

private:
    struct FreeBlock {
        FreeBlock* next;
    };

    bool Holds(const void* block) const {
        const auto* byte = static_cast<const char*>(block);
        return base_ != nullptr && byte >= base_ && byte < base_ + kRegion;
    }

    bool Ready() {
        if (base_ == nullptr && !failed_) {
            // Without the address space (a limit on it, say) everything goes to malloc.
            void* region = mmap(nullptr, kRegion, PROT_READ | PROT_WRITE,
                                MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
            if (region == MAP_FAILED) {
                failed_ = true;
                return false;
            }
            madvise(region, kRegion, MADV_HUGEPAGE);
            base_ = static_cast<char*>(region);
        }
        return base_ != nullptr;
    }

    // The next chunk of the region for the class; false when the region is used up.
    bool NewChunk(size_t kind) {
        if (usedChunks_ == kChunks)
            return false;
        chunkClass_[usedChunks_] = static_cast<uint8_t>(kind);
        next_[kind] = base_ + usedChunks_ * kChunk;
        end_[kind] = next_[kind] + kChunk;
        ++usedChunks_;
        return true;
    }

    char* base_ = nullptr;
    size_t usedChunks_ = 0;
    uint8_t chunkClass_[kChunks] = {};
    char* next_[kClasses] = {};
    char* end_[kClasses] = {};
    FreeBlock* free_[kClasses] = {};
    bool failed_ = false;
};

// Constant-initialised, so it works for allocations made before main.
constinit SmallRegion region;

void* Allocate(size_t size) {
    if (void* block = region.Take(size))
        return block;
    if (void* block = std::malloc(size == 0 ? 1 : size))
        return block;
    throw std::bad_alloc();
}

void Release(void* block) {
    if (!region.Give(block))
        std::free(block);
}

} // namespace

void* operator new(size_t size) {
    return Allocate(size);
}

void* operator new[](size_t size) {
    return Allocate(size);
}

void* operator new(size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void* operator new[](size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}

void operator delete(void* block) noexcept {
    Release(block);
}

void operator delete[](void* block) noexcept {
    Release(block);
}

void operator delete(void* block, size_t) noexcept {
    Release(block);
}

void operator delete[](void* block, size_t) noexcept {
    Release(block);
}

void operator delete(void* block, const std::nothrow_t&) noexcept {
    Release(block);
}

void operator delete[](void* block, const std::nothrow_t&) noexcept {
    Release(block);
}
