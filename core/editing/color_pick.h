#pragma once

#include "core/editing/editor_kinds.h"
#include "core/editing/panel_state.h"
#include "core/model/editor_state.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace pelvar {

// The colour dialog: given its title (cp1251) and start colour (0x04BBGGRR), returns the chosen
// colour in the same form, or nothing when the user cancels.
using ColorDialog = std::function<std::optional<int>(const std::string& title, int start)>;

// The colour button SpeedButtonn (1 to 20).
const ColorButton& ColorButtonOf(int number);

// The colour edit of a button in its panel's struct.
std::string& ColorEditOf(PanelStates& panels, int button);

// The dialog title: the tree node's caption + " (" + NAME + the button's ending (cp1251). A
// caption that already ends in the code in parentheses ("Автомагистраль (1)") is not given it
// again: then the title is the caption + the ending without its ")".
std::string ColorDialogTitle(const EditorState& state, int currentItem, int button);

// The start colour for the edit's text; nothing when the button does nothing (an empty edit of
// any but the arrow-colour buttons). A text that is no valid colour starts from black.
std::optional<int> ColorDialogStart(int button, std::string_view editText);

// The text written back for a chosen dialog colour: a ColorTable name or six upper-case digits.
std::string ColorFromDialog(int dialogColor);

// The whole click of a colour button: dialog, write-back, apply, refreshes. Returns whether the
// preview must be redrawn.
bool PickColor(EditorState& state, int currentItem, PanelStates& panels, int button,
               const ColorDialog& dialog);

} // namespace pelvar
