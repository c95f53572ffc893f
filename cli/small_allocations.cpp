// pelvar-cli's small allocations: a loaded file is hundreds of thousands of short strings and item
// parts, made once and kept until the process ends after its one command. They are cut one after
// the other from one region of memory instead of going through the general allocator, and freeing
// one gives nothing back. Large buffers, which reading frees and reuses, still go to malloc.
// pelvar-cli runs on one thread, so the region needs no lock.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>

#include <sys/mman.h>

namespace {

constexpr size_t kLargest = 256;            // bytes; anything larger goes to malloc
constexpr size_t kAlignment = 16;           // what operator new promises
constexpr size_t kRegion = size_t{1} << 30; // address space only: pages are mapped in as used

class SmallRegion {
public:
    void* Take(size_t size) {
        if (size > kLargest || !Ready())
            return nullptr;
        const size_t rounded = (size + kAlignment - 1) & ~(kAlignment - 1);
        if (kRegion - used_ < rounded)
            return nullptr;
        void* block = base_ + used_;
        used_ += rounded;
        return block;
    }

    bool Holds(const void* block) const {
        const auto* byte = static_cast<const char*>(block);
        return base_ != nullptr && byte >= base_ && byte < base_ + kRegion;
    }

private:
    bool Ready() {
        if (base_ == nullptr && !failed_) {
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

    char* base_ = nullptr;
    size_t used_ = 0;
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
    if (!region.Holds(block))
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
