#include "core/editing/panel_terms.h"

#include "core/editing/panel_reactions.h"
#include "core/editing/panel_show.h"
#include "core/model/tables.h"
#include "core/model/text.h"
#include "core/model/value_grammar.h"
#include "core/model/words.h"

#include <algorithm>
#include <utility>

namespace pelvar {

const TRecItem* ShownEntry(const EditorState& state, int currentItem) {
    const int index = EntryOfNode(state, currentItem);
    // Index 0 means no entry, so valid entries run from 1 to kCatalogueSize inclusive.
    if (index <= 0 || index > kCatalogueSize)
        return nullptr;
    return &state.ItemsForEditing[static_cast<size_t>(index)];
}

TRecItem* ShownEntry(EditorState& state, int currentItem) {
    // Casting const away is sound because this overload received a mutable state; as_const selects
    // the const overload and avoids endless recursion.
    return const_cast<TRecItem*>(ShownEntry(std::as_const(state), currentItem));
}

const Item* FileItem(const EditorState& state, const TRecItem& entry) {
    if (!state.FileLoaded || entry.LineIndex < 0 ||
        entry.LineIndex >= static_cast<int>(state.SkinLines.size()))
        return nullptr;
    return &state.SkinLines[static_cast<size_t>(entry.LineIndex)];
}

std::string FirstFileLine(const Item& item) {
    // Element 0 is skipped: file lines start at index 1, so a list of fewer than two parts has
    // none.
    if (!item.parts || item.parts->size() < 2)
        return {};
    return (*item.parts)[1];
}

std::string FileLine(const Item& item) {
    return item.key + " " + FirstFileLine(item);
}

std::string FileValue(const Item& item) {
    return ValuePart(FirstFileLine(item));
}

std::string DefaultLine(const TRecItem& entry) {
    return entry.NAME + " " + entry.DefaultValue;
}

std::string Word(int n, std::string_view text) {
    return GetWord(n, text, BlankSet);
}

std::string LastWord(std::string_view text) {
    return GetWord(CountWords(text, BlankSet), text, BlankSet);
}

WidthParts SplitWidth(std::string_view width) {
    // A word without pixels before its "/" ("/", "/5m") is shown whole, so the apply writes it
    // back instead of an empty or a changed word.
    if (width.find('/') == std::string_view::npos || width.front() == '/')
        return {std::string(width), {}};
    // For "8/12m" the second word is "12m", and dropping its last character leaves "12". The empty
    // test covers "3/", where pop_back on an empty string would be undefined.
    std::string metres = GetWord(2, width, SlashSet);
    if (!metres.empty())
        metres.pop_back();
    return {GetWord(1, width, SlashSet), metres};
}

std::string WidthText(std::string_view pixels, std::string_view metres) {
    std::string text(pixels);
    if (!metres.empty())
        text += "/" + std::string(metres) + "m";
    return text;
}

std::string FlagText(bool checked) {
    return checked ? "true" : "false";
}

void ShowWidth(std::string_view width, std::string& pixels, std::string& metres) {
    WidthParts parts = SplitWidth(width);
    pixels = std::move(parts.pixels);
    metres = std::move(parts.metres);
}

std::string StyleBoxText(std::string_view word) {
    return Utf8ToCp1251(StyleToRussian(word));
}

int StyleListIndex(std::string_view word) {
    for (size_t i = 0; i < StyleWords.size(); ++i)
        if (SameText(StyleWords[i], word))
            return static_cast<int>(i);
    // An unknown word shows as "нет" in the box, so the list agrees with it.
    return 0;
}

std::string StyleWordOf(std::string_view boxText) {
    return StyleFromRussian(Cp1251ToUtf8(boxText));
}

void ShowStyle(std::string_view word, std::string& box, int& list) {
    box = StyleBoxText(word);
    list = StyleListIndex(word);
}

void ShowFontSize(std::string_view word, std::string& box, int& list) {
    box = std::string(word);
    list = FontSizeListIndex(word);
}

int FontSizeListIndex(std::string_view word) {
    for (size_t i = 0; i < FontSizeWords.size(); ++i)
        if (SameText(FontSizeWords[i], word))
            return static_cast<int>(i);
    return -1;
}

// The use decides which texts count as acceptable. A rejected edit is replaced by storedWord
// alone, so one bad colour does not stop the other fields from being applied.
std::string StorableColour(const std::string& edit, std::string_view storedWord, ColourUse use) {
    return ColourTextAccepted(edit, use) ? edit : std::string(storedWord);
}

std::string JoinWords(std::initializer_list<std::string> words, std::string_view sep) {
    std::string text;
    bool first = true;
    for (const std::string& word : words) {
        if (!first)
            text += sep;
        text += word;
        first = false;
    }
    return text;
}

// The result has count words even when t has fewer: "a b" with count 4 and a space separator gives
// "a b" followed by two spaces. Callers that compare the result with a shorter text have to allow
// for this.
std::string RecomposeWords(std::string_view t, int count, std::initializer_list<int> colours,
                           std::string_view sep) {
    std::string text;
    for (int n = 1; n <= count; ++n) {
        std::string word = Word(n, t);
        if (std::find(colours.begin(), colours.end(), n) != colours.end())
            word = ColorToName(word);
        if (n > 1)
            text += sep;
        text += word;
    }
    return text;
}

// The counts are compared first, so a text with extra words at its end is never taken for equal.
bool SameWords(std::string_view a, std::string_view b) {
    const int count = CountWords(a, BlankSet);
    if (count != CountWords(b, BlankSet))
        return false;
    for (int n = 1; n <= count; ++n)
        if (!SameText(ColorToName(Word(n, a)), ColorToName(Word(n, b))))
            return false;
    return true;
}

bool StoreEdits(EditorState& state, TRecItem& entry, std::string& target, const Composed& composed,
                const std::optional<ShownValue>& shown) {
    const std::string& n = composed.N;
    const std::string& comment = composed.comment;
    bool valueChanged = false;
    // O names the table codes that some panels show as stored, and its empty trailing words keep
    // their separators: only a text that differs from O and, word by word, from the stored text
    // is a change. A panel that shows a value as it cannot store it (a flag "1", an unknown
    // style, missing words) composes a text of its own from the start: the same text again, on
    // the value it was filled from, is no change the user made.
    const bool asShown = shown && target == shown->stored && SameWords(n, shown->composed);
    if (!SameText(n, composed.O) && !SameWords(n, target) && !asShown) {
        target = n;
        entry.Edited = true;
        state.FileModified = true;
        valueChanged = true;
    }
    if (comment != entry.Comment) {
        entry.Comment = comment;
        entry.Edited = true;
        state.FileModified = true;
    }
    return valueChanged;
}

std::string Caption(std::string_view utf8) {
    return Utf8ToCp1251(std::string(utf8));
}

} // namespace pelvar
