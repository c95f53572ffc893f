#include "core/editing/panel_fill.h"

#include "core/editing/caption.h"
#include "core/editing/control_words.h"
#include "core/editing/missing_words.h"
#include "core/editing/panel_compose.h"
#include "core/editing/panel_refresh.h"
#include "core/editing/shown_entry.h"
#include "core/editing/word_text.h"
#include "core/model/text.h"
#include "core/model/value_grammar.h"
#include "core/model/words.h"

#include <optional>

namespace pelvar {
namespace {

// What every panel shows of the entry: the current value and the default and file lines.
struct Shown {
    const EditorState& state;
    const TRecItem& entry;
    const Item* file;    // null without a file item
    std::string current; // TrimSpaces(Values[1]), with the words it lacks
    std::string defaultValue;
    std::string fileValue;

    Shown(const EditorState& s, const TRecItem& e)
        : state(s), entry(e), file(FileItem(s, e)), current(WithMissingWords(e, e.Values[1])),
          defaultValue(TrimSpaces(e.DefaultValue)), fileValue(file ? FileValue(*file) : "") {}

    std::string fileLine() const { return file ? FileLine(*file) : ""; }
    // Word n of the file value; empty without a file item, so its swatch is cleared.
    std::string fileWord(int n) const { return file ? Word(n, fileValue) : ""; }
};

void Show(const Shown& s, Panel1State& p) {
    p.Edit1 = s.entry.Values[1];
    p.Label17 = DefaultLine(s.entry);
    p.Label19 = s.fileLine();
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
    p.Edit3 = Word(1, s.current);
    ShowWidth(Word(2, s.current), p.JvSpinEdit1, p.Metres);
    p.Label29 = DefaultLine(s.entry);
    p.Label78 = Word(1, s.entry.DefaultValue);
    p.Label31 = s.fileLine();
    p.Label79 = s.fileWord(1);
    RefreshEditedLine(s.entry, p);
    p.Edit32 = s.entry.Comment;
}

void Show(const Shown& s, Panel4State& p) {
    const WidthParts width = SplitWidth(Word(2, s.current));
    p.JvSpinEdit2 = width.pixels;
    p.Edit36 = width.metres;
    p.Label11 = DefaultLine(s.entry);
    p.Edit4 = ColorToName(Word(1, s.current));
    p.Label83 = Word(1, s.entry.DefaultValue);
    p.Label13 = s.fileLine();
    p.Label82 = s.fileWord(1);
    RefreshEditedLine(s.entry, p);
    p.Edit33 = s.entry.Comment;
}

void Show(const Shown& s, Panel5State& p) {
    p.Edit5 = Word(1, s.current);
    p.CheckBox1 = IsTrueText(Word(2, s.current));
    p.Label36 = DefaultLine(s.entry);
    p.Label38 = s.fileLine();
    RefreshEditedLine(s.entry, p);
    p.Edit34 = s.entry.Comment;
}

void Show(const Shown& s, Panel6State& p) {
    const auto defaultWord = [&s](int n) { return Word(DefaultWordOf(6, n), s.defaultValue); };
    p.Label84 = defaultWord(3);
    p.Label87 = defaultWord(6);
    p.Label90 = defaultWord(8);
    p.Label93 = defaultWord(9);
    const bool twoVariant = s.state.SkinVersion == 11 && s.entry.SpecFor11;
    p.Label85 = s.fileWord(twoVariant ? 4 : 3);
    p.Label88 = s.fileWord(twoVariant ? 8 : 6);
    p.Label91 = s.fileWord(twoVariant ? 10 : 8);
    p.Label94 = s.fileWord(twoVariant ? 11 : 9);
    const std::string& t = s.current;
    ShowStyle(Word(1, t), p.Edit11, p.ComboBox1);
    ShowWidth(Word(2, t), p.JvSpinEdit4, p.Edit9);
    p.Edit7 = Word(3, t);
    ShowStyle(Word(4, t), p.Edit12, p.ComboBox2);
    ShowWidth(Word(5, t), p.JvSpinEdit5, p.Edit10);
    p.Edit8 = Word(6, t);
    ShowFontSize(Word(7, t), p.Edit13, p.ComboBox3);
    p.Edit14 = Word(8, t);
    p.Edit15 = Word(9, t);
    RefreshEditedLine(p);
    p.Edit35 = s.entry.Comment;
    p.CheckBox2 = IsTrueText(Word(10, t));
}

std::string BrushWarningText(const std::string& brush, std::optional<int> largest) {
    std::string text = Caption("В загруженном конфигурационном файле\n\r"
                               "индекс для шаблона кисти заливки выбранного полигона\n\r");
    if (largest)
        text += Caption("больше, чем в списке шаблонов!\n\rИндекс = ") + brush +
                Caption(", Макс. в списке = ") + std::to_string(*largest);
    else
        text += Caption("не является допустимым!\n\rИндекс = ") + brush;
    return text + Caption("\n\rИндекс будет установлен равным -2 (Нет заливки)");
}

void ShowBrush(const std::string& brush, int brushItemCount, Panel7State& p) {
    p.BrushWarning.clear();
    p.JvImageComboBox1 = 0;
    if (brush.empty())
        return;
    const int largest = brushItemCount - 3;
    const std::optional<int32_t> value = ParseInteger(brush);
    if (!value || *value < -2)
        p.BrushWarning = BrushWarningText(brush, std::nullopt);
    else if (*value > largest)
        p.BrushWarning = BrushWarningText(brush, largest);
    else
        p.JvImageComboBox1 = *value + 2;
}

void Show(const Shown& s, Panel7State& p, int brushItemCount) {
    p.Label96 = Word(2, s.defaultValue);
    p.Label99 = Word(3, s.defaultValue);
    p.Label102 = Word(4, s.defaultValue);
    p.Label97 = s.fileWord(2);
    p.Label100 = s.fileWord(3);
    p.Label103 = s.fileWord(4);
    const std::string& t = s.current;
    ShowBrush(Word(1, t), brushItemCount, p);
    p.Edit17 = Word(2, t);
    p.Edit6 = Word(3, t);
    p.Edit16 = Word(4, t);
    RefreshEditedLine(p);
    p.Edit30 = s.entry.Comment;
}

void Show(const Shown& s, Panel8State& p) {
    p.Label105 = Word(3, s.defaultValue);
    p.Label108 = Word(5, s.defaultValue);
    p.Label111 = Word(7, s.defaultValue);
    p.Label114 = Word(8, s.defaultValue);
    p.Label117 = Word(10, s.defaultValue);
    p.Label106 = s.fileWord(3);
    p.Label109 = s.fileWord(5);
    p.Label112 = s.fileWord(7);
    p.Label115 = s.fileWord(8);
    p.Label118 = s.fileWord(10);
    const std::string& t = s.current;
    ShowStyle(Word(1, t), p.Edit20, p.ComboBox4);
    ShowWidth(Word(2, t), p.JvSpinEdit6, p.Edit19);
    p.Edit18 = Word(3, t);
    ShowWidth(Word(4, t), p.JvSpinEdit7, p.Edit22);
    p.Edit21 = Word(5, t);
    ShowFontSize(Word(6, t), p.Edit24, p.ComboBox6);
    p.Edit25 = Word(7, t);
    p.Edit26 = Word(8, t);
    p.CheckBox3 = IsTrueText(Word(9, t));
    p.Edit23 = Word(10, t);
    p.Edit27 = Word(11, t);
    RefreshEditedLine(p);
    p.Edit28 = s.entry.Comment;
    p.CheckBox4 = SameText(Word(5, t), "NONE");
    p.SpeedButton12Enabled = !p.CheckBox4;
}

template <class Panel> void RememberShown(const Shown& s, Panel& p) {
    p.Shown = ShownValue{Compose(s.entry, p, s.state.ParamSeparator).N, s.entry.Values[1]};
}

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
