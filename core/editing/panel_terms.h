#pragma once

#include "core/editing/panel_compose.h"
#include "core/editing/panel_reactions.h"
#include "core/model/editor_state.h"
#include "core/model/item.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace pelvar {

// Terms shared by filling and applying the panels. Texts are cp1251.

// The entry that tree node currentItem edits; null when there is none.
const TRecItem* ShownEntry(const EditorState& state, int currentItem);
TRecItem* ShownEntry(EditorState& state, int currentItem);

// The SkinLines item bound to the entry, or null when the entry has none (no file loaded,
// LineIndex -1).
const Item* FileItem(const EditorState& state, const TRecItem& entry);
// The item's first file line (LineParts[1]), comment included; empty when it has none.
std::string FirstFileLine(const Item& item);
// The name as the file writes it, one space, the first file line.
std::string FileLine(const Item& item);
// The first file line without comment, trimmed.
std::string FileValue(const Item& item);
// NAME, one space, DefaultValue.
std::string DefaultLine(const TRecItem& entry);

// Word n of text over BlankSet.
std::string Word(int n, std::string_view text);
// The last word of text over BlankSet; empty when it has none.
std::string LastWord(std::string_view text);

struct WidthParts {
    std::string pixels;
    std::string metres;
};
// "3/10m" -> 3 and 10; "3" -> 3 and nothing.
WidthParts SplitWidth(std::string_view width);
// Pixels, then "/" + metres + "m" when there are metres.
std::string WidthText(std::string_view pixels, std::string_view metres);
std::string FlagText(bool checked);
// Shows a width word in a pixels spin edit and a metres edit.
void ShowWidth(std::string_view width, std::string& pixels, std::string& metres);

// The style box's text (a Russian style name) and list index for a style word.
std::string StyleBoxText(std::string_view word);
int StyleListIndex(std::string_view word);
// The style word for a style box's text.
std::string StyleWordOf(std::string_view boxText);
// Shows a style word in a style box and its list.
void ShowStyle(std::string_view word, std::string& box, int& list);
// Shows a font-size word in a font-size box and its list.
void ShowFontSize(std::string_view word, std::string& box, int& list);
// The font-size list index for a font-size word; -1 when neither list item matches.
int FontSizeListIndex(std::string_view word);

// The colour an apply composes from a colour edit: its text when ColourTextAccepted, else the
// stored word, so that what is no colour is never stored and the rest of the panel still is.
std::string StorableColour(const std::string& edit, std::string_view storedWord,
                           ColourUse use = ColourUse::Colour);

// The words joined by sep.
std::string JoinWords(std::initializer_list<std::string> words, std::string_view sep);

// Words 1 to count of t joined by sep, with ColorToName applied at the colour word positions.
std::string RecomposeWords(std::string_view t, int count, std::initializer_list<int> colours,
                           std::string_view sep);

// Whether a and b hold the same words over BlankSet, letter case ignored and a table colour code
// the same as its name ("000000" as "black").
bool SameWords(std::string_view a, std::string_view b);

// The end of every apply: target := N when N differs, letter case ignored, from O and also word
// by word from target, and, while target is still the text the panel was filled from, from what
// the panel composed then; the comment when it differs letter case counting. Either sets the
// entry's Edited and FileModified. Returns whether the value changed.
bool StoreEdits(EditorState& state, TRecItem& entry, std::string& target, const Composed& composed,
                const std::optional<ShownValue>& shown);

// A caption written in the source (UTF-8) as the panels hold texts.
std::string Caption(std::string_view utf8);

} // namespace pelvar
