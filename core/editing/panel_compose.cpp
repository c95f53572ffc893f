#include "core/editing/panel_compose.h"

#include "core/editing/control_words.h"
#include "core/editing/word_text.h"
#include "core/model/text.h"
#include "core/model/value_grammar.h"
#include "core/model/words.h"

namespace pelvar {
namespace {

std::string CTN(std::string_view text) {
    return ColorToName(text);
}

// Colour edit text, or word n of the stored value t when the text is no colour.
std::string Colour(const std::string& edit, std::string_view t, int n,
                   ColourUse use = ColourUse::Colour) {
    return StorableColour(edit, Word(n, t), use);
}

} // namespace

Composed Compose(const TRecItem& e, const Panel1State& p, std::string_view) {
    return {p.Edit1, e.Values[1], p.Edit29};
}

Composed Compose(const TRecItem& e, const Panel2State& p, std::string_view) {
    return {StorableColour(p.Edit2, TrimSpaces(e.Values[1])), CTN(e.Values[1]), p.Edit31};
}

// The colour changes through the colour dialog only, so it is always one.
Composed Compose(const TRecItem& e, const Panel3State& p, std::string_view sep) {
    const std::string t = TrimSpaces(e.Values[1]);
    return {JoinWords({p.Edit3, WidthText(p.JvSpinEdit1, p.Metres)}, sep),
            RecomposeWords(t, 2, {1}, sep), p.Edit32};
}

Composed Compose(const TRecItem& e, const Panel4State& p, std::string_view sep) {
    const std::string t = TrimSpaces(e.Values[1]);
    return {JoinWords({CTN(Colour(p.Edit4, t, 1)), WidthText(p.JvSpinEdit2, p.Edit36)}, sep),
            RecomposeWords(t, 2, {1}, sep), p.Edit33};
}

Composed Compose(const TRecItem& e, const Panel5State& p, std::string_view sep) {
    const std::string t = TrimSpaces(e.Values[1]);
    return {JoinWords({p.Edit5, FlagText(p.CheckBox1)}, sep), RecomposeWords(t, 2, {}, sep),
            p.Edit34};
}

// The colours of kinds 3, 6 and 7 go into N as shown, unconverted, while O converts them; the
// stored text then tells a real change from a table code shown as stored (StoreEdits).
Composed Compose(const TRecItem& e, const Panel6State& p, std::string_view sep) {
    const std::string t = TrimSpaces(e.Values[1]);
    return {
        JoinWords({StyleWordOf(p.Edit11), WidthText(p.JvSpinEdit4, p.Edit9), Colour(p.Edit7, t, 3),
                   StyleWordOf(p.Edit12), WidthText(p.JvSpinEdit5, p.Edit10), Colour(p.Edit8, t, 6),
                   p.Edit13, Colour(p.Edit14, t, 8), Colour(p.Edit15, t, 9), FlagText(p.CheckBox2)},
                  sep),
        RecomposeWords(t, 10, {3, 6, 8, 9}, sep), p.Edit35};
}

Composed Compose(const TRecItem& e, const Panel7State& p, std::string_view sep) {
    const std::string t = TrimSpaces(e.Values[1]);
    return {JoinWords({std::to_string(p.JvImageComboBox1 - 2), Colour(p.Edit17, t, 2),
                       Colour(p.Edit6, t, 3), Colour(p.Edit16, t, 4)},
                      sep),
            RecomposeWords(t, 4, {2, 3, 4}, sep), p.Edit30};
}

Composed Compose(const TRecItem& e, const Panel8State& p, std::string_view sep) {
    const std::string t = TrimSpaces(e.Values[1]);
    return {TrimRightSpaces(JoinWords(
                {StyleWordOf(p.Edit20), WidthText(p.JvSpinEdit6, p.Edit19),
                 CTN(Colour(p.Edit18, t, 3)), WidthText(p.JvSpinEdit7, p.Edit22),
                 CTN(Colour(p.Edit21, t, 5, ColourUse::ColourOrNone)), p.Edit24,
                 CTN(Colour(p.Edit25, t, 7)), CTN(Colour(p.Edit26, t, 8)), FlagText(p.CheckBox3),
                 CTN(Colour(p.Edit23, t, 10, ColourUse::Arrow)), p.Edit27},
                sep)),
            TrimRightSpaces(RecomposeWords(t, 11, {3, 5, 7, 8, 10}, sep)), p.Edit28};
}

Composed Compose(const TRecItem& e, const Panel9State& p, std::string_view sep) {
    const int row = p.CurrentScaleRow;
    const std::string d = TrimSpaces(e.Values[static_cast<size_t>(row) + 1]);
    const auto colour = [&d](const std::string& edit, int n, ColourUse use = ColourUse::Colour) {
        return CTN(Colour(edit, d, n, use));
    };
    std::string n =
        JoinWords({StyleWordOf(p.Edit39), WidthText(p.JvSpinEdit3, p.Edit38), colour(p.Edit37, 3),
                   WidthText(p.JvSpinEdit8, p.Edit41), colour(p.Edit40, 5, ColourUse::ColourOrNone),
                   p.Edit42, colour(p.Edit43, 7), colour(p.Edit44, 8), FlagText(p.CheckBox6)},
                  sep);
    const std::string arrow = colour(p.Edit45, 10, ColourUse::Arrow);
    // A scale row ends in its arrow colour and scale number; the default row has no number.
    if (row < kScaleRows - 1)
        n += std::string(sep) + (arrow.empty() ? "none" : arrow) + std::string(sep) +
             std::to_string(row + 1);
    else if (!arrow.empty())
        n += std::string(sep) + arrow;
    return {n, TrimRightSpaces(RecomposeWords(d, 11, {3, 5, 7, 8, 10}, sep)), p.Edit47};
}

} // namespace pelvar
