#pragma once

#include <array>
#include <string>
#include <string_view>

namespace pelvar {

// The items of the three font-size lists.
inline constexpr std::array<std::string_view, 2> FontSizeWords = {"small", "medium"};

// The colour edits take at most this many typed characters.
constexpr int kColorEditMaxLength = 6;

// The key filter of the colour edits: backspace and hexadecimal digits pass.
bool ColorKeyAccepted(char c);

// One arrow step of a pixels spin edit (delta +1 or -1), kept within 0 to 10000; a text that is
// no integer steps from 0.
std::string SpinStep(std::string_view text, int delta);

// One arrow step of a metres edit. Returns false when nothing happens (down on an empty edit):
// then the reaction applies nothing. Whole numbers step by one, "1" down empties the edit; a
// number with a fraction keeps its fraction ("1.5" -> "2.5", "0.5" down -> empty); any other
// text counts as empty going up and is emptied going down.
bool MetresStep(std::string& metres, bool up);

// The "Без цвета" box with its colour edit and colour button, before the apply.
void ApplyNoColourRule(bool checked, std::string& colourEdit, bool& buttonEnabled);

// The text a choice in a list copies into the box over it (cp1251); empty for no item.
std::string StyleListItem(int index);
std::string FontSizeListItem(int index);

} // namespace pelvar
