// A bound on the heap the code under test takes: the first allocation that brings what is
// allocated above its bound ends the process with that allocation's stack.
#pragma once

#include <cstdint>

namespace pelvar::fuzz {

// Watches the heap while it lives, counting from what is allocated when it begins; one at a time.
class HeapLimit {
public:
    explicit HeapLimit(int64_t bytes);
    ~HeapLimit();
    HeapLimit(const HeapLimit&) = delete;
    HeapLimit& operator=(const HeapLimit&) = delete;

    // The most that was allocated above the start so far.
    int64_t Peak() const;
};

// What this thread allocates and frees while one lives is left out of the count: the harness's
// own buffers, which a real run would not hold.
class Unwatched {
public:
    Unwatched();
    ~Unwatched();
    Unwatched(const Unwatched&) = delete;
    Unwatched& operator=(const Unwatched&) = delete;

private:
    bool outer_;
};

} // namespace pelvar::fuzz
