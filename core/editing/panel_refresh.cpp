/*
 * Copies what a panel's edits hold now into the labels that show the result of editing. Panels 1
 * to 5 get a line that starts with the entry's NAME; panels 6 to 9 get colour words only, so their
 * overloads take no entry. Edit texts are copied unchecked and nothing but labels is written, so a
 * call can be repeated after each change of an edit.
 */
#include "core/editing/panel_refresh.h"

#include "core/editing/control_words.h"
#include "core/model/word_kinds.h"

namespace pelvar {

void RefreshEditedLine(const TRecItem& entry, Panel1State& panel) {
    panel.Label21 = entry.NAME + " " + panel.Edit1;
}

void RefreshEditedLine(const TRecItem& entry, Panel2State& panel) {
    panel.Label27 = entry.NAME + " " + panel.Edit2;
    panel.Label77 = panel.Edit2;
}

void RefreshEditedLine(const TRecItem& entry, Panel3State& panel) {
    // Edit3 "red" with JvSpinEdit1 "8" and Metres "12" ends the line in "red 8/12m"; empty Metres
    // leave "red 8".
    panel.Label33 =
        entry.NAME + " " + panel.Edit3 + " " + WidthText(panel.JvSpinEdit1, panel.Metres);
    panel.Label80 = panel.Edit3;
}

void RefreshEditedLine(const TRecItem& entry, Panel4State& panel) {
    panel.Label15 =
        entry.NAME + " " + panel.Edit4 + " " + WidthText(panel.JvSpinEdit2, panel.Edit36);
    panel.Label81 = panel.Edit4;
}

void RefreshEditedLine(const TRecItem& entry, Panel5State& panel) {
    panel.Label40 = entry.NAME + " " + panel.Edit5 + " " + FlagText(panel.CheckBox1);
}

void RefreshEditedLine(Panel6State& panel) {
    panel.Label86 = panel.Edit7;
    panel.Label89 = panel.Edit8;
    panel.Label92 = panel.Edit14;
    panel.Label95 = panel.Edit15;
}

void RefreshEditedLine(Panel7State& panel) {
    panel.Label98 = panel.Edit17;
    panel.Label101 = panel.Edit6;
    panel.Label104 = panel.Edit16;
}

void RefreshEditedLine(Panel8State& panel) {
    panel.Label107 = panel.Edit18;
    panel.Label110 = panel.Edit21;
    panel.Label113 = panel.Edit25;
    panel.Label116 = panel.Edit26;
    panel.Label119 = panel.Edit23;
}

// DisableScaleEditors relies on this copy to blank the edited swatches after it has cleared the
// edits.
void RefreshEditedLine(Panel9State& panel) {
    panel.Label132 = panel.Edit37;
    panel.Label138 = panel.Edit40;
    panel.Label144 = panel.Edit43;
    panel.Label147 = panel.Edit44;
    panel.Label125 = panel.Edit45;
}

} // namespace pelvar
