/*
 * Carries a colour button's click from the dialog to the stored value. PickColor finds the
 * button's edit, derives the start colour and title, and writes the chosen colour into the panel
 * before applying that panel to the entry. A button that does nothing and a cancelled dialog both
 * return false with panel and state untouched.
 */
#include "core/editing/color_pick.h"

#include "core/editing/caption.h"
#include "core/editing/panel_apply.h"
#include "core/editing/shown_entry.h"
#include "core/model/text.h"
#include "core/model/value_grammar.h"

#include <cstdio>
#include <stdexcept>

namespace pelvar {
namespace {

constexpr std::string_view kBlack = "black";

bool ValidButton(int number) {
    return number >= 1 && number <= static_cast<int>(ColorButtons().size());
}

} // namespace

const ColorButton& ColorButtonOf(int number) {
    if (!ValidButton(number))
        throw std::out_of_range("no colour button " + std::to_string(number));
    // Buttons count from 1 in table order, so button 1 is element 0.
    return ColorButtons()[static_cast<size_t>(number) - 1];
}

std::string& ColorEditOf(PanelStates& panels, int button) {
    return ColorButtonOf(button).edit(panels);
}

std::string ColorDialogTitle(const EditorState& state, int currentItem, int button) {
    const bool hasNode = currentItem >= 0 && currentItem < static_cast<int>(state.TreeNodes.size());
    const std::string caption =
        hasNode ? state.TreeNodes[static_cast<size_t>(currentItem)].caption : "";
    const TRecItem* entry = ShownEntry(state, currentItem);
    const std::string name = entry ? entry->NAME : "";
    const std::string ending = Caption(ColorButtonOf(button).titleEnding);
    const std::string code = "(" + name + ")";
    // The length test must come first: for a caption shorter than the code the subtraction would
    // wrap and substr would throw.
    const bool captionHasCode = caption.size() >= code.size() &&
                                SameText(caption.substr(caption.size() - code.size()), code);
    // The ending begins with the ")" that the caption already has, so its first character is
    // dropped: "X (1)" with ") - цвет стрелки" becomes "X (1) - цвет стрелки".
    if (captionHasCode)
        return caption + ending.substr(1);
    return caption + " (" + name + ending;
}

std::optional<int> ColorDialogStart(int button, std::string_view editText) {
    // An empty edit stops here except for the buttons with startsFromBlack, 15 and 16 in the
    // table.
    if (editText.empty() && !ColorButtonOf(button).startsFromBlack)
        return std::nullopt;
    // A text that is no colour (a foreign name, "none", a short code) opens the dialog at black.
    const std::string_view start = IsValidColor(editText) ? editText : kBlack;
    return HexToFullColor(ColorToHex(start));
}

std::string ColorFromDialog(int dialogColor) {
    // Room for eight hex digits and the terminating zero.
    char text[9];
    std::snprintf(text, sizeof text, "%08X", static_cast<unsigned>(dialogColor));
    return ColorToName(FullColorToHex(text));
}

bool PickColor(EditorState& state, int currentItem, PanelStates& panels, int button,
               const ColorDialog& dialog) {
    std::string& edit = ColorEditOf(panels, button);
    const std::optional<int> start = ColorDialogStart(button, edit);
    if (!start)
        return false;
    const std::optional<int> chosen = dialog(ColorDialogTitle(state, currentItem, button), *start);
    if (!chosen)
        return false;
    // edit refers into panels, so this assignment is what ApplyPanelEdits picks up; it has to
    // precede the apply.
    edit = ColorFromDialog(*chosen);
    const bool redraw = ApplyPanelEdits(state, currentItem, panels);
    RefreshEditedLines(state, currentItem, panels);
    return redraw;
}

} // namespace pelvar
