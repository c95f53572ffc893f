/*
 * Fills up values that have fewer words than their editor kind's layout, so that a panel can show
 * more than the stored text gives. A value's own words stay in front, and lacking ones are added
 * by position, from the entry's default or else as neutral words. A table redirects kind 6 to the
 * places of the 1.3 layout, and a short 1.4 polyline definition has its scale number set aside
 * while the same completion runs.
 */
#include "core/editing/missing_words.h"

#include "core/model/editor_kind_numbers.h"
#include "core/model/text.h"
#include "core/model/value_layouts.h"
#include "core/model/word_kinds.h"
#include "core/model/words.h"

#include <array>
#include <span>

namespace pelvar {
namespace {

// Kind 6 by meaning from the 1.3 layout: the underlay is the outline (its colour), the line the
// fill, then the caption words; the underlay's style and width have no word there. [0] unused.
constexpr std::array<int, Polyline12::kWords + 1> kPolyline12FromDefault = {
    0,
    0,
    0,
    Polyline13::OutlineColor,
    Polyline13::FillStyle,
    Polyline13::FillWidth,
    Polyline13::FillColor,
    Polyline13::FontSize,
    Polyline13::LabelFill,
    Polyline13::LabelEdge,
    Polyline13::Centring};

std::string Completed(const TRecItem& entry, std::string_view value, int typeItem) {
    const std::span<const WordSlot> layout = ValueLayout(typeItem);
    const std::string defaultValue = TrimSpaces(entry.DefaultValue);
    std::string text = TrimSpaces(value);
    // Words are numbered from 1: a two-word value of a four-word layout runs this loop for n = 3
    // and 4, while a full or longer value is only trimmed.
    for (int n = CountWords(text, BlankSet) + 1; n <= static_cast<int>(layout.size()); ++n) {
        const WordSlot& slot = layout[static_cast<size_t>(n) - 1];
        const int source = DefaultWordOf(typeItem, n);
        std::string word = source > 0 ? GetWord(source, defaultValue, BlankSet) : std::string();
        if (!word.empty() && !WordFits(slot.kind, word))
            word.clear();
        // Words are told apart by position alone, so no gap may be left: the first optional word
        // without a usable default ends the text, even if the default has later words.
        if (word.empty() && slot.optional)
            break;
        text += " " + (word.empty() ? std::string(NeutralWord(slot.kind)) : word);
    }
    return text;
}

} // namespace

int DefaultWordOf(int typeItem, int n) {
    if (n < 1 || n > static_cast<int>(ValueLayout(typeItem).size()))
        return 0;
    if (typeItem == EditorKindNumber::Polyline12)
        return Polyline12DefaultWord(n);
    return n;
}

int Polyline12DefaultWord(int n) {
    if (n < 1 || n > Polyline12::kWords)
        return 0;
    return kPolyline12FromDefault[static_cast<size_t>(n)];
}

std::string WithMissingWords(const TRecItem& entry, std::string_view value) {
    if (TrimSpaces(value).empty())
        return {};
    return Completed(entry, value, entry.TYPEITEM);
}

std::string RowWithMissingWords(const TRecItem& entry, std::string_view value) {
    const std::string text = TrimSpaces(value);
    const int count = CountWords(text, BlankSet);
    const int definitionWords = static_cast<int>(ValueLayout(EditorKindNumber::Polyline14).size());
    if (count == 0 || count >= definitionWords)
        return text;
    const std::string last = GetWord(count, text, BlankSet);
    if (!ParseInteger(last))
        return Completed(entry, text, EditorKindNumber::Polyline14);
    // For a row ending in 12, the 12 is cut off here and put back after the completed words; left
    // in, it would count as one more word of the definition. The search runs from the right
    // because the same number may also stand earlier.
    const std::string definition = TrimSpaces(text.substr(0, text.rfind(last)));
    return Completed(entry, definition, EditorKindNumber::Polyline14) + " " + last;
}

} // namespace pelvar
