#include "core/model/line_reader.h"

#include <algorithm>

namespace pelvar {

LineReader::LineReader(std::string_view text)
    : text_(text), nextLineFeed_(text.find('\n')), nextReturn_(text.find('\r')) {}

size_t LineReader::Find(char c, size_t& cached) const {
    if (cached < pos_)
        cached = text_.find(c, pos_);
    return cached;
}

bool LineReader::Next(std::string_view& line) {
    if (pos_ >= text_.size())
        return false;
    const size_t end = std::min(Find('\n', nextLineFeed_), Find('\r', nextReturn_));
    if (end == std::string_view::npos) {
        line = text_.substr(pos_);
        pos_ = text_.size();
        return true;
    }
    line = text_.substr(pos_, end - pos_);
    pos_ = end + 1;
    if (text_[end] == '\r' && pos_ < text_.size() && text_[pos_] == '\n')
        ++pos_;
    return true;
}

} // namespace pelvar
