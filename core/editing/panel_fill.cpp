/*
 * Loads an entry into the panel struct of its kind. The value is first completed with the words it
 * lacks, then split into edits, lists and check boxes, with the default and file texts beside
 * them. The after-editing line is refreshed once the edits it reads are in place. As the last step
 * the filled panel is composed, and the result is kept with the stored value, so that words added
 * for display can be told from a user's edit.
 */
#include "core/editing/panel_fill.h"

#include "core/editing/brush_warning.h"
#include "core/editing/control_words.h"
#include "core/editing/missing_words.h"
#include "core/editing/panel_compose.h"
#include "core/editing/panel_refresh.h"
#include "core/editing/shown_entry.h"
#include "core/editing/word_text.h"
#include "core/model/tables.h"
#include "core/model/text.h"
#include "core/model/value_grammar.h"
#include "core/model/value_layouts.h"
#include "core/model/words.h"

#include <optional>

namespace pelvar {
namespace {

// What every panel shows of the entry: the current value and the default and file lines.
struct Shown {
    // These are references, so the state and the entry must outlive this object; it is made as a
    // local for a single fill.
    const EditorState& state;
    const TRecItem& entry;
    const Item* file;    // null without a file item
    std::string current; // TrimSpaces(Values[1]), with the words it lacks
    std::string defaultValue;
    std::string fileValue;

    // Members are initialised in the order of their declaration, and fileValue reads file, so file
    // must stay declared before it.
    Shown(const EditorState& s, const TRecItem& e)
        : state(s), entry(e), file(FileItem(s, e)), current(WithMissingWords(e, e.Values[1])),
          defaultValue(TrimSpaces(e.DefaultValue)), fileValue(file ? FileValue(*file) : "") {}

    std::string fileLine() const { return file ? FileLine(*file) : ""; }
    // Word n of the file value; empty without a file item, so its swatch is cleared.
    std::string fileWord(int n) const { return file ? Word(n, fileValue) : ""; }
};

void Show(const Shown& s, Panel1State& p) {
    // The stored text goes in untrimmed and without added words, because Compose hands this edit
    // back as the whole value.
    p.Edit1 = s.entry.Values[1];
    p.Label17 = DefaultLine(s.entry);
    p.Label19 = s.fileLine();
    // The edited line is built from the panel's edits, so Edit1 must already hold this entry's
    // text, not that of the entry shown before.
    RefreshEditedLine(s.entry, p);
    p.Edit29 = s.entry.Comment;
}

void Show(const Shown& s, Panel2State& p) {
    p.Edit2 = ColorToName(s.entry.Values[1]);
    p.Label23 = DefaultLine(s.entry);
    p.Label9 = s.entry.DefaultValue;
    p.Label25 = s.fileLine();
    p.Label76 = s.fileValue;
    RefreshEditedLine(s.entry, p);
    p.Edit31 = s.entry.Comment;
}

void Show(const Shown& s, Panel3State& p) {
    // Shown as stored, without ColorToName, since Compose also puts this edit into N unconverted.
    p.Edit3 = Word(ColorThickness::Color, s.current);
    // One width word is split into pixels and metres, and WidthText joins them again in Compose.
    // Both parts must be set on each fill, or one left from the previous entry would end up in
    // this one's text.
    const ShownWidth thickness = ShowWidth(Word(ColorThickness::Thickness, s.current));
    p.JvSpinEdit1 = thickness.pixels;
    p.Metres = thickness.metres;
    p.Label29 = DefaultLine(s.entry);
    p.Label78 = Word(ColorThickness::Color, s.entry.DefaultValue);
    p.Label31 = s.fileLine();
    p.Label79 = s.fileWord(ColorThickness::Color);
    RefreshEditedLine(s.entry, p);
    p.Edit32 = s.entry.Comment;
}

void Show(const Shown& s, Panel4State& p) {
    const ShownWidth width = ShowWidth(Word(ColorWidth::Width, s.current));
    p.JvSpinEdit2 = width.pixels;
    p.Edit36 = width.metres;
    p.Label11 = DefaultLine(s.entry);
    // Unlike the colour of kind 3, this one is converted for display, and Compose converts it
    // again on the way back.
    p.Edit4 = ColorToName(Word(ColorWidth::Color, s.current));
    p.Label83 = Word(ColorWidth::Color, s.entry.DefaultValue);
    p.Label13 = s.fileLine();
    p.Label82 = s.fileWord(ColorWidth::Color);
    RefreshEditedLine(s.entry, p);
    p.Edit33 = s.entry.Comment;
}

void Show(const Shown& s, Panel5State& p) {
    p.Edit5 = Word(SizeFlag::Size, s.current);
    p.CheckBox1 = IsTrueText(Word(SizeFlag::Flag, s.current));
    p.Label36 = DefaultLine(s.entry);
    p.Label38 = s.fileLine();
    RefreshEditedLine(s.entry, p);
    p.Edit34 = s.entry.Comment;
}

void Show(const Shown& s, Panel6State& p) {
    // The default follows the 1.3 layout, so a Polyline12 place cannot be used on it directly: the
    // underlay colour, for instance, is found at the default's outline colour.
    const auto defaultWord = [&s](Polyline12::Word n) {
        return Word(Polyline12DefaultWord(n), s.defaultValue);
    };
    p.Label84 = defaultWord(Polyline12::UnderlayColor);
    p.Label87 = defaultWord(Polyline12::LineColor);
    p.Label90 = defaultWord(Polyline12::LabelFill);
    p.Label93 = defaultWord(Polyline12::LabelEdge);
    // Only the file value may be in the Polyline11 layout, and only if both conditions hold. The
    // current value below is read by Polyline12 places in either case.
    const bool twoVariant = s.state.SkinVersion == 11 && s.entry.SpecFor11;
    const auto fileWord = [&s, twoVariant](Polyline11::Word twoVariantWord, Polyline12::Word word) {
        return s.fileWord(twoVariant ? static_cast<int>(twoVariantWord) : static_cast<int>(word));
    };
    p.Label85 = fileWord(Polyline11::UnderlayColor, Polyline12::UnderlayColor);
    p.Label88 = fileWord(Polyline11::LineColor, Polyline12::LineColor);
    p.Label91 = fileWord(Polyline11::LabelFill, Polyline12::LabelFill);
    p.Label94 = fileWord(Polyline11::LabelEdge, Polyline12::LabelEdge);
    const std::string& t = s.current;
    const ShownChoice underlayStyle = ShowStyle(Word(Polyline12::UnderlayStyle, t));
    // The box and the list show the same style and must be set together; Compose reads only the
    // box.
    p.Edit11 = underlayStyle.box;
    p.ComboBox1 = underlayStyle.list;
    const ShownWidth underlayWidth = ShowWidth(Word(Polyline12::UnderlayWidth, t));
    p.JvSpinEdit4 = underlayWidth.pixels;
    p.Edit9 = underlayWidth.metres;
    p.Edit7 = Word(Polyline12::UnderlayColor, t);
    const ShownChoice lineStyle = ShowStyle(Word(Polyline12::LineStyle, t));
    p.Edit12 = lineStyle.box;
    p.ComboBox2 = lineStyle.list;
    const ShownWidth lineWidth = ShowWidth(Word(Polyline12::LineWidth, t));
    p.JvSpinEdit5 = lineWidth.pixels;
    p.Edit10 = lineWidth.metres;
    p.Edit8 = Word(Polyline12::LineColor, t);
    const ShownChoice fontSize = ShowFontSize(Word(Polyline12::FontSize, t));
    p.Edit13 = fontSize.box;
    p.ComboBox3 = fontSize.list;
    p.Edit14 = Word(Polyline12::LabelFill, t);
    p.Edit15 = Word(Polyline12::LabelEdge, t);
    RefreshEditedLine(p);
    p.Edit35 = s.entry.Comment;
    // This may follow the refresh but must come before RememberShown, which composes the flag too
    // and would otherwise record the previous entry's.
    p.CheckBox2 = IsTrueText(Word(Polyline12::Centring, t));
}

// Selects the picker item for a brush word, which is the number plus 2: -2 gives item 0 and 3
// gives item 5. A word that is no number, or lies outside -2 to the largest brush, leaves item 0
// selected and sets a warning that tells the user about it.
void ShowBrush(const std::string& brush, int brushItemCount, Panel7State& p) {
    // The panel struct outlives a fill, so a warning from the entry shown before has to be cleared
    // first.
    p.BrushWarning.clear();
    p.JvImageComboBox1 = 0;
    // An entry without a value has no brush word; that is a normal state and gets no warning.
    if (brush.empty())
        return;
    const int largest = LargestBrush(brushItemCount);
    const std::optional<int32_t> value = ParseInteger(brush);
    // No largest number is passed here, since the upper limit is not what the word breaks; the
    // next branch passes it.
    if (!value || *value < -2)
        p.BrushWarning = LoadedBrushWarning(brush, std::nullopt);
    else if (*value > largest)
        p.BrushWarning = LoadedBrushWarning(brush, largest);
    else
        p.JvImageComboBox1 = *value + 2;
}

void Show(const Shown& s, Panel7State& p, int brushItemCount) {
    p.Label96 = Word(Polygon12::Color, s.defaultValue);
    p.Label99 = Word(Polygon12::LabelFill, s.defaultValue);
    p.Label102 = Word(Polygon12::LabelEdge, s.defaultValue);
    p.Label97 = s.fileWord(Polygon12::Color);
    p.Label100 = s.fileWord(Polygon12::LabelFill);
    p.Label103 = s.fileWord(Polygon12::LabelEdge);
    const std::string& t = s.current;
    ShowBrush(Word(Polygon12::Brush, t), brushItemCount, p);
    p.Edit17 = Word(Polygon12::Color, t);
    p.Edit6 = Word(Polygon12::LabelFill, t);
    p.Edit16 = Word(Polygon12::LabelEdge, t);
    RefreshEditedLine(p);
    p.Edit30 = s.entry.Comment;
}

void Show(const Shown& s, Panel8State& p) {
    p.Label105 = Word(Polyline13::FillColor, s.defaultValue);
    p.Label108 = Word(Polyline13::OutlineColor, s.defaultValue);
    p.Label111 = Word(Polyline13::LabelFill, s.defaultValue);
    p.Label114 = Word(Polyline13::LabelEdge, s.defaultValue);
    p.Label117 = Word(Polyline13::ArrowColor, s.defaultValue);
    p.Label106 = s.fileWord(Polyline13::FillColor);
    p.Label109 = s.fileWord(Polyline13::OutlineColor);
    p.Label112 = s.fileWord(Polyline13::LabelFill);
    p.Label115 = s.fileWord(Polyline13::LabelEdge);
    p.Label118 = s.fileWord(Polyline13::ArrowColor);
    const std::string& t = s.current;
    const ShownChoice fillStyle = ShowStyle(Word(Polyline13::FillStyle, t));
    p.Edit20 = fillStyle.box;
    p.ComboBox4 = fillStyle.list;
    const ShownWidth fillWidth = ShowWidth(Word(Polyline13::FillWidth, t));
    p.JvSpinEdit6 = fillWidth.pixels;
    p.Edit19 = fillWidth.metres;
    p.Edit18 = Word(Polyline13::FillColor, t);
    const ShownWidth outlineWidth = ShowWidth(Word(Polyline13::OutlineWidth, t));
    p.JvSpinEdit7 = outlineWidth.pixels;
    p.Edit22 = outlineWidth.metres;
    p.Edit21 = Word(Polyline13::OutlineColor, t);
    const ShownChoice fontSize = ShowFontSize(Word(Polyline13::FontSize, t));
    p.Edit24 = fontSize.box;
    p.ComboBox6 = fontSize.list;
    p.Edit25 = Word(Polyline13::LabelFill, t);
    p.Edit26 = Word(Polyline13::LabelEdge, t);
    p.CheckBox3 = IsTrueText(Word(Polyline13::Centring, t));
    p.Edit23 = Word(Polyline13::ArrowColor, t);
    p.Edit27 = Word(Polyline13::Scale, t);
    RefreshEditedLine(p);
    p.Edit28 = s.entry.Comment;
    // The box follows the outline word, and the colour button is enabled only while there is an
    // outline colour, the same pairing that NoColorRule gives when the user clicks the box.
    p.CheckBox4 = SameText(Word(Polyline13::OutlineColor, t), "NONE");
    p.SpeedButton12Enabled = !p.CheckBox4;
}

// Records what the panel composes before anyone edits it, beside the stored value as it stands. If
// the value is short, N already has the added words, so comparing N with the stored text alone
// would look like an edit. It must run after the last control is set.
template <class Panel> void RememberShown(const Shown& s, Panel& p) {
    p.Shown = ShownValue{Compose(s.entry, p, s.state.ParamSeparator).N, s.entry.Values[1]};
}

// Show and Compose are both chosen by the type of the panel, so a kind using this template needs
// an overload of each.
template <class Panel> void Fill(const EditorState& state, const TRecItem& entry, Panel& p) {
    const Shown s(state, entry);
    Show(s, p);
    RememberShown(s, p);
}

} // namespace

void FillPanel(const EditorState& state, const TRecItem& entry, Panel1State& panel) {
    Fill(state, entry, panel);
}

void FillPanel(const EditorState& state, const TRecItem& entry, Panel2State& panel) {
    Fill(state, entry, panel);
}

void FillPanel(const EditorState& state, const TRecItem& entry, Panel3State& panel) {
    Fill(state, entry, panel);
}

void FillPanel(const EditorState& state, const TRecItem& entry, Panel4State& panel) {
    Fill(state, entry, panel);
}

void FillPanel(const EditorState& state, const TRecItem& entry, Panel5State& panel) {
    Fill(state, entry, panel);
}

void FillPanel(const EditorState& state, const TRecItem& entry, Panel6State& panel) {
    Fill(state, entry, panel);
}

// This kind repeats the steps of Fill by hand because its Show also needs the item count, which
// limits the brush numbers that can be selected.
void FillPanel(const EditorState& state, const TRecItem& entry, Panel7State& panel,
               int brushItemCount) {
    const Shown s(state, entry);
    Show(s, panel, brushItemCount);
    RememberShown(s, panel);
}

void FillPanel(const EditorState& state, const TRecItem& entry, Panel8State& panel) {
    Fill(state, entry, panel);
}

} // namespace pelvar
