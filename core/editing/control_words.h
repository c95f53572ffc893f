#pragma once

#include "core/editing/panel_reactions.h"

#include <string>
#include <string_view>

namespace pelvar {

// How the controls of a panel show the words of a value, and which word each gives back. Texts
// are cp1251.

// A width word as a pixels spin edit and a metres edit show it.
struct ShownWidth {
    std::string pixels;
    std::string metres;
};
// The word's parts (SplitWidth: "3/10m" -> 3 and 10, "/10m" -> nothing and 10, "3" -> 3 and
// nothing); a word that its parts do not give back ("/", "8/", "8/12", "8/12M") is shown whole as
// its pixels, so that the apply writes it back as it was instead of an empty or another word.
ShownWidth ShowWidth(std::string_view width);

// The flag word of a check box.
std::string FlagText(bool checked);

// The style box's text (a Russian style name) for a style word.
std::string StyleBoxText(std::string_view word);
// The style word for a style box's text.
std::string StyleWordOf(std::string_view boxText);
// A word as a box with a list over it shows it: the box's text and the list's index.
struct ShownChoice {
    std::string box;
    int list = -1;
};
// A style word: its Russian name in the box, the list at that style; a word that is no style
// shows as "нет", in the box and in the list.
ShownChoice ShowStyle(std::string_view word);
// A font-size word: itself in the box, the list at that size (FontSizeListIndex).
ShownChoice ShowFontSize(std::string_view word);
// The font-size list index for a font-size word; -1 when neither list item matches.
int FontSizeListIndex(std::string_view word);

// The colour an apply composes from a colour edit: its text when ColorTextAccepted, else the
// stored word, so that what is no colour is never stored and the rest of the panel still is.
std::string StorableColor(const std::string& edit, std::string_view storedWord,
                          ColorUse use = ColorUse::Color);

} // namespace pelvar
