/*
 * Carries a click on a colour button from the edit's text to the stored entry. The button number
 * selects the edit, the title ending and the rule for an empty edit; the edit's text becomes the
 * start colour of the dialog, and the chosen colour goes back into the same edit as text. The
 * entry is changed by the ordinary panel apply, which reads that edit from the panel struct.
 */
#include "core/editing/color_pick.h"

#include "core/editing/panel_apply.h"
#include "core/editing/panel_terms.h"
#include "core/model/text.h"
#include "core/model/value_grammar.h"

#include <array>
#include <cstdio>
#include <stdexcept>

namespace pelvar {
namespace {

// Row i must hold button i + 1, because ColorButtonOf indexes by number - 1 and does not compare
// the number field. Each ending must start with ")", the character that ColorDialogTitle either
// uses to close the code or cuts off.
constexpr std::array<ColorButton, 20> kColorButtons = {{
    {1, 2, ")", false},
    {2, 3, ")", false},
    {3, 4, ")", false},
    {4, 6, ") - цвет подложки полилинии", false},
    {5, 6, ") - цвет полилинии", false},
    {6, 6, ") - заливка надписей", false},
    {7, 6, ") - контур надписей", false},
    {8, 7, ") - заливка надписей полигона", false},
    {9, 7, ") - контур надписей полигона", false},
    {10, 7, ") - цвет полигона", false},
    {11, 8, ") - цвет заливки полилинии", false},
    {12, 8, ") - цвет контура полилинии", false},
    {13, 8, ") - заливка подписи", false},
    {14, 8, ") - контур подписи", false},
    {15, 8, ") - цвет стрелки", true},
    {16, 9, ") - цвет стрелки", true},
    {17, 9, ") - цвет заливки полилинии", false},
    {18, 9, ") - цвет контура полилинии", false},
    {19, 9, ") - заливка подписи", false},
    {20, 9, ") - контур подписи", false},
}};

constexpr std::string_view kBlack = "black";

bool ValidButton(int number) {
    return number >= 1 && number <= static_cast<int>(kColorButtons.size());
}

} // namespace

// The reference is to a constant with static storage, so it stays valid for the whole run.
const ColorButton& ColorButtonOf(int number) {
    if (!ValidButton(number))
        throw std::out_of_range("no colour button " + std::to_string(number));
    return kColorButtons[static_cast<size_t>(number) - 1];
}

// The result refers into panels, so writing through it changes what the next apply reads. The
// panel chosen here must agree with the button's kind in kColorButtons.
std::string& ColorEditOf(PanelStates& panels, int button) {
    switch (button) {
    case 1:
        return panels.panel2.Edit2;
    case 2:
        return panels.panel3.Edit3;
    case 3:
        return panels.panel4.Edit4;
    case 4:
        return panels.panel6.Edit7;
    case 5:
        return panels.panel6.Edit8;
    case 6:
        return panels.panel6.Edit14;
    case 7:
        return panels.panel6.Edit15;
    case 8:
        return panels.panel7.Edit6;
    case 9:
        return panels.panel7.Edit16;
    case 10:
        return panels.panel7.Edit17;
    case 11:
        return panels.panel8.Edit18;
    case 12:
        return panels.panel8.Edit21;
    case 13:
        return panels.panel8.Edit25;
    case 14:
        return panels.panel8.Edit26;
    case 15:
        return panels.panel8.Edit23;
    case 16:
        return panels.panel9.Edit45;
    case 17:
        return panels.panel9.Edit37;
    case 18:
        return panels.panel9.Edit40;
    case 19:
        return panels.panel9.Edit43;
    case 20:
        return panels.panel9.Edit44;
    default:
        throw std::out_of_range("no colour button " + std::to_string(button));
    }
}

std::string ColorDialogTitle(const EditorState& state, int currentItem, int button) {
    const bool hasNode = currentItem >= 0 && currentItem < static_cast<int>(state.TreeNodes.size());
    const std::string caption =
        hasNode ? state.TreeNodes[static_cast<size_t>(currentItem)].caption : "";
    const TRecItem* entry = ShownEntry(state, currentItem);
    const std::string name = entry ? entry->NAME : "";
    const std::string ending = Caption(ColorButtonOf(button).titleEnding);
    const std::string code = "(" + name + ")";
    // The size test keeps the subtraction in substr from wrapping around. The parentheses are part
    // of the comparison: for NAME "1" the caption "Road (11)" does not count as having the code,
    // and its title goes on with " (1" and the ending.
    const bool captionHasCode = caption.size() >= code.size() &&
                                SameText(caption.substr(caption.size() - code.size()), code);
    if (captionHasCode)
        return caption + ending.substr(1);
    return caption + " (" + name + ending;
}

std::optional<int> ColorDialogStart(int button, std::string_view editText) {
    if (editText.empty() && !ColorButtonOf(button).startsFromBlack)
        return std::nullopt;
    // A text that is no colour (a foreign name, "none", a short code) opens the dialog at black.
    const std::string_view start = IsValidColor(editText) ? editText : kBlack;
    return HexToFullColor(ColorToHex(start));
}

std::string ColorFromDialog(int dialogColour) {
    // Eight hexadecimal digits and the terminating zero fill the nine bytes. Zero padding keeps
    // the width fixed, so 255 becomes "000000FF".
    char text[9];
    std::snprintf(text, sizeof text, "%08X", static_cast<unsigned>(dialogColour));
    return ColorToName(FullColorToHex(text));
}

bool PickColor(EditorState& state, int currentItem, PanelStates& panels, int button,
               const ColorDialog& dialog) {
    std::string& edit = ColorEditOf(panels, button);
    const std::optional<int> start = ColorDialogStart(button, edit);
    if (!start)
        return false;
    const std::optional<int> chosen = dialog(ColorDialogTitle(state, currentItem, button), *start);
    // Cancelling leaves before the first write, so the edit and the entry keep their contents.
    if (!chosen)
        return false;
    edit = ColorFromDialog(*chosen);
    // The edit has to be written before this call. The refresh comes after it and runs even when
    // no redraw is needed, since the panel's lines must follow the new text.
    const bool redraw = ApplyPanelEdits(state, currentItem, panels);
    RefreshEditedLines(state, currentItem, panels);
    return redraw;
}

} // namespace pelvar
