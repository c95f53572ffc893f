/*
 * Reduces a value and its comment to a form in which two files can be compared, then tests two
 * such forms for equality or turns one back into a line to show.
 */
#include "core/comparing/compared_text.h"

#include "core/model/text.h"
#include "core/model/words.h"

namespace pelvar {

namespace {

std::string JoinedWords(std::string_view text) {
    std::string joined;
    size_t at = 0;
    for (std::string_view word = NextWord(text, at, BlankSet); !word.empty();
         word = NextWord(text, at, BlankSet)) {
        if (!joined.empty())
            joined += ' ';
        joined += word;
    }
    return joined;
}

} // namespace

ComparedText MakeComparedText(std::string_view value, std::string_view comment) {
    return {JoinedWords(value), JoinedWords(comment)};
}

bool SameComparedText(const ComparedText& a, const ComparedText& b) {
    // So "Solid" equals "solid" in a value, while "Road" and "road" differ in a comment.
    return SameText(a.value, b.value) && a.comment == b.comment;
}

std::string ShownText(const ComparedText& text) {
    if (text.comment.empty())
        return text.value;
    return text.value.empty() ? "# " + text.comment : text.value + " # " + text.comment;
}

} // namespace pelvar
