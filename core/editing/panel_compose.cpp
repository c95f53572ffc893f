/*
 * Turns the controls of a panel back into value text. The edits go into the word places of the
 * kind's layout and are joined to N, while the stored value is rebuilt in a matching form as O, so
 * that the two can be compared. Where a colour can be typed, a text that is no colour gives way to
 * the stored one. Neither the entry nor the panel changes here, which lets panel_fill.cpp call the
 * same functions after a fill to record what an untouched panel composes.
 */
#include "core/editing/panel_compose.h"

#include "core/editing/control_words.h"
#include "core/editing/word_text.h"
#include "core/model/text.h"
#include "core/model/value_grammar.h"
#include "core/model/value_layouts.h"
#include "core/model/word_kinds.h"
#include "core/model/words.h"

#include <initializer_list>

namespace pelvar {
namespace {

std::string CTN(std::string_view text) {
    return ColorToName(text);
}

// Colour edit text, or word n of the stored value t when the text is no colour.
std::string Color(const std::string& edit, std::string_view t, int n,
                  ColorUse use = ColorUse::Color) {
    return StorableColor(edit, Word(n, t), use);
}

// The words of a 1.3 or 1.4 polyline definition that hold colours.
constexpr std::initializer_list<int> kPolyline13Colors = {
    Polyline13::FillColor, Polyline13::OutlineColor, Polyline13::LabelFill, Polyline13::LabelEdge,
    Polyline13::ArrowColor};

} // namespace

Composed Compose(const TRecItem& e, const Panel1State& p, std::string_view) {
    // The text is taken exactly as typed. The comment is a reference to the panel's own edit, here
    // as in the other overloads, so the result must not outlive p.
    return {p.Edit1, e.Values[1], p.Edit29};
}

Composed Compose(const TRecItem& e, const Panel2State& p, std::string_view) {
    // The whole value is one colour, so the fallback is the whole trimmed value and not a numbered
    // word of it.
    return {StorableColor(p.Edit2, TrimSpaces(e.Values[1])), CTN(e.Values[1]), p.Edit31};
}

// The colour changes through the colour dialog only, so it is always one.
Composed Compose(const TRecItem& e, const Panel3State& p, std::string_view sep) {
    using W = ColorThickness;
    const std::string t = TrimSpaces(e.Values[1]);
    TDefinition<W> n;
    n[W::Color] = p.Edit3;
    // Metres holds the part that ShowWidth split off when the panel was filled; passing it on
    // keeps it when only the colour changes.
    n[W::Thickness] = WidthText(p.JvSpinEdit1, p.Metres);
    return {JoinFields(n, W::kWords, sep), RecomposeWords(t, W::kWords, {W::Color}, sep), p.Edit32};
}

Composed Compose(const TRecItem& e, const Panel4State& p, std::string_view sep) {
    using W = ColorWidth;
    const std::string t = TrimSpaces(e.Values[1]);
    TDefinition<W> n;
    // The colour is converted in N as well as in O, so two spellings that ColorToName turns into
    // the same name do not count as a change.
    n[W::Color] = CTN(Color(p.Edit4, t, W::Color));
    n[W::Width] = WidthText(p.JvSpinEdit2, p.Edit36);
    return {JoinFields(n, W::kWords, sep), RecomposeWords(t, W::kWords, {W::Color}, sep), p.Edit33};
}

Composed Compose(const TRecItem& e, const Panel5State& p, std::string_view sep) {
    using W = SizeFlag;
    const std::string t = TrimSpaces(e.Values[1]);
    TDefinition<W> n;
    n[W::Size] = p.Edit5;
    n[W::Flag] = FlagText(p.CheckBox1);
    // None of these words is a colour, so the list of words to convert is empty.
    return {JoinFields(n, W::kWords, sep), RecomposeWords(t, W::kWords, {}, sep), p.Edit34};
}

// The colours of kinds 3, 6 and 7 go into N as shown, unconverted, while O converts them; the
// stored text then tells a real change from a table code shown as stored (StoreEdits).
Composed Compose(const TRecItem& e, const Panel6State& p, std::string_view sep) {
    using W = Polyline12;
    const std::string t = TrimSpaces(e.Values[1]);
    TDefinition<W> n;
    // The style comes from the text box alone. The list selection in ComboBox1 is not read, so a
    // choice made there counts only once it has reached Edit11.
    n[W::UnderlayStyle] = StyleWordOf(p.Edit11);
    n[W::UnderlayWidth] = WidthText(p.JvSpinEdit4, p.Edit9);
    // Each colour falls back to the word in its own place of t, so one unusable edit repeats its
    // stored colour and does not hold up the other words.
    n[W::UnderlayColor] = Color(p.Edit7, t, W::UnderlayColor);
    n[W::LineStyle] = StyleWordOf(p.Edit12);
    n[W::LineWidth] = WidthText(p.JvSpinEdit5, p.Edit10);
    n[W::LineColor] = Color(p.Edit8, t, W::LineColor);
    n[W::FontSize] = p.Edit13;
    n[W::LabelFill] = Color(p.Edit14, t, W::LabelFill);
    n[W::LabelEdge] = Color(p.Edit15, t, W::LabelEdge);
    n[W::Centring] = FlagText(p.CheckBox2);
    return {JoinFields(n, W::kWords, sep),
            RecomposeWords(t, W::kWords,
                           {W::UnderlayColor, W::LineColor, W::LabelFill, W::LabelEdge}, sep),
            p.Edit35};
}

Composed Compose(const TRecItem& e, const Panel7State& p, std::string_view sep) {
    using W = Polygon12;
    const std::string t = TrimSpaces(e.Values[1]);
    TDefinition<W> n;
    // This reverses ShowBrush, where the picker item is the brush number plus 2: item 5 gives 3
    // and item 0 gives -2. A brush that ShowBrush could not select also leaves item 0, so N then
    // holds -2 whatever number is stored.
    n[W::Brush] = std::to_string(p.JvImageComboBox1 - 2);
    n[W::Color] = Color(p.Edit17, t, W::Color);
    n[W::LabelFill] = Color(p.Edit6, t, W::LabelFill);
    n[W::LabelEdge] = Color(p.Edit16, t, W::LabelEdge);
    return {JoinFields(n, W::kWords, sep),
            RecomposeWords(t, W::kWords, {W::Color, W::LabelFill, W::LabelEdge}, sep), p.Edit30};
}

Composed Compose(const TRecItem& e, const Panel8State& p, std::string_view sep) {
    using W = Polyline13;
    const std::string t = TrimSpaces(e.Values[1]);
    TDefinition<W> n;
    n[W::FillStyle] = StyleWordOf(p.Edit20);
    n[W::FillWidth] = WidthText(p.JvSpinEdit6, p.Edit19);
    n[W::FillColor] = CTN(Color(p.Edit18, t, W::FillColor));
    n[W::OutlineWidth] = WidthText(p.JvSpinEdit7, p.Edit22);
    // The outline may also be none. That choice is read from the text of Edit21, not from
    // CheckBox4.
    n[W::OutlineColor] = CTN(Color(p.Edit21, t, W::OutlineColor, ColorUse::ColorOrNone));
    n[W::FontSize] = p.Edit24;
    n[W::LabelFill] = CTN(Color(p.Edit25, t, W::LabelFill));
    n[W::LabelEdge] = CTN(Color(p.Edit26, t, W::LabelEdge));
    n[W::Centring] = FlagText(p.CheckBox3);
    n[W::ArrowColor] = CTN(Color(p.Edit23, t, W::ArrowColor, ColorUse::Arrow));
    n[W::Scale] = p.Edit27;
    // Both texts lose their trailing spaces, so an empty arrow colour or scale at the end does not
    // make them differ by blanks alone.
    return {TrimRightSpaces(JoinFields(n, W::kWords, sep)),
            TrimRightSpaces(RecomposeWords(t, W::kWords, kPolyline13Colors, sep)), p.Edit28};
}

Composed Compose(const TRecItem& e, const Panel9State& p, std::string_view sep) {
    using W = Polyline13;
    const int row = p.CurrentScaleRow;
    // Rows count from 0 but their values start at index 1, so row 4 reads Values[5]. The index is
    // not checked here.
    const std::string d = TrimSpaces(e.Values[static_cast<size_t>(row) + 1]);
    // The fallback colour comes from the row being edited, not from Values[1] as in the other
    // kinds.
    const auto color = [&d](const std::string& edit, W::Word word, ColorUse use = ColorUse::Color) {
        return CTN(Color(edit, d, word, use));
    };
    TDefinition<W> n;
    n[W::FillStyle] = StyleWordOf(p.Edit39);
    n[W::FillWidth] = WidthText(p.JvSpinEdit3, p.Edit38);
    n[W::FillColor] = color(p.Edit37, W::FillColor);
    n[W::OutlineWidth] = WidthText(p.JvSpinEdit8, p.Edit41);
    n[W::OutlineColor] = color(p.Edit40, W::OutlineColor, ColorUse::ColorOrNone);
    n[W::FontSize] = p.Edit42;
    n[W::LabelFill] = color(p.Edit43, W::LabelFill);
    n[W::LabelEdge] = color(p.Edit44, W::LabelEdge);
    n[W::Centring] = FlagText(p.CheckBox6);
    const std::string arrow = color(p.Edit45, W::ArrowColor, ColorUse::Arrow);
    // A scale row ends in its arrow colour and scale number; the default row has no number.
    int last = W::Centring;
    if (row < kDefaultScaleRow) {
        // An empty arrow colour is written as none to hold its place; without it, the scale number
        // would move up and be read as the arrow colour. Row 4 ends in 5.
        n[W::ArrowColor] = arrow.empty() ? "none" : arrow;
        n[W::Scale] = std::to_string(row + 1);
        last = W::Scale;
    } else if (!arrow.empty()) {
        // In the default row the arrow colour is optional: without one, the text stops at the
        // centring flag and leaves no empty words behind.
        n[W::ArrowColor] = arrow;
        last = W::ArrowColor;
    }
    return {JoinFields(n, last, sep),
            TrimRightSpaces(RecomposeWords(d, W::kWords, kPolyline13Colors, sep)), p.Edit47};
}

} // namespace pelvar
