#pragma once

#include "core/model/mapped_file.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pelvar {

// The largest file the programs read: far beyond any skin, catalogue, tree layout or brush strip,
// and small enough that reading one and the model made from it fit in the memory of a desktop.
inline constexpr uint64_t kFileSizeLimit = uint64_t{1} << 30;
inline constexpr const char* kFileSizeLimitText = "1 ГБ";

// The bytes of the regular file at path (UTF-8), or nothing when it cannot be opened or read, is
// no regular file (a FIFO would block the program, a device or a folder holds no text) or is
// larger than kFileSizeLimit (refused before a byte is read). reason, when given, receives why,
// in Russian; error the system's error number (EFBIG for a file too large, ENXIO for one that is
// no regular file).
std::optional<std::string> ReadFileBytes(const std::string& path, std::string* reason = nullptr,
                                         int* error = nullptr);

// The bytes of a file as a reader holds them: a string of its own, or the file mapped
// (MappedFile), which costs no fresh memory and no copy. Views of the bytes stay valid as long as
// the text does.
class FileText {
public:
    FileText() = default;
    // A text made in memory reads as a file's.
    FileText(std::string bytes) : owned_(std::move(bytes)) {}
    FileText(const char* bytes) : owned_(bytes) {}
    explicit FileText(MappedFile mapped) : mapped_(std::move(mapped)) {}

    std::string_view View() const {
        return mapped_ ? std::string_view(mapped_->Data(), mapped_->Size()) : owned_;
    }
    // The bytes to rewrite in place; none for a mapped file, whose bytes are the system's.
    char* Writable() { return mapped_ ? nullptr : owned_.data(); }
    // Whether the file shrank while it was mapped: some of the bytes read were zeros instead.
    bool Shrank() const { return mapped_ && mapped_->Shrank(); }
    // The bytes as a string of their own: taken, or copied from the mapping.
    std::string TakeString() && { return mapped_ ? std::string(View()) : std::move(owned_); }

private:
    std::string owned_;
    std::optional<MappedFile> mapped_;
};

// The bytes of the regular file at path, mapped where the system allows it, else read; refused as
// ReadFileBytes refuses. For a reader that reads them at once and then lets them go.
std::optional<FileText> MapFileBytes(const std::string& path, std::string* reason = nullptr,
                                     int* error = nullptr);

// Lines of a text that ends them in CR LF, LF or CR; a final line break adds no empty line.
std::vector<std::string> SplitLines(std::string_view text);

} // namespace pelvar
