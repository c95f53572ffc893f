#pragma once

#include "core/editing/panel_reactions.h"

#include <string>
#include <string_view>

namespace pelvar {

// How the controls of a panel show the words of a value, and which word each gives back. Texts
// are cp1251.

// A width word as a pixels spin edit and a metres edit hold it.
struct WidthParts {
    std::string pixels;
    std::string metres;
};
// "3/10m" -> 3 and 10; "3" -> 3 and nothing.
WidthParts SplitWidth(std::string_view width);
// Pixels, then "/" + metres + "m" when there are metres.
std::string WidthText(std::string_view pixels, std::string_view metres);
// Shows a width word in a pixels spin edit and a metres edit.
void ShowWidth(std::string_view width, std::string& pixels, std::string& metres);

// The flag word of a check box.
std::string FlagText(bool checked);

// The style box's text (a Russian style name) for a style word.
std::string StyleBoxText(std::string_view word);
// The style word for a style box's text.
std::string StyleWordOf(std::string_view boxText);
// Shows a style word in a style box and its list.
void ShowStyle(std::string_view word, std::string& box, int& list);

// Shows a font-size word in a font-size box and its list.
void ShowFontSize(std::string_view word, std::string& box, int& list);
// The font-size list index for a font-size word; -1 when neither list item matches.
int FontSizeListIndex(std::string_view word);

// The colour an apply composes from a colour edit: its text when ColorTextAccepted, else the
// stored word, so that what is no colour is never stored and the rest of the panel still is.
std::string StorableColor(const std::string& edit, std::string_view storedWord,
                          ColorUse use = ColorUse::Color);

} // namespace pelvar
