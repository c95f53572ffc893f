#pragma once

#include <cstddef>
#include <string_view>

namespace pelvar {

// The lines of a text one at a time, as views of it: lines end in CR LF, LF or CR, and a final line
// break adds no empty line. Each byte is searched once, whichever line ends the text uses.
class LineReader {
public:
    explicit LineReader(std::string_view text);

    // The next line; false after the last.
    bool Next(std::string_view& line);

private:
    // The first CR or LF at or after pos_; npos when none is left.
    size_t NextBreak() const;

    std::string_view text_;
    size_t pos_ = 0;
};

} // namespace pelvar
