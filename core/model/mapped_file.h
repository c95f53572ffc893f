#pragma once

#include <cstddef>
#include <optional>

namespace pelvar {

// The bytes of an open regular file, mapped for reading: the pages come straight from the system's
// cache of the file, neither copied nor cleared first, where a read into a buffer of the program's
// own would take fresh memory for all of them. A file that shrinks while it is mapped would have
// the system end the program at the first byte read past its new end (SIGBUS); such a page reads
// as zeros instead, and the mapping tells that it happened (Shrank), so that its reader can refuse
// what it read.
class MappedFile {
public:
    // Maps the first size bytes (more than 0) of the open file; nothing when the system refuses or
    // too many mappings are held at once.
    static std::optional<MappedFile> Map(int fd, size_t size);

    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile&& other) noexcept;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile();

    const char* Data() const { return data_; }
    size_t Size() const { return size_; }
    // Whether a page vanished from under the mapping since it was made: the file shrank, and some
    // bytes read as zeros.
    bool Shrank() const;

private:
    MappedFile(const char* data, size_t size, int slot) : data_(data), size_(size), slot_(slot) {}
    void Unmap();

    const char* data_ = nullptr;
    size_t size_ = 0;
    int slot_ = -1; // in the table the handler of SIGBUS searches
};

} // namespace pelvar
