#include "core/reading/raw_lines.h"

#include "core/model/line_reader.h"

#include <algorithm>
#include <functional>

namespace pelvar {
namespace {

constexpr size_t kBlockSize = 64 * 1024;
// The bytes of text that one entry of the index of the file lines' starts covers.
constexpr size_t kFileLinePiece = 1024;

bool Holds(std::string_view owner, std::string_view piece) {
    const std::less_equal<const char*> atOrBefore;
    const char* begin = owner.data();
    return atOrBefore(begin, piece.data()) &&
           atOrBefore(piece.data() + piece.size(), begin + owner.size());
}

char* WritableIn(std::string& owner, std::string_view piece) {
    return Holds(owner, piece) ? owner.data() + (piece.data() - owner.data()) : nullptr;
}

} // namespace

RawLines::RawLines(FileText text, FileLines fileLines) : text_(std::move(text)) {
    const std::string_view bytes = text_.View();
    // Most lines of a skin are short: a guess that saves the vector's growth steps.
    lines_.reserve(bytes.size() / 32 + 1);
    LineReader reader(bytes);
    for (std::string_view line; reader.Next(line);)
        lines_.push_back(line);
    if (fileLines == FileLines::Told) {
        starts_.reserve(lines_.size());
        for (std::string_view line : lines_)
            starts_.push_back(static_cast<uint32_t>(line.data() - bytes.data()));
        piecesStarts_.reserve(bytes.size() / kFileLinePiece + 2);
        size_t before = 0;
        for (size_t piece = 0; piece <= bytes.size() / kFileLinePiece + 1; ++piece) {
            while (before < starts_.size() && starts_[before] < piece * kFileLinePiece)
                ++before;
            piecesStarts_.push_back(static_cast<uint32_t>(before));
        }
    }
}

std::string_view RawLines::Keep(std::initializer_list<std::string_view> pieces,
                                std::string_view from) {
    size_t size = 0;
    for (std::string_view piece : pieces)
        size += piece.size();
    if (kept_.empty() || kept_.back().capacity() - kept_.back().size() < size) {
        kept_.emplace_back();
        kept_.back().reserve(std::max(kBlockSize, size));
        if (!starts_.empty())
            keptLines_.emplace_back();
    }
    std::string& block = kept_.back();
    const size_t start = block.size();
    for (std::string_view piece : pieces)
        block.append(piece);
    ++keptCount_;
    keptBytes_ += size;
    // A range writes out one line per code: a few bytes of bookkeeping each, not a table entry.
    if (!starts_.empty())
        keptLines_.back().push_back({static_cast<uint32_t>(start), FileLine(from)});
    return std::string_view(block).substr(start, size);
}

int RawLines::KeptFileLine(std::string_view line) const {
    for (size_t k = 0; k < kept_.size(); ++k) {
        if (!Holds(kept_[k], line))
            continue;
        const auto offset = static_cast<uint32_t>(line.data() - kept_[k].data());
        const std::vector<KeptLine>& lines = keptLines_[k];
        const auto at =
            std::partition_point(lines.begin(), lines.end(),
                                 [offset](const KeptLine& kept) { return kept.offset <= offset; });
        return at == lines.begin() ? 0 : std::prev(at)->line;
    }
    return 0;
}

int RawLines::FileLine(std::string_view line) const {
    if (starts_.empty())
        return 0;
    if (!Holds(text_.View(), line))
        return KeptFileLine(line);
    // A line's view starts within its file line, at or after the line's first byte: after the
    // starts before the piece it lies in, and at the latest the first start after the piece.
    const auto offset = static_cast<uint32_t>(line.data() - text_.View().data());
    const size_t piece = offset / kFileLinePiece;
    const auto after = std::upper_bound(starts_.begin() + piecesStarts_[piece],
                                        starts_.begin() + piecesStarts_[piece + 1], offset);
    return static_cast<int>(after - starts_.begin());
}

std::vector<int> RawLines::FileLinesInOrder() const {
    std::vector<int> numbers(lines_.size());
    if (starts_.empty())
        return numbers;
    // Each line's start is found from the one before on: in the order of the file, a step or two
    // each instead of a search. A line out of that order is searched for.
    size_t next = 0;            // of starts_, the first after the last line's
    size_t block = 0, kept = 0; // of keptLines_, the last kept text's
    for (size_t i = 0; i < lines_.size(); ++i) {
        const std::string_view line = lines_[i];
        if (Holds(text_.View(), line)) {
            const auto offset = static_cast<uint32_t>(line.data() - text_.View().data());
            if (next > 0 && starts_[next - 1] > offset) {
                numbers[i] = FileLine(line);
                continue;
            }
            while (next < starts_.size() && starts_[next] <= offset)
                ++next;
            numbers[i] = static_cast<int>(next);
            continue;
        }
        if (block < kept_.size() && !Holds(kept_[block], line) && block + 1 < kept_.size() &&
            Holds(kept_[block + 1], line)) {
            ++block;
            kept = 0;
        }
        const std::vector<KeptLine>* texts =
            block < keptLines_.size() ? &keptLines_[block] : nullptr;
        if (texts == nullptr || !Holds(kept_[block], line) || texts->empty()) {
            numbers[i] = KeptFileLine(line);
            continue;
        }
        const auto offset = static_cast<uint32_t>(line.data() - kept_[block].data());
        if ((*texts)[kept].offset > offset) {
            numbers[i] = KeptFileLine(line);
            continue;
        }
        while (kept + 1 < texts->size() && (*texts)[kept + 1].offset <= offset)
            ++kept;
        numbers[i] = (*texts)[kept].line;
    }
    return numbers;
}

void RawLines::Release() {
    text_ = FileText();
    ReleaseAllButFileText();
}

void RawLines::ReleaseAllButFileText() {
    std::vector<std::string>().swap(kept_);
    keptCount_ = 0;
    keptBytes_ = 0;
    std::vector<std::string_view>().swap(lines_);
    std::vector<uint32_t>().swap(starts_);
    std::vector<uint32_t>().swap(piecesStarts_);
    std::vector<std::vector<KeptLine>>().swap(keptLines_);
}

void RawLines::KeepLinesOnly() {
    for (std::string_view& line : lines_)
        if (InFileText(line))
            line = Keep({line}, line);
    fileShrank_ = FileShrank();
    text_ = FileText();
    lines_.shrink_to_fit();
}

bool RawLines::InFileText(std::string_view piece) const {
    return Holds(text_.View(), piece);
}

char* RawLines::Writable(std::string_view line) {
    const std::string_view bytes = text_.View();
    if (Holds(bytes, line)) {
        if (char* writable = text_.Writable())
            return writable + (line.data() - bytes.data());
        // The copy ends the last block of kept texts.
        Keep({line}, line);
        std::string& block = kept_.back();
        return block.data() + (block.size() - line.size());
    }
    // Lines are rewritten in the order they were kept in, mostly: the block of the one before
    // is tried first.
    if (lastWritten_ < kept_.size())
        if (char* bytes = WritableIn(kept_[lastWritten_], line))
            return bytes;
    for (size_t k = 0; k < kept_.size(); ++k)
        if (char* bytes = WritableIn(kept_[k], line)) {
            lastWritten_ = k;
            return bytes;
        }
    return nullptr;
}

} // namespace pelvar
