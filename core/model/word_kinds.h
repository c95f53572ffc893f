#pragma once

#include <span>
#include <string>
#include <string_view>

namespace pelvar {

// Whether a word of a value is of the kind its place asks for, as skin files write them.

// A colour word (IsValidColor), or "none" in either letter case, where the place allows no colour.
bool IsColorOrNoneWord(std::string_view word);
// A decimal integer.
bool IsNumberWord(std::string_view word);
// Pixels ("3"), or pixels, "/", metres and "m" ("3/10m"), both decimal (SplitWidth).
bool IsWidthWord(std::string_view word);
// One of the line style words, letter case ignored.
bool IsStyleWord(std::string_view word);
// "small" or "medium", letter case ignored.
bool IsFontSizeWord(std::string_view word);
// A flag as the editor reads it (IsTrueText) or writes it: "1", "true", "yes", "false" or "0",
// letters a to z of either case.
bool IsFlagWord(std::string_view word);
// A flag as the editor writes it: "true" or "false", letter case ignored.
bool IsWrittenFlag(std::string_view word);

// What a word of a value must be at its place.
enum class WordKind { Number, Color, ColorOrNone, Width, Style, FontSize, Flag, Brush };

struct WordSlot {
    WordKind kind;
    std::string_view role; // what the word gives, UTF-8 ("цвет линии"), for messages
    bool optional = false; // the value may end before it
};

// The words of a value of editor kind typeItem (1 to 9; for 9 one scale row, whose trailing scale
// number places the line and is no word of its definition), in order; empty for other kinds.
std::span<const WordSlot> ValueLayout(int typeItem);

// Whether word fits kind, as skin files write it; a brush is an integer of any size.
bool WordFits(WordKind kind, std::string_view word);

// The word an editing panel composes for a kind when nothing else gives one: width and number 0,
// style "none", size "small", flag "false", colour "black", or "none" where it is allowed.
std::string_view NeutralWord(WordKind kind);

// The two parts of a width word, as views of it: the pixels before its first "/" (all of the
// word when it has none), and the metres after that "/" without the "m" that ends them. A word
// is a width when both are numbers and WidthText gives it back ("3", "3/10m"); the preview and
// the conversion read the pixels of any word, and the panels show both parts.
struct WidthParts {
    std::string_view pixels;
    std::string_view metres;
};
WidthParts SplitWidth(std::string_view word);
// The width word of its parts: the pixels, then "/", the metres and "m" when there are metres.
std::string WidthText(std::string_view pixels, std::string_view metres);

} // namespace pelvar
