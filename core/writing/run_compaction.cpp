#include "core/writing/run_compaction.h"

#include "core/model/text.h"
#include "core/model/value_grammar.h"
#include "core/model/word_kinds.h"
#include "core/model/words.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

namespace pelvar {
namespace {

bool IsHeader(const Item& item) {
    return !item.HasParts() || item.Part(0) == "-1";
}

// A definition as runs compare it: before its comment, without trailing spaces, letter case
// ignored.
std::string_view RunKey(std::string_view text) {
    const std::string_view value = text.substr(0, text.find('#'));
    return value.substr(0, value.find_last_not_of(' ') + 1);
}

bool SameDefinitions(const Item& a, const Item& b) {
    if (a.PartCount() != b.PartCount())
        return false;
    for (size_t g = 1; g < a.PartCount(); ++g)
        if (!SameText(RunKey(a.Part(g)), RunKey(b.Part(g))))
            return false;
    return true;
}

// A definition without its scale mark: its value before any comment, without the spaces around
// it and without its last word; one that ends in a flag has no mark and reads with " none" added.
struct Unmarked {
    std::string_view value;
    bool none = false;
};

Unmarked WithoutScaleMark(std::string_view text) {
    std::string_view value = text.substr(0, text.find('#'));
    value = value.substr(std::min(value.find_first_not_of(' '), value.size()));
    value = value.substr(0, value.find_last_not_of(' ') + 1);
    const std::string_view last = LastWordView(value, BlankSet);
    if (last.empty())
        return {value};
    if (IsWrittenFlag(last))
        return {value, true};
    value = value.substr(0, static_cast<size_t>(last.data() - value.data()));
    return {value.substr(0, value.find_last_not_of(' ') + 1)};
}

// Letter case aside, whether the two read the same, " none" included.
bool SameUnmarked(const Unmarked& a, const Unmarked& b) {
    if (a.none == b.none)
        return SameText(a.value, b.value);
    const Unmarked& plain = a.none ? b : a;
    const Unmarked& marked = a.none ? a : b;
    constexpr std::string_view kNone = " none";
    return plain.value.size() == marked.value.size() + kNone.size() &&
           SameText(plain.value.substr(0, marked.value.size()), marked.value) &&
           SameText(plain.value.substr(marked.value.size()), kNone);
}

// A line's comment is its own: a line that has one is kept, redundant or not.
bool HasComment(std::string_view text) {
    return !TrimSpaces(CommentPart(text)).empty();
}

// Whether a definition line, read without its scale mark as line, is left out before the next.
bool IsRedundant(const Unmarked& line, const Unmarked& next, std::string_view text) {
    return SameUnmarked(line, next) && !HasComment(text);
}

void DropRedundantLinesOf(Item& item, std::vector<DroppedScaleLine>& dropped) {
    const size_t count = item.PartCount();
    std::vector<bool> redundant(count, false);
    bool any = false;
    Unmarked current = WithoutScaleMark(item.Part(1));
    for (size_t g = 1; g + 1 < count; ++g) {
        const Unmarked next = WithoutScaleMark(item.Part(g + 1));
        redundant[g] = IsRedundant(current, next, item.Part(g));
        any = any || redundant[g];
        current = next;
    }
    if (!any)
        return;
    std::vector<std::string_view> kept;
    kept.reserve(count);
    const size_t first = dropped.size();
    for (size_t g = 0; g < count; ++g) {
        if (!redundant[g]) {
            kept.push_back(item.Part(g));
            // The dropped lines just before this one read as it does.
            for (size_t d = first; d < dropped.size(); ++d)
                if (dropped[d].next.empty())
                    dropped[d].next = item.Part(g);
        } else {
            dropped.push_back({std::string(item.Key()), std::string(item.Part(g)), {}});
        }
    }
    // A new item: the working list's keeps every line.
    item = Item(item.Key(), kept);
}

} // namespace

void MergeCodeRuns(ItemList& list, size_t section) {
    if (list.size() <= section)
        return;
    size_t b = section;
    bool ownParts = false; // item b's parts are its own, not the working list's
    int64_t a = HexTextToInt(list[section].Key());
    for (size_t c = section + 1; c < list.size(); ++c) {
        const int64_t d = HexTextToInt(list[c].Key());
        if (IsHeader(list[b])) {
            b = c;
            a = d;
            ownParts = false;
        } else if (d - a == 1 && SameDefinitions(list[b], list[c])) {
            ++a;
            if (!ownParts)
                list[b] = list[b].Copy();
            ownParts = true;
            list[b].SetPart(0, LowerHex(static_cast<uint32_t>(a)));
            list[c] = Item();
        } else {
            b = c;
            a = d;
            ownParts = false;
        }
    }
    const auto joined = [](const Item& item) { return item.Key().empty(); };
    list.erase(
        std::remove_if(list.begin() + static_cast<std::ptrdiff_t>(section), list.end(), joined),
        list.end());
}

bool IsRedundantScaleLine(std::string_view text, std::string_view next) {
    return IsRedundant(WithoutScaleMark(text), WithoutScaleMark(next), std::string(text));
}

std::vector<DroppedScaleLine> DropRedundantScaleLines(ItemList& list, size_t section) {
    std::vector<DroppedScaleLine> dropped;
    for (size_t i = section + 1; i < list.size(); ++i)
        if (list[i].PartCount() > 2)
            DropRedundantLinesOf(list[i], dropped);
    return dropped;
}

} // namespace pelvar
