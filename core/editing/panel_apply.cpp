#include "core/editing/panel_apply.h"

#include "core/editing/panel_refresh.h"
#include "core/editing/panel_terms.h"
#include "core/editing/scale_list.h"
#include "core/model/text.h"
#include "core/model/value_grammar.h"
#include "core/model/words.h"

namespace pelvar {
namespace {

// The new text N composed from the panel, the comparison text O from the stored value, and the
// panel's comment edit.
struct Composed {
    std::string N;
    std::string O;
    const std::string& comment;
};

std::string CTN(std::string_view text) {
    return ColorToName(text);
}
Composed Compose(const TRecItem& e, const Panel1State& p, std::string_view) {
    return {p.Edit1, e.Values[1], p.Edit29};
}

Composed Compose(const TRecItem& e, const Panel2State& p, std::string_view) {
    return {p.Edit2, CTN(e.Values[1]), p.Edit31};
}

Composed Compose(const TRecItem& e, const Panel3State& p, std::string_view sep) {
    const std::string t = TrimSpaces(e.Values[1]);
    return {JoinWords({p.Edit3, p.JvSpinEdit1}, sep), RecomposeWords(t, 2, {1}, sep), p.Edit32};
}

Composed Compose(const TRecItem& e, const Panel4State& p, std::string_view sep) {
    const std::string t = TrimSpaces(e.Values[1]);
    return {JoinWords({CTN(p.Edit4), WidthText(p.JvSpinEdit2, p.Edit36)}, sep),
            RecomposeWords(t, 2, {1}, sep), p.Edit33};
}

Composed Compose(const TRecItem& e, const Panel5State& p, std::string_view sep) {
    const std::string t = TrimSpaces(e.Values[1]);
    return {JoinWords({p.Edit5, FlagText(p.CheckBox1)}, sep), RecomposeWords(t, 2, {}, sep),
            p.Edit34};
}

// The colours of kinds 3, 6 and 7 go into N as shown, unconverted, while O converts them: a
// stored table code is rewritten as its name by the first apply.
Composed Compose(const TRecItem& e, const Panel6State& p, std::string_view sep) {
    const std::string t = TrimSpaces(e.Values[1]);
    return {JoinWords({StyleWordOf(p.Edit11), WidthText(p.JvSpinEdit4, p.Edit9), p.Edit7,
                       StyleWordOf(p.Edit12), WidthText(p.JvSpinEdit5, p.Edit10), p.Edit8, p.Edit13,
                       p.Edit14, p.Edit15, FlagText(p.CheckBox2)},
                      sep),
            RecomposeWords(t, 10, {3, 6, 8, 9}, sep), p.Edit35};
}

Composed Compose(const TRecItem& e, const Panel7State& p, std::string_view sep) {
    const std::string t = TrimSpaces(e.Values[1]);
    return {JoinWords({std::to_string(p.JvImageComboBox1 - 2), p.Edit17, p.Edit6, p.Edit16}, sep),
            RecomposeWords(t, 4, {2, 3, 4}, sep), p.Edit30};
}

Composed Compose(const TRecItem& e, const Panel8State& p, std::string_view sep) {
    const std::string t = TrimSpaces(e.Values[1]);
    return {TrimRightSpaces(JoinWords({StyleWordOf(p.Edit20), WidthText(p.JvSpinEdit6, p.Edit19),
                                       CTN(p.Edit18), WidthText(p.JvSpinEdit7, p.Edit22),
                                       CTN(p.Edit21), p.Edit24, CTN(p.Edit25), CTN(p.Edit26),
                                       FlagText(p.CheckBox3), CTN(p.Edit23), p.Edit27},
                                      sep)),
            TrimRightSpaces(RecomposeWords(t, 11, {3, 5, 7, 8, 10}, sep)), p.Edit28};
}

template <class Panel> bool ApplyKind(EditorState& state, TRecItem& entry, const Panel& panel) {
    const Composed composed = Compose(entry, panel, state.ParamSeparator);
    return StoreEdits(state, entry, entry.Values[1], composed.N, composed.O, composed.comment);
}

// An entry without a value accepts no edits, except the polylines of 1.4 files, whose value
// lives in the scale rows.
bool AcceptsEdits(const EditorState& state, const TRecItem& entry) {
    return !entry.Values[1].empty() || (state.SkinVersion >= 14 && entry.ItsPolyline);
}

} // namespace

bool ApplyPanelEdits(EditorState& state, int currentItem, const PanelStates& panels) {
    TRecItem* entry = ShownEntry(state, currentItem);
    if (!entry || !AcceptsEdits(state, *entry))
        return false;
    switch (entry->TYPEITEM) {
    case 1:
        return ApplyKind(state, *entry, panels.panel1);
    case 2:
        return ApplyKind(state, *entry, panels.panel2);
    case 3:
        return ApplyKind(state, *entry, panels.panel3);
    case 4:
        return ApplyKind(state, *entry, panels.panel4);
    case 5:
        return ApplyKind(state, *entry, panels.panel5);
    case 6:
        return ApplyKind(state, *entry, panels.panel6);
    case 7:
        return ApplyKind(state, *entry, panels.panel7);
    case 8:
        return ApplyKind(state, *entry, panels.panel8);
    case 9:
        return ApplyScaleRow(state, *entry, panels.panel9);
    default:
        return false;
    }
}

void RefreshEditedLines(const EditorState& state, int currentItem, PanelStates& panels) {
    const TRecItem* shown = ShownEntry(state, currentItem);
    if (!shown)
        return;
    const TRecItem& entry = *shown;
    switch (entry.TYPEITEM) {
    case 1:
        return RefreshEditedLine(entry, panels.panel1);
    case 2:
        return RefreshEditedLine(entry, panels.panel2);
    case 3:
        return RefreshEditedLine(entry, panels.panel3);
    case 4:
        return RefreshEditedLine(entry, panels.panel4);
    case 5:
        return RefreshEditedLine(entry, panels.panel5);
    case 6:
        return RefreshEditedLine(panels.panel6);
    case 7:
        return RefreshEditedLine(panels.panel7);
    case 8:
        return RefreshEditedLine(panels.panel8);
    case 9:
        return RefreshEditedLine(panels.panel9);
    default:
        return;
    }
}

} // namespace pelvar
