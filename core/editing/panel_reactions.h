#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace pelvar {

// The items of the three font-size lists.
inline constexpr std::array<std::string_view, 2> FontSizeWords = {"small", "medium"};

// The colour edits take at most this many typed characters.
constexpr int kColorEditMaxLength = 6;

// The key filter of the colour edits: backspace and hexadecimal digits pass.
bool ColorKeyAccepted(char c);

// What a colour edit may hold besides a colour.
enum class ColorUse {
    Color,       // a colour only
    ColorOrNone, // a polyline's outline colour: also "none"
    Arrow,       // an arrow colour: also "none", or nothing
};

// What a colour edit says of a text that is no colour it may hold (UTF-8).
inline constexpr std::string_view kWrongColorText = "Неправильный цвет";

// Whether a colour edit's text is one the apply may store (IsValidColor, or what the edit's use
// allows besides). Typing is limited to hexadecimal digits, but a name shown in the edit can still
// be typed into something that is no colour ("whit0").
bool ColorTextAccepted(std::string_view text, ColorUse use);

// One arrow step of a pixels spin edit (delta +1 or -1), kept within 0 to 10000; a text that is
// no integer steps from 0.
std::string SpinStep(std::string_view text, int delta);

// Which arrow of a metres edit steps it.
enum class StepDirection { Up, Down };

// One arrow step of a metres edit: its new text, or nothing when nothing happens (down on an
// empty edit): then the reaction applies nothing. Whole numbers step by one, only the text "1"
// down empties the edit ("01" gives "0"); a number with a fraction keeps its fraction ("1.5" ->
// "2.5", "0.5" down -> empty); any other text counts as empty going up and is emptied going down.
std::optional<std::string> MetresStep(std::string_view metres, StepDirection direction);

// The colour edit and colour button beside a "Без цвета" box, after the box was clicked.
struct NoColorControls {
    std::string colorEdit;
    bool buttonEnabled = true;
};
// Checked: the edit holds "none" and the button is off. Unchecked: the button is on, and "none"
// (either letter case) gives way to "black" while another colour stays.
NoColorControls NoColorRule(bool checked, std::string_view colorEdit);

// The text a choice in a list copies into the box over it (cp1251); empty for no item.
std::string StyleListItem(int index);
std::string FontSizeListItem(int index);

} // namespace pelvar
