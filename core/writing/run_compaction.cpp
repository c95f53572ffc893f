// Compacting the section lists of the copy that is written: joined code runs and dropped scale
// lines.
#include "core/model/text.h"
#include "core/model/value_grammar.h"
#include "core/model/words.h"
#include "core/writing/skin_writer.h"

#include <charconv>
#include <cstdint>
#include <vector>

namespace pelvar {
namespace {

size_t PartCount(const Item& item) {
    return item.parts ? item.parts->size() : 0;
}

bool IsHeader(const Item& item) {
    return !item.parts || item.parts->empty() || item.parts->front() == "-1";
}

// A definition as runs compare it: before its comment, without trailing spaces, letter case
// ignored.
std::string RunKey(const std::string& text) {
    return UpperCase(TrimRightSpaces(text.substr(0, text.find('#'))));
}

bool SameDefinitions(const Item& a, const Item& b) {
    if (PartCount(a) != PartCount(b))
        return false;
    for (size_t g = 1; g < PartCount(a); ++g)
        if (RunKey((*a.parts)[g]) != RunKey((*b.parts)[g]))
            return false;
    return true;
}

// A definition without its scale mark; a definition that ends in a flag has none.
std::string WithoutScaleMark(const std::string& text) {
    const std::string value = ValuePart(text);
    const int words = CountWords(value, BlankSet);
    int start = 0;
    const std::string last = GetWordAndPos(words, value, BlankSet, start);
    const std::string upper = UpperCase(last);
    if (upper == "TRUE" || upper == "FALSE")
        return TrimRightSpaces(value) + " none";
    return start == 0 ? value : TrimRightSpaces(value.substr(0, static_cast<size_t>(start) - 1));
}

void DropRedundantLinesOf(Item& item) {
    std::vector<std::string>& parts = *item.parts;
    std::vector<bool> redundant(parts.size(), false);
    for (size_t g = 1; g + 1 < parts.size(); ++g)
        redundant[g] = SameText(WithoutScaleMark(parts[g]), WithoutScaleMark(parts[g + 1]));
    std::vector<std::string> kept;
    for (size_t g = 0; g < parts.size(); ++g)
        if (!redundant[g])
            kept.push_back(parts[g]);
    parts = std::move(kept);
}

// Lower-case hexadecimal without leading zeros, as end codes are written.
std::string LowerHex(int64_t code) {
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, static_cast<uint32_t>(code), 16);
    return std::string(digits, end.ptr);
}

} // namespace

void MergeCodeRuns(ItemList& list) {
    if (list.empty())
        return;
    size_t b = 0;
    int64_t a = HexTextToInt(list[0].key);
    for (size_t c = 1; c < list.size(); ++c) {
        const int64_t d = HexTextToInt(list[c].key);
        if (IsHeader(list[b])) {
            b = c;
            a = d;
        } else if (d - a == 1 && SameDefinitions(list[b], list[c])) {
            ++a;
            list[b].parts->front() = LowerHex(a);
            list[c].parts.reset();
            list[c].key.clear();
        } else {
            b = c;
            a = d;
        }
    }
    std::erase_if(list, [](const Item& item) { return item.key.empty(); });
}

void DropRedundantScaleLines(ItemList& list) {
    for (size_t i = 1; i < list.size(); ++i)
        if (PartCount(list[i]) > 2)
            DropRedundantLinesOf(list[i]);
}

} // namespace pelvar
