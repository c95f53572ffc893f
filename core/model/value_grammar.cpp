#include "core/model/value_grammar.h"

#include "core/model/tables.h"
#include "core/model/text.h"
#include "core/model/words.h"

#include <array>

namespace pelvar {
namespace {

// Fills fields 1..N from the words given by wordOf(field) of text, a word number from 1 to N + 1;
// a word the text does not have is empty. The words are found in one pass.
template <int N, class WordOf> TDefinition<N> ParseFields(std::string_view text, WordOf wordOf) {
    std::array<std::string_view, N + 2> words{};
    size_t i = 0;
    for (size_t w = 1; w < words.size(); ++w)
        words[w] = NextWord(text, i, BlankSet);
    TDefinition<N> def;
    def.name = std::string(words[1]);
    for (int f = 1; f <= N; ++f)
        def.field[f] = std::string(words[static_cast<size_t>(wordOf(f))]);
    return def;
}

template <int N> TDefinition<N> ParseSequential(std::string_view text) {
    return ParseFields<N>(text, [](int f) { return f + 1; });
}

bool IsHexPair(std::string_view pair) {
    return ParseInteger("$" + std::string(pair)).has_value();
}

} // namespace

TDefPolygon12 ParsePolygon12(std::string_view text) {
    return ParseSequential<4>(text);
}

TDefPolyline12 ParsePolyline12(std::string_view text) {
    return ParseSequential<10>(text);
}

TDefPolyline13 ParsePolyline13(std::string_view text) {
    return ParseSequential<11>(text);
}

TDefPolyline11 ParsePolyline11(std::string_view text, bool twoVariant) {
    if (twoVariant)
        return ParseSequential<12>(text);
    // The single-variant form: each width serves both variants.
    static constexpr std::array<int, 13> kWord = {0, 2, 3, 3, 4, 5, 6, 6, 7, 8, 9, 10, 11};
    return ParseFields<12>(text, [](int f) { return kWord[f]; });
}

std::string ValuePart(std::string_view text) {
    const std::string_view value = text.substr(0, text.find('#'));
    return value.empty() ? std::string() : TrimSpaces(value);
}

std::string CommentPart(std::string_view text) {
    const size_t hash = text.find('#');
    return hash == std::string_view::npos ? std::string() : std::string(text.substr(hash + 1));
}

std::string ColorToName(std::string_view text) {
    const std::string upper = UpperCase(text);
    for (const TNNDefColorItem& row : ColorTable)
        if (UpperCase(row.HexCode) == upper)
            return std::string(row.EnglishName);
    return std::string(text);
}

std::string ColorToHex(std::string_view text) {
    const std::string upper = UpperCase(text);
    for (const TNNDefColorItem& row : ColorTable)
        if (UpperCase(row.EnglishName) == upper)
            return std::string(row.HexCode);
    return std::string(text);
}

bool IsValidColor(std::string_view text) {
    const std::string hex = ColorToHex(text);
    return hex.size() == 6 && IsHexPair(hex.substr(0, 2)) && IsHexPair(hex.substr(2, 2)) &&
           IsHexPair(hex.substr(4, 2));
}

int HexToFullColor(std::string_view hex) {
    auto pair = [hex](size_t at) {
        return at + 2 <= hex.size() ? HexTextToInt(hex.substr(at, 2)) : 0;
    };
    return ((pair(4) << 16) + (pair(2) << 8) + pair(0)) | 0x4000000;
}

std::string FullColorToHex(std::string_view text) {
    if (text.size() < 8)
        return std::string(text);
    return std::string(text.substr(6, 2)) + std::string(text.substr(4, 2)) +
           std::string(text.substr(2, 2));
}

std::string StyleToRussian(std::string_view word) {
    for (size_t i = 0; i < StyleWords.size(); ++i)
        if (SameText(StyleWords[i], word))
            return std::string(StyleNamesRu[i]);
    return std::string(StyleNamesRu[0]);
}

std::string StyleFromRussian(std::string_view name) {
    const std::string wanted = Utf8ToCp1251(std::string(name));
    for (size_t i = 0; i < StyleNamesRu.size(); ++i)
        if (SameText(Utf8ToCp1251(std::string(StyleNamesRu[i])), wanted))
            return std::string(StyleWords[i]);
    return std::string(StyleWords[0]);
}

} // namespace pelvar
