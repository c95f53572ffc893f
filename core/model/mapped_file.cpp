#include "core/model/mapped_file.h"

#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <utility>

namespace pelvar {
namespace {

// The mappings held, for the handler of SIGBUS, which may run on any thread at any moment: plain
// atomics, no lock. A slot is taken by setting its begin and freed by clearing it; its end is set
// only while it is taken.
struct Slot {
    std::atomic<uintptr_t> begin{0};
    std::atomic<uintptr_t> end{0};
    std::atomic<bool> shrank{false};
};
constexpr int kSlots = 64;
Slot slots[kSlots];

struct sigaction previousAction;
// Read before the handler is installed: the handler calls no more of the system than it must.
uintptr_t pageSize = 4096;

// The default action of a bus error, now: a fault comes again when the handler returns, and a
// signal sent by another process is raised once more, so either ends the program as it would have
// without the handler.
void EndAsWithoutHandler(int signal, const siginfo_t* info) {
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    ::sigaction(signal, &fallback, nullptr);
    if (info->si_code <= 0)
        ::raise(signal);
}

void OnBusError(int signal, siginfo_t* info, void* context) {
    const auto address = reinterpret_cast<uintptr_t>(info->si_addr);
    for (Slot& slot : slots) {
        const uintptr_t begin = slot.begin.load();
        if (begin == 0 || address < begin || address >= slot.end.load())
            continue;
        // A page of zeros takes the place of the one the file lost; the read that faulted then
        // goes on.
        const uintptr_t page = address & ~(pageSize - 1);
        if (::mmap(reinterpret_cast<void*>(page), pageSize, PROT_READ,
                   MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0) != MAP_FAILED) {
            slot.shrank.store(true);
            return;
        }
    }
    if ((previousAction.sa_flags & SA_SIGINFO) != 0 && previousAction.sa_sigaction != nullptr)
        previousAction.sa_sigaction(signal, info, context);
    else if (previousAction.sa_handler != SIG_DFL && previousAction.sa_handler != SIG_IGN)
        previousAction.sa_handler(signal);
    else
        EndAsWithoutHandler(signal, info);
}

bool InstallHandler() {
    pageSize = static_cast<uintptr_t>(::sysconf(_SC_PAGESIZE));
    struct sigaction action {};
    action.sa_sigaction = OnBusError;
    action.sa_flags = SA_SIGINFO;
    sigemptyset(&action.sa_mask);
    return ::sigaction(SIGBUS, &action, &previousAction) == 0;
}

int TakeSlot(uintptr_t begin, uintptr_t end) {
    for (int i = 0; i < kSlots; ++i) {
        uintptr_t free = 0;
        if (slots[i].begin.compare_exchange_strong(free, begin)) {
            slots[i].shrank.store(false);
            slots[i].end.store(end);
            return i;
        }
    }
    return -1;
}

} // namespace

std::optional<MappedFile> MappedFile::Map(int fd, size_t size) {
    static const bool handled = InstallHandler();
    if (!handled || size == 0)
        return std::nullopt;
    // Mapped in at once: one step for all the pages instead of a fault for each of them.
    void* data = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
    if (data == MAP_FAILED)
        return std::nullopt;
    const auto begin = reinterpret_cast<uintptr_t>(data);
    const int slot = TakeSlot(begin, begin + size);
    if (slot < 0) {
        ::munmap(data, size);
        return std::nullopt;
    }
    return MappedFile(static_cast<const char*>(data), size, slot);
}

MappedFile::MappedFile(MappedFile&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)),
      slot_(std::exchange(other.slot_, -1)) {}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept {
    if (this != &other) {
        Unmap();
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
        slot_ = std::exchange(other.slot_, -1);
    }
    return *this;
}

MappedFile::~MappedFile() {
    Unmap();
}

bool MappedFile::Shrank() const {
    return slot_ >= 0 && slots[slot_].shrank.load();
}

void MappedFile::Unmap() {
    if (slot_ < 0)
        return;
    // The slot is freed first: the handler must never take an address of this range for the
    // mapping's once it is gone.
    slots[slot_].end.store(0);
    slots[slot_].begin.store(0);
    ::munmap(const_cast<char*>(data_), size_);
    slot_ = -1;
    data_ = nullptr;
    size_ = 0;
}

} // namespace pelvar
