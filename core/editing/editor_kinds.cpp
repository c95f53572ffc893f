/*
 * Builds the table that ties each editor kind to its show, apply and refresh functions and its
 * colour buttons. The templates take a pointer to a member of PanelStates, and the panel's type
 * then selects the FillPanel, Compose and RefreshEditedLine overloads. Kinds 1 to 8 share this
 * code; kind 9 edits scale rows and has its own show and apply. Lookups go by position, so the
 * order of both tables matters.
 */
#include "core/editing/editor_kinds.h"

#include "core/editing/panel_compose.h"
#include "core/editing/panel_fill.h"
#include "core/editing/panel_refresh.h"
#include "core/editing/scale_row.h"
#include "core/editing/store_edits.h"

#include <array>

namespace pelvar {
namespace {

// The brush count is passed on only if FillPanel accepts it for this panel type; otherwise it is
// dropped. That gives every kind the same signature, as the table's function pointers require.
template <auto Panel>
void ShowKind(const EditorState& state, const TRecItem& entry, PanelStates& panels,
              int brushItemCount) {
    if constexpr (requires { FillPanel(state, entry, panels.*Panel, brushItemCount); })
        FillPanel(state, entry, panels.*Panel, brushItemCount);
    else
        FillPanel(state, entry, panels.*Panel);
}

// Works on Values[1] alone. A panel used here needs a Shown member and a Compose overload for its
// type, or the template does not compile.
template <auto Panel>
bool ApplyKind(EditorState& state, TRecItem& entry, const PanelStates& panels) {
    const auto& panel = panels.*Panel;
    const Composed composed = Compose(entry, panel, state.ParamSeparator);
    return StoreEdits(state, entry, entry.Values[1], composed, panel.Shown);
}

// Some panels refresh their line from the entry and others from the panel alone; the overload that
// exists decides.
template <auto Panel> void RefreshKind(const TRecItem& entry, PanelStates& panels) {
    if constexpr (requires { RefreshEditedLine(entry, panels.*Panel); })
        RefreshEditedLine(entry, panels.*Panel);
    else
        RefreshEditedLine(panels.*Panel);
}

// The unnamed last parameter is the brush count, unused here but needed to match the table's
// signature.
void ShowScaleRows(const EditorState& state, const TRecItem& entry, PanelStates& panels, int) {
    ShowScaleEntry(state, entry, panels.panel9);
}

bool ApplyScaleRows(EditorState& state, TRecItem& entry, const PanelStates& panels) {
    return ApplyScaleRow(state, entry, panels.panel9);
}

// Each pair of members makes a function of its own, so a plain function pointer in the button
// table can reach one particular edit without capturing anything.
template <auto Panel, auto Field> std::string& EditOf(PanelStates& panels) {
    return (panels.*Panel).*Field;
}

using P = PanelStates;

// Each row holds the button number, its kind, the title ending, startsFromBlack and the edit. Rows
// must stay in number order from 1 without gaps, since ColorButtonOf indexes by number, and a
// kind's rows must be adjacent.
constexpr std::array<ColorButton, 20> kColorButtons = {{
    {1, 2, ")", false, &EditOf<&P::panel2, &Panel2State::Edit2>},
    {2, 3, ")", false, &EditOf<&P::panel3, &Panel3State::Edit3>},
    {3, 4, ")", false, &EditOf<&P::panel4, &Panel4State::Edit4>},
    {4, 6, ") - цвет подложки полилинии", false, &EditOf<&P::panel6, &Panel6State::Edit7>},
    {5, 6, ") - цвет полилинии", false, &EditOf<&P::panel6, &Panel6State::Edit8>},
    {6, 6, ") - заливка надписей", false, &EditOf<&P::panel6, &Panel6State::Edit14>},
    {7, 6, ") - контур надписей", false, &EditOf<&P::panel6, &Panel6State::Edit15>},
    {8, 7, ") - заливка надписей полигона", false, &EditOf<&P::panel7, &Panel7State::Edit6>},
    {9, 7, ") - контур надписей полигона", false, &EditOf<&P::panel7, &Panel7State::Edit16>},
    {10, 7, ") - цвет полигона", false, &EditOf<&P::panel7, &Panel7State::Edit17>},
    {11, 8, ") - цвет заливки полилинии", false, &EditOf<&P::panel8, &Panel8State::Edit18>},
    {12, 8, ") - цвет контура полилинии", false, &EditOf<&P::panel8, &Panel8State::Edit21>},
    {13, 8, ") - заливка подписи", false, &EditOf<&P::panel8, &Panel8State::Edit25>},
    {14, 8, ") - контур подписи", false, &EditOf<&P::panel8, &Panel8State::Edit26>},
    {15, 8, ") - цвет стрелки", true, &EditOf<&P::panel8, &Panel8State::Edit23>},
    {16, 9, ") - цвет стрелки", true, &EditOf<&P::panel9, &Panel9State::Edit45>},
    {17, 9, ") - цвет заливки полилинии", false, &EditOf<&P::panel9, &Panel9State::Edit37>},
    {18, 9, ") - цвет контура полилинии", false, &EditOf<&P::panel9, &Panel9State::Edit40>},
    {19, 9, ") - заливка подписи", false, &EditOf<&P::panel9, &Panel9State::Edit43>},
    {20, 9, ") - контур подписи", false, &EditOf<&P::panel9, &Panel9State::Edit44>},
}};

// The buttons of one kind: they stand together in kColorButtons.
constexpr std::span<const ColorButton> ButtonsOf(int kind) {
    // For kind 6, first stops at 3 and end at 7, giving buttons 4 to 7. Kinds 1 and 5 have no
    // buttons: both indexes run to 20 and the span is empty.
    size_t first = 0;
    while (first < kColorButtons.size() && kColorButtons[first].kind != kind)
        ++first;
    size_t end = first;
    while (end < kColorButtons.size() && kColorButtons[end].kind == kind)
        ++end;
    return std::span<const ColorButton>(kColorButtons).subspan(first, end - first);
}

// The number must be the one that belongs to the panel; the compiler does not check the pairing,
// and a wrong number would also fetch another kind's buttons.
template <auto Panel> constexpr EditorKind ValueKind(int typeItem) {
    return {typeItem, &ShowKind<Panel>, &ApplyKind<Panel>, &RefreshKind<Panel>,
            ButtonsOf(typeItem)};
}

constexpr std::array<EditorKind, 9> kEditorKinds = {{
    ValueKind<&P::panel1>(1),
    ValueKind<&P::panel2>(2),
    ValueKind<&P::panel3>(3),
    ValueKind<&P::panel4>(4),
    ValueKind<&P::panel5>(5),
    ValueKind<&P::panel6>(6),
    ValueKind<&P::panel7>(7),
    ValueKind<&P::panel8>(8),
    {9, &ShowScaleRows, &ApplyScaleRows, &RefreshKind<&P::panel9>, ButtonsOf(9)},
}};
// Catches a table whose size differs from the kind count, but not rows in the wrong order.
static_assert(kEditorKinds.size() == kEditorKindCount);

} // namespace

std::span<const EditorKind> EditorKinds() {
    return kEditorKinds;
}

const EditorKind* EditorKindOf(int typeItem) {
    if (!IsEditorKind(typeItem))
        return nullptr;
    // Kind 1 is element 0. The range test above keeps the index inside the table, and callers get
    // a null pointer for other numbers.
    return &kEditorKinds[static_cast<size_t>(typeItem) - 1];
}

std::span<const ColorButton> ColorButtons() {
    // The table has static storage, so the span stays valid for the whole run.
    return kColorButtons;
}

} // namespace pelvar
