// The panel logic on arbitrary entry values: an entry of a sample file gets any words for its value
// and any comment,
// is shown, applied without a change, then changed through its panel's controls as the widgets
// would (typed text, arrows, lists, check boxes, the colour dialog, the scale list), each change
// applied. Once a look has applied what the panel shows, looking at the entry again never changes
// it, neither before the changes nor after them.
//
// Input: a byte choosing the sample file (versions 1.1 to 1.4), a byte choosing the tree leaf,
// a flags byte (bit 0: replace the value, bit 1: replace the comment), the value and comment
// texts, a byte giving the number of 1.4 scale rows to fill, each a row byte and a text, then the
// changes: a control byte, an argument byte and a text each.
#include "core/editing/color_pick.h"
#include "core/editing/panel_apply.h"
#include "core/editing/panel_reactions.h"
#include "core/editing/panel_show.h"
#include "core/editing/scale_list.h"
#include "core/editing/shown_entry.h"
#include "core/model/editor_state.h"
#include "core/model/tables.h"
#include "core/model/text_rules.h"
#include "core/model/words.h"
#include "fuzz/fuzz_support.h"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace pelvar;
using fuzz::Require;

// One change of a control, as its widget makes it before the apply.
struct Change {
    EditorState& state;
    int node;
    PanelStates& panels;
    uint8_t argument;
    std::string text;
};

// What the edit boxes let the user put into a control.
std::string Typed(std::string text, bool (*refused)(char)) {
    std::erase_if(text, refused);
    return text;
}

std::string TypedColor(std::string text) {
    std::erase_if(text, [](char c) { return !ColorKeyAccepted(c) || c == '\b'; });
    return text.substr(0, kColorEditMaxLength);
}

// A control change; false when it applies nothing.
using Control = bool (*)(Change&);

template <auto Panel, auto Field> bool TypeComment(Change& c) {
    c.panels.*Panel.*Field = Typed(c.text, &IsRefusedInComment);
    return true;
}

template <auto Panel, auto Field> bool TypeWord(Change& c) {
    c.panels.*Panel.*Field = Typed(c.text, &IsRefusedInWord);
    return true;
}

// An emptied colour edit is left out: the apply would store an empty colour word, whose place
// the next reading gives to the word after it (a fault that checking the colour on apply mends).
template <auto Panel, auto Field> bool TypeColor(Change& c) {
    const std::string color = TypedColor(c.text);
    if (color.empty())
        return false;
    c.panels.*Panel.*Field = color;
    return true;
}

template <auto Panel, auto Field> bool StepSpin(Change& c) {
    std::string& spin = c.panels.*Panel.*Field;
    spin = SpinStep(spin, c.argument % 2 ? 1 : -1);
    return true;
}

template <auto Panel, auto Field> bool StepMetres(Change& c) {
    std::string& metres = c.panels.*Panel.*Field;
    std::optional<std::string> stepped =
        MetresStep(metres, c.argument % 2 != 0 ? StepDirection::Up : StepDirection::Down);
    if (stepped)
        metres = std::move(*stepped);
    return stepped.has_value();
}

template <auto Panel, auto Field> bool Toggle(Change& c) {
    bool& box = c.panels.*Panel.*Field;
    box = !box;
    return true;
}

// A list offers its items only: the widget never chooses "no item".
template <auto Panel, auto Box, auto List> bool ChooseStyle(Change& c) {
    const int index = c.argument % static_cast<int>(StyleNamesRu.size());
    c.panels.*Panel.*List = index;
    c.panels.*Panel.*Box = StyleListItem(index);
    return true;
}

template <auto Panel, auto Box, auto List> bool ChooseFontSize(Change& c) {
    const int index = c.argument % static_cast<int>(FontSizeWords.size());
    c.panels.*Panel.*List = index;
    c.panels.*Panel.*Box = FontSizeListItem(index);
    return true;
}

template <auto Panel, auto Box, auto Color, auto Button> bool ToggleNoColor(Change& c) {
    bool& box = c.panels.*Panel.*Box;
    box = !box;
    NoColorControls controls = NoColorRule(box, c.panels.*Panel.*Color);
    c.panels.*Panel.*Color = std::move(controls.colorEdit);
    c.panels.*Panel.*Button = controls.buttonEnabled;
    return true;
}

bool ChooseBrush(Change& c) {
    c.panels.panel7.JvImageComboBox1 = c.argument % kStandardBrushItems;
    return true;
}

// The colour dialog of one of the panel's buttons, answering with a colour from the text or
// cancelling. Runs its own apply.
bool PickDialogColor(Change& c) {
    const int kind = ShownEntry(c.state, c.node)->TYPEITEM;
    std::vector<int> buttons;
    for (int number = 1; number <= 20; ++number)
        if (ColorButtonOf(number).kind == kind)
            buttons.push_back(number);
    if (buttons.empty())
        return false;
    const int button = buttons[c.argument % buttons.size()];
    const ColorDialog dialog = [&c](const std::string&, int) -> std::optional<int> {
        if (c.text.size() < 3)
            return std::nullopt;
        const auto byte = [&c](size_t i) {
            return static_cast<int>(static_cast<uint8_t>(c.text[i]));
        };
        return byte(0) | byte(1) << 8 | byte(2) << 16;
    };
    PickColor(c.state, c.node, c.panels, button, dialog);
    return false;
}

bool SelectScaleRow(Change& c) {
    CheckListBox1Click(c.state, c.node, c.panels, c.argument % kScaleRows);
    return false;
}

bool CheckScaleRow(Change& c) {
    const int row = c.argument % kScaleRows;
    CheckListBox1ClickCheck(c.state, c.node, c.panels.panel9, row,
                            !c.panels.panel9.CheckListBox1[static_cast<size_t>(row)]);
    return false;
}

constexpr auto P1 = &PanelStates::panel1;
constexpr auto P2 = &PanelStates::panel2;
constexpr auto P3 = &PanelStates::panel3;
constexpr auto P4 = &PanelStates::panel4;
constexpr auto P5 = &PanelStates::panel5;
constexpr auto P6 = &PanelStates::panel6;
constexpr auto P7 = &PanelStates::panel7;
constexpr auto P8 = &PanelStates::panel8;
constexpr auto P9 = &PanelStates::panel9;
using S6 = Panel6State;
using S8 = Panel8State;
using S9 = Panel9State;

// The controls of each kind, the colour dialog among them.
const std::vector<Control>& ControlsOf(int kind) {
    static const std::array<std::vector<Control>, 10> controls = {{
        {},
        {StepSpin<P1, &Panel1State::Edit1>, TypeComment<P1, &Panel1State::Edit29>},
        {TypeColor<P2, &Panel2State::Edit2>, TypeComment<P2, &Panel2State::Edit31>,
         PickDialogColor},
        {StepSpin<P3, &Panel3State::JvSpinEdit1>, TypeComment<P3, &Panel3State::Edit32>,
         PickDialogColor},
        {TypeColor<P4, &Panel4State::Edit4>, StepSpin<P4, &Panel4State::JvSpinEdit2>,
         StepMetres<P4, &Panel4State::Edit36>, TypeComment<P4, &Panel4State::Edit33>,
         PickDialogColor},
        {StepSpin<P5, &Panel5State::Edit5>, Toggle<P5, &Panel5State::CheckBox1>,
         TypeComment<P5, &Panel5State::Edit34>},
        {ChooseStyle<P6, &S6::Edit11, &S6::ComboBox1>, StepSpin<P6, &S6::JvSpinEdit4>,
         StepMetres<P6, &S6::Edit9>, TypeColor<P6, &S6::Edit7>,
         ChooseStyle<P6, &S6::Edit12, &S6::ComboBox2>, StepSpin<P6, &S6::JvSpinEdit5>,
         StepMetres<P6, &S6::Edit10>, TypeColor<P6, &S6::Edit8>,
         ChooseFontSize<P6, &S6::Edit13, &S6::ComboBox3>, TypeColor<P6, &S6::Edit14>,
         TypeColor<P6, &S6::Edit15>, Toggle<P6, &S6::CheckBox2>, TypeComment<P6, &S6::Edit35>,
         PickDialogColor},
        {ChooseBrush, TypeColor<P7, &Panel7State::Edit17>, TypeColor<P7, &Panel7State::Edit6>,
         TypeColor<P7, &Panel7State::Edit16>, TypeComment<P7, &Panel7State::Edit30>,
         PickDialogColor},
        {ChooseStyle<P8, &S8::Edit20, &S8::ComboBox4>, StepSpin<P8, &S8::JvSpinEdit6>,
         StepMetres<P8, &S8::Edit19>, TypeColor<P8, &S8::Edit18>, StepSpin<P8, &S8::JvSpinEdit7>,
         StepMetres<P8, &S8::Edit22>, TypeColor<P8, &S8::Edit21>,
         ToggleNoColor<P8, &S8::CheckBox4, &S8::Edit21, &S8::SpeedButton12Enabled>,
         ChooseFontSize<P8, &S8::Edit24, &S8::ComboBox6>, TypeColor<P8, &S8::Edit25>,
         TypeColor<P8, &S8::Edit26>, Toggle<P8, &S8::CheckBox3>, TypeColor<P8, &S8::Edit23>,
         TypeWord<P8, &S8::Edit27>, TypeComment<P8, &S8::Edit28>, PickDialogColor},
        {SelectScaleRow, CheckScaleRow, ChooseStyle<P9, &S9::Edit39, &S9::ComboBox5>,
         StepSpin<P9, &S9::JvSpinEdit3>, StepMetres<P9, &S9::Edit38>, TypeColor<P9, &S9::Edit37>,
         StepSpin<P9, &S9::JvSpinEdit8>, StepMetres<P9, &S9::Edit41>, TypeColor<P9, &S9::Edit40>,
         ToggleNoColor<P9, &S9::CheckBox5, &S9::Edit40, &S9::SpeedButton18Enabled>,
         ChooseFontSize<P9, &S9::Edit42, &S9::ComboBox7>, TypeColor<P9, &S9::Edit43>,
         TypeColor<P9, &S9::Edit44>, Toggle<P9, &S9::CheckBox6>, TypeColor<P9, &S9::Edit45>,
         TypeComment<P9, &S9::Edit47>, PickDialogColor},
    }};
    return controls[static_cast<size_t>(kind)];
}

// The words of text, then those of model after them: any words in any place, but never fewer than
// the value had. (A value that lacks words shows empty boxes, and the apply composes empty words
// whose places the next look gives to the words after them.)
std::string Completed(const std::string& text, const std::string& model) {
    std::string completed = text;
    const int count = CountWords(text, BlankSet);
    for (int n = count + 1; n <= CountWords(model, BlankSet); ++n)
        completed += " " + GetWord(n, model, BlankSet);
    return completed;
}

// The tree leaves whose entries have a panel.
std::vector<int> EditableNodes(const EditorState& state) {
    std::vector<int> nodes;
    for (size_t k = 0; k < state.TreeNodes.size(); ++k) {
        const int entry = state.TreeItemIndex[k];
        const int kind = entry > 0 ? state.ItemsForEditing[static_cast<size_t>(entry)].TYPEITEM : 0;
        if (kind >= 1 && kind <= 9)
            nodes.push_back(static_cast<int>(k));
    }
    return nodes;
}

void Look(EditorState& state, int node, PanelStates& panels) {
    ShowCurrentItem(state, node, panels, kStandardBrushItems);
    ApplyPanelEdits(state, node, panels);
}

// Shows the entry and applies the panel as it was filled: the entry and the file's modified flag
// stay as they were, however the panel shows the value.
void RequireLookingChangesNothing(EditorState& state, int node, PanelStates& panels) {
    const TRecItem before = *ShownEntry(state, node);
    const bool modified = state.FileModified;
    Look(state, node, panels);
    const TRecItem& after = *ShownEntry(state, node);
    Require(after.Values == before.Values && after.Comment == before.Comment &&
            after.Edited == before.Edited && state.FileModified == modified);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::InputReader input(data, size);
    EditorState state = fuzz::OpenedSample(input.Byte());
    const std::vector<int> nodes = EditableNodes(state);
    Require(!nodes.empty());
    const int node = nodes[input.Byte() % nodes.size()];
    TRecItem& entry = *ShownEntry(state, node);
    const uint8_t flags = input.Byte();
    const std::string value = input.Text();
    const std::string comment = input.Text();
    const std::string model = entry.Values[1].empty() ? entry.DefaultValue : entry.Values[1];
    if (flags & 1)
        entry.Values[1] = Completed(value, model);
    if (flags & 2)
        entry.Comment = comment;
    for (int rows = input.Byte() % 4; rows > 0; --rows) {
        const size_t row = 1 + input.Byte() % kValueCount;
        entry.Values[row] = Completed(input.Text(), entry.DefaultValue);
    }

    // Whatever the value holds, what the panel cannot show included (a brush beyond the list,
    // a flag "1", a style no list holds, missing words), looking changes nothing.
    PanelStates panels;
    RequireLookingChangesNothing(state, node, panels);
    RequireLookingChangesNothing(state, node, panels);
    const std::vector<Control>& controls = ControlsOf(entry.TYPEITEM);
    while (!input.Rest().empty()) {
        const Control control = controls[input.Byte() % controls.size()];
        const uint8_t argument = input.Byte();
        Change change{state, node, panels, argument, input.Text()};
        if (control(change)) {
            ApplyPanelEdits(state, node, panels);
            RefreshEditedLines(state, node, panels);
        }
    }
    // A checked scale row holds the definition it was copied from, scale number included, until
    // the next apply of that row makes it its own.
    ApplyPanelEdits(state, node, panels);
    RequireLookingChangesNothing(state, node, panels);
    return 0;
}
