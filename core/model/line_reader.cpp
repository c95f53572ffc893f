/*
 * Cuts a text into lines without copying it, so the text must outlive both the reader and the
 * views it hands out. Next takes what lies before the break NextBreak finds, then moves pos_ past
 * it.
 */
#include "core/model/line_reader.h"

#include "core/model/byte_chunks.h"

namespace pelvar {

LineReader::LineReader(std::string_view text) : text_(text) {}

size_t LineReader::NextBreak() const {
    const char* bytes = text_.data();
    size_t i = pos_;
    // Only whole chunks are loaded, so no read passes the end; the loop below takes the remaining
    // bytes singly.
    for (; i + ByteChunk::kSize <= text_.size(); i += ByteChunk::kSize) {
        const ByteChunk chunk(bytes + i);
        if (const uint32_t marks = chunk.Marks('\n') | chunk.Marks('\r'))
            return i + FirstMarked(marks);
    }
    for (; i < text_.size(); ++i)
        if (bytes[i] == '\n' || bytes[i] == '\r')
            return i;
    return std::string_view::npos;
}

bool LineReader::Next(std::string_view& line) {
    if (pos_ >= text_.size())
        return false;
    const size_t end = NextBreak();
    if (end == std::string_view::npos) {
        line = text_.substr(pos_);
        pos_ = text_.size();
        return true;
    }
    line = text_.substr(pos_, end - pos_);
    pos_ = end + 1;
    // CR LF counts as one break: in "a\r\nb" the break is at 1 and pos_ becomes 3.
    if (text_[end] == '\r' && pos_ < text_.size() && text_[pos_] == '\n')
        ++pos_;
    return true;
}

} // namespace pelvar
