/*
 * Takes value texts apart by 1-based word number, then joins or compares them word by word, with
 * table colour codes brought to their names through ColorToName.
 */
#include "core/editing/word_text.h"

#include "core/model/text.h"
#include "core/model/value_grammar.h"
#include "core/model/words.h"

#include <algorithm>

namespace pelvar {

std::string Word(int n, std::string_view text) {
    return GetWord(n, text, BlankSet);
}

std::string LastWord(std::string_view text) {
    return GetWord(CountWords(text, BlankSet), text, BlankSet);
}

std::string RecomposeWords(std::string_view t, int count, std::initializer_list<int> colors,
                           std::string_view sep) {
    std::string text;
    // With count 3, colors {2} and sep ",", the text "5 000000 7" becomes "5,black,7". The
    // separator depends on n alone, so words missing at the end of t still leave theirs.
    for (int n = 1; n <= count; ++n) {
        std::string word = Word(n, t);
        if (std::find(colors.begin(), colors.end(), n) != colors.end())
            word = ColorToName(word);
        if (n > 1)
            text += sep;
        text += word;
    }
    return text;
}

bool SameWords(std::string_view a, std::string_view b) {
    const int count = CountWords(a, BlankSet);
    if (count != CountWords(b, BlankSet))
        return false;
    // No colour positions are known here, so each word of both texts goes through ColorToName.
    for (int n = 1; n <= count; ++n)
        if (!SameText(ColorToName(Word(n, a)), ColorToName(Word(n, b))))
            return false;
    return true;
}

} // namespace pelvar
