#pragma once

#include <array>
#include <optional>
#include <string>

namespace pelvar {

// The texts and states of the nine editing panels, one plain struct per editor kind. The widgets
// only copy between these structs and the controls; every rule lives in core.
//
// Texts. Every text held here is code page 1251, like the model: values, comments, line labels,
// the Russian style names of the style boxes and the warning text alike. The UI converts with
// Cp1251ToUtf8 when it puts a text into a control and with Utf8ToCp1251 when it reads one back.
// Captions that core composes from UTF-8 literals are converted with Utf8ToCp1251 first.
//
// Field names are the control names. Conventions:
// - a line label or an edit holds its text;
// - a spin edit holds its text (digits as shown; the UI's spin box may only show numbers);
// - a swatch label holds the colour word it shows; an empty word, or any word that is no valid
//   colour, means the swatch is cleared (SwatchColor, core/editing/swatch.h, gives the colour to
//   paint);
// - a style or font-size chooser is two fields: the read-only text box over it (its text) and the
//   drop-down list (its selected index, -1 for none);
// - a check box holds its mark;
// - Shown is what the panel showed right after it was filled (for kind 9, the current row).

// What a panel composed right after it was filled, and the stored text it was filled from. While
// the entry still holds that text, an apply that composes the same stores nothing: only a change
// the user made reaches the entry. None while nothing was shown, and after the user checked a
// scale row (the check is a change).
struct ShownValue {
    std::string composed;
    std::string stored;
};

// Kind 1: one number.
struct Panel1State {
    std::string Edit1;   // "Значение:" spin edit
    std::string Label17; // default line
    std::string Label19; // line in the opened file
    std::string Label21; // line after editing
    std::string Edit29;  // comment
    std::optional<ShownValue> Shown;
};

// Kind 2: one colour.
struct Panel2State {
    std::string Edit2; // colour edit
    std::string Label23;
    std::string Label25;
    std::string Label27;
    std::string Label9;  // swatch of the default line
    std::string Label76; // swatch of the file line
    std::string Label77; // swatch of the edited line
    std::string Edit31;  // comment
    std::optional<ShownValue> Shown;
};

// Kind 3: colour (changed through the colour dialog only) and thickness.
struct Panel3State {
    std::string Edit3;       // read-only colour edit
    std::string JvSpinEdit1; // thickness in pixels
    // The metres of a thickness such as "8/12m": no box shows them, the apply keeps them.
    std::string Metres;
    std::string Label29;
    std::string Label31;
    std::string Label33;
    std::string Label78; // swatches: default, file, edited
    std::string Label79;
    std::string Label80;
    std::string Edit32; // comment
    std::optional<ShownValue> Shown;
};

// Kind 4: colour and width in pixels with optional metres.
struct Panel4State {
    std::string Edit4;       // colour edit
    std::string JvSpinEdit2; // pixels
    std::string Edit36;      // metres (read-only, stepped by JvSpinButton5)
    std::string Label11;
    std::string Label13;
    std::string Label15;
    std::string Label83; // swatches: default, file, edited
    std::string Label82;
    std::string Label81;
    std::string Edit33; // comment
    std::optional<ShownValue> Shown;
};

// Kind 5: size and flag.
struct Panel5State {
    std::string Edit5; // size spin edit
    bool CheckBox1 = false;
    std::string Label36;
    std::string Label38;
    std::string Label40;
    std::string Edit34; // comment
    std::optional<ShownValue> Shown;
};

// Kind 6: polyline of version 1.1 and 1.2. Swatch triples: default, file, edited.
struct Panel6State {
    // underlay
    std::string Edit11; // style box
    int ComboBox1 = 0;  // style list
    std::string JvSpinEdit4;
    std::string Edit9; // metres
    std::string Edit7; // colour
    std::string Label84;
    std::string Label85;
    std::string Label86;
    // line
    std::string Edit12;
    int ComboBox2 = 0;
    std::string JvSpinEdit5;
    std::string Edit10;
    std::string Edit8;
    std::string Label87;
    std::string Label88;
    std::string Label89;
    // labels
    std::string Edit13; // font-size box
    int ComboBox3 = -1; // font-size list
    std::string Edit14; // fill colour
    std::string Label90;
    std::string Label91;
    std::string Label92;
    std::string Edit15; // edge colour
    std::string Label93;
    std::string Label94;
    std::string Label95;
    bool CheckBox2 = false; // vertical centring
    std::string Edit35;     // comment
    std::optional<ShownValue> Shown;
};

// Kind 7: polygon.
struct Panel7State {
    int JvImageComboBox1 = 0; // brush picker: item index = brush value + 2
    // The warning to show after filling, empty for none ("\n\r" between its lines).
    std::string BrushWarning;
    std::string Edit17; // polygon colour
    std::string Label96;
    std::string Label97;
    std::string Label98;
    std::string Edit6; // label fill colour
    std::string Label99;
    std::string Label100;
    std::string Label101;
    std::string Edit16; // label edge colour
    std::string Label102;
    std::string Label103;
    std::string Label104;
    std::string Edit30; // comment
    std::optional<ShownValue> Shown;
};

// Kind 8: polyline of version 1.3.
struct Panel8State {
    // fill
    std::string Edit20; // style box
    int ComboBox4 = 0;
    std::string JvSpinEdit6;
    std::string Edit19; // metres
    std::string Edit18; // colour
    std::string Label105;
    std::string Label106;
    std::string Label107;
    // outline
    std::string JvSpinEdit7;
    std::string Edit22;     // metres
    std::string Edit21;     // colour
    bool CheckBox4 = false; // "Без цвета"
    bool SpeedButton12Enabled = true;
    std::string Label108;
    std::string Label109;
    std::string Label110;
    // captions
    std::string Edit24; // font-size box
    int ComboBox6 = -1;
    std::string Edit25; // fill colour
    std::string Label111;
    std::string Label112;
    std::string Label113;
    std::string Edit26; // edge colour
    std::string Label114;
    std::string Label115;
    std::string Label116;
    bool CheckBox3 = false; // vertical centring
    // arrow
    std::string Edit23;
    std::string Label117;
    std::string Label118;
    std::string Label119;
    std::string Edit27; // scale index, plain text
    std::string Edit28; // comment
    std::optional<ShownValue> Shown;
};

constexpr int kScaleRows = 30; // rows 0..28 the scales, 29 the default row
constexpr int kDefaultScaleRow = kScaleRows - 1;

// Kind 9: polyline of version 1.4, one definition per scale row. Swatch pairs: file, edited.
struct Panel9State {
    std::array<bool, kScaleRows> CheckListBox1{}; // the check marks
    int CurrentScaleRow = kDefaultScaleRow;       // the row the editors show; the list selects it
    // Edit39 ... Edit47, the two lists, the three check boxes and SpeedButton16..20,
    // JvSpinButton6/7; SpeedButton18 is enabled when both this and SpeedButton18Enabled are set.
    bool EditorsEnabled = false;
    // fill
    std::string Edit39; // style box
    int ComboBox5 = 0;
    std::string JvSpinEdit3;
    std::string Edit38; // metres
    std::string Edit37; // colour
    std::string Label131;
    std::string Label132;
    // outline
    std::string JvSpinEdit8;
    std::string Edit41;     // metres
    std::string Edit40;     // colour
    bool CheckBox5 = false; // "Без цвета"
    bool SpeedButton18Enabled = true;
    std::string Label137;
    std::string Label138;
    // captions
    std::string Edit42; // font-size box
    int ComboBox7 = -1;
    std::string Edit43; // fill colour
    std::string Label143;
    std::string Label144;
    std::string Edit44; // edge colour
    std::string Label146;
    std::string Label147;
    bool CheckBox6 = false; // vertical centring
    // arrow
    std::string Edit45;
    std::string Label124;
    std::string Label125;
    std::string Edit47; // comment
    std::optional<ShownValue> Shown;
};

// All nine panels; the one of the shown entry's TYPEITEM is the visible one.
struct PanelStates {
    Panel1State panel1;
    Panel2State panel2;
    Panel3State panel3;
    Panel4State panel4;
    Panel5State panel5;
    Panel6State panel6;
    Panel7State panel7;
    Panel8State panel8;
    Panel9State panel9;
};

} // namespace pelvar
