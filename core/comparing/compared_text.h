#pragma once

#include <string>
#include <string_view>

namespace pelvar {

// A value and its comment as a comparison of two files sees them: the words of each joined by
// single spaces, so that the spacing and separators a save may change do not count. Texts are
// cp1251.
struct ComparedText {
    std::string value;
    std::string comment;
};

ComparedText MakeComparedText(std::string_view value, std::string_view comment);

// Whether the two read the same: the value's words with letter case ignored (a save joins a run
// of objects whose definitions differ only in letter case, so the later ones take the first one's
// letters), the comment's words as written.
bool SameComparedText(const ComparedText& a, const ComparedText& b);

// As a file line reads it: the value, then " # " and the comment when there is one.
std::string ShownText(const ComparedText& text);

} // namespace pelvar
