/*
 * Checks the words of each catalogue value against a table of what its type expects.
 * CheckValueWords picks the entries that have a line and a known type; a Layout lists the expected
 * kind and name of each word by position, and WordProblem judges one word at a time. Type 9
 * entries go through CheckScaleRows, which takes the definition lines from the file rather than
 * the entry's values, so lines that lost to a later one can be reported too.
 */
#include "cli/word_findings.h"

#include "core/editing/panel_show.h"
#include "core/editing/scale_list.h"
#include "core/model/text.h"
#include "core/model/value_grammar.h"
#include "core/model/word_kinds.h"
#include "core/model/words.h"

#include <array>
#include <optional>
#include <vector>

namespace pelvar::cli {

namespace {

// In the order of RuleOf's table; a brush has rules of its own.
enum class WordKind { Number, Colour, ColourOrNone, Width, Style, FontSize, Flag, Brush };

struct WordSlot {
    WordKind kind;
    const char* role;
    // An optional word may be absent; one that is present must still fit its kind.
    bool optional = false;
};

using Layout = std::vector<WordSlot>;

const Layout kNumber = {{WordKind::Number, "значение"}};
const Layout kColour = {{WordKind::Colour, "цвет"}};
const Layout kColourThickness = {{WordKind::Colour, "цвет"}, {WordKind::Number, "толщина"}};
const Layout kColourWidth = {{WordKind::Colour, "цвет"}, {WordKind::Width, "толщина"}};
const Layout kSizeFlag = {{WordKind::Number, "размер"}, {WordKind::Flag, "флаг"}};
const Layout kPolyline12 = {
    {WordKind::Style, "стиль подложки"},        {WordKind::Width, "ширина подложки"},
    {WordKind::Colour, "цвет подложки"},        {WordKind::Style, "стиль линии"},
    {WordKind::Width, "ширина линии"},          {WordKind::Colour, "цвет линии"},
    {WordKind::FontSize, "размер шрифта"},      {WordKind::Colour, "цвет заливки надписи"},
    {WordKind::Colour, "цвет контура надписи"}, {WordKind::Flag, "центрирование по вертикали"}};
const Layout kPolygon = {{WordKind::Brush, "шаблон кисти"},
                         {WordKind::Colour, "цвет полигона"},
                         {WordKind::Colour, "цвет заливки надписи"},
                         {WordKind::Colour, "цвет контура надписи"}};
// A 1.4 scale row: its scale number places the line and is checked by reading.
const Layout kScaleRow = {{WordKind::Style, "стиль заливки"},
                          {WordKind::Width, "ширина заливки"},
                          {WordKind::Colour, "цвет заливки"},
                          {WordKind::Width, "ширина контура"},
                          {WordKind::ColourOrNone, "цвет контура"},
                          {WordKind::FontSize, "размер шрифта"},
                          {WordKind::Colour, "цвет заливки подписи"},
                          {WordKind::Colour, "цвет контура подписи"},
                          {WordKind::Flag, "центрирование по вертикали"},
                          {WordKind::ColourOrNone, "цвет стрелки", true}};

// A scale row with one more optional word, the scale number, as word 11.
Layout Polyline13Layout() {
    Layout layout = kScaleRow;
    layout.push_back({WordKind::Number, "номер масштаба", true});
    return layout;
}

// The array position is the entry type. Slot 0 is null, so kind must be 1 to 9; CheckValueWords
// turns other types away first.
const Layout& LayoutOfKind(int kind) {
    static const Layout polyline13 = Polyline13Layout();
    static const std::array<const Layout*, 10> layouts = {
        nullptr,    &kNumber,     &kColour,  &kColourThickness, &kColourWidth,
        &kSizeFlag, &kPolyline12, &kPolygon, &polyline13,       &kScaleRow};
    return *layouts[static_cast<size_t>(kind)];
}

std::optional<std::string> BrushProblem(const std::string& role, int n, const std::string& word) {
    const std::optional<int32_t> brush = ParseInteger(word);
    // Accepted numbers run from -2 to largest, which makes exactly kStandardBrushItems values: a
    // list of 10 items would allow -2 to 7.
    const int largest = kStandardBrushItems - 3;
    if (!brush)
        return NotIntegerText(role, n, word);
    if (*brush < -2)
        return role + " " + Cp1251ToUtf8(word) + " меньше -2";
    if (*brush > largest)
        return role + " " + Cp1251ToUtf8(word) + " больше, чем в списке шаблонов (наибольший " +
               std::to_string(largest) + ")";
    return std::nullopt;
}

// Fixes the second argument of IsColourWord, since KindRule holds functions of one argument;
// IsColourOrNone does the same with true.
bool IsColour(std::string_view word) {
    return IsColourWord(word, false);
}

bool IsColourOrNone(std::string_view word) {
    return IsColourWord(word, true);
}

// Whether a word fits its kind, and what it should have been when it does not.
struct KindRule {
    bool (*fits)(std::string_view);
    const char* problem;
};

// Indexed by WordKind in declaration order. Brush, the eighth kind, has no row, so WordProblem
// must branch off before coming here.
const KindRule& RuleOf(WordKind kind) {
    static const std::array<KindRule, 7> rules = {{
        {IsNumberWord, "не является целым числом"},
        {IsColour, "не является цветом: нужны шесть шестнадцатеричных цифр или имя цвета"},
        {IsColourOrNone,
         "не является цветом: нужны шесть шестнадцатеричных цифр, имя цвета или none"},
        {IsWidthWord,
         "не является шириной: нужны пиксели или пиксели/метры с буквой m, например 3 или 3/10m"},
        {IsStyleWord, "не является стилем линии: none, null, solid, dash или dot"},
        {IsFontSizeWord, "не является размером шрифта: small или medium"},
        {IsFlagWord, "не является флагом: true или false"},
    }};
    return rules[static_cast<size_t>(kind)];
}

std::optional<std::string> WordProblem(const WordSlot& slot, int n, const std::string& word) {
    // Emptiness is settled first, so neither BrushProblem nor the fits functions are called with
    // an empty word.
    if (word.empty())
        return slot.optional ? std::nullopt : std::optional(MissingWordText(slot.role, n));
    if (slot.kind == WordKind::Brush)
        return BrushProblem(slot.role, n, word);
    const KindRule& rule = RuleOf(slot.kind);
    if (rule.fits(word))
        return std::nullopt;
    return std::string(slot.role) + " " + Quoted(word) + " " + rule.problem;
}

void CheckWords(CheckedSkin& skin, const TRecItem& entry, const Layout& layout,
                const std::string& value, int line) {
    // The layout sets how many words are looked at: missing ones are judged as empty, extra ones
    // go unreported. For kSizeFlag, the value "12" passes word 1 and is reported for the missing
    // word 2.
    for (size_t n = 1; n <= layout.size(); ++n) {
        const int number = static_cast<int>(n);
        if (const auto problem =
                WordProblem(layout[n - 1], number, GetWord(number, value, BlankSet)))
            skin.AddForEntry(entry, line, Severity::Error, *problem);
    }
}

// Rows count from 1, ScaleRowNames from 0.
std::string RowName(int row) {
    return "\"" + std::string(ScaleRowNames[static_cast<size_t>(row - 1)]) + "\"";
}

// Each definition line fills the row of its scale; of two lines for one row the later wins.
void CheckScaleRows(CheckedSkin& skin, const TRecItem& entry) {
    const LineParts& parts = skin.State().SkinLines[static_cast<size_t>(entry.LineIndex)].parts;
    // Definitions are taken from part 1 on; k also goes to skin.Line, so each finding points at
    // its own file line.
    for (size_t k = 1; k < parts->size(); ++k) {
        const std::string value = ValuePart((*parts)[k]);
        const int row = DefinitionRow(value);
        const int line = skin.Line(entry.LineIndex, k);
        const int winner = skin.RowLine(entry, row);
        if (winner == line)
            CheckWords(skin, entry, kScaleRow, value, line);
        else
            skin.AddForEntry(entry, line, Severity::Warning,
                             "повторное определение " + Quoted(entry.NAME) + " для масштаба " +
                                 RowName(row) + ": действует строка " + std::to_string(winner) +
                                 ", эта при чтении отбрасывается");
    }
}

} // namespace

void CheckValueWords(CheckedSkin& skin) {
    const EditorState& state = skin.State();
    const int count = CatalogueCount(state);
    for (int i = 1; i <= count; ++i) {
        const TRecItem& entry = state.ItemsForEditing[static_cast<size_t>(i)];
        // A negative LineIndex marks an entry without a line in the file; CheckScaleRows uses it
        // as an index, so it must not get through.
        if (entry.LineIndex < 0 || entry.TYPEITEM < 1 || entry.TYPEITEM > 9)
            continue;
        // Type 9 keeps one definition per scale, the others a single value in Values[1].
        if (entry.TYPEITEM == 9)
            CheckScaleRows(skin, entry);
        else
            CheckWords(skin, entry, LayoutOfKind(entry.TYPEITEM), entry.Values[1],
                       skin.EntryLine(entry));
    }
}

} // namespace pelvar::cli
