/*
 * Reads and sets an item's first value text, turns items into file lines and searches lists by key
 * without regard to letter case. Part 0 is the end code and value texts start at part 1
 * throughout. AppendItemLines and ItemLinesSize must agree on which lines and pieces are written,
 * so a change to one needs the same change in the other.
 */
#include "core/model/item_text.h"

#include "core/model/text.h"

#include <algorithm>
#include <array>
#include <unordered_map>

namespace pelvar {

std::string ValueText(const Item& item) {
    return HasValueText(item) ? std::string(item.Part(1)) : std::string();
}

void SetValueText(Item& item, const std::string& text) {
    // Later value texts stay when part 1 exists. Otherwise the list is made anew with the end code
    // the item has, or "-1" when it has no parts.
    if (item.PartCount() >= 2)
        item.SetPart(1, text);
    else
        item.SetParts({item.HasParts() ? std::string(item.Part(0)) : "-1", text});
}

bool HasValueText(const Item& item) {
    return item.PartCount() > 1;
}

namespace {

// The end code of a general line, which its file line does not show.
constexpr std::string_view kGeneralEndCode = "-1";

} // namespace

void AppendItemLines(std::string& text, const Item& item, ValueTexts texts) {
    if (!HasValueText(item))
        return;
    const size_t last = texts == ValueTexts::All ? item.PartCount() - 1 : 1;
    const std::string_view key = item.Key();
    const std::string_view endCode = item.Part(0);
    // Appended piece by piece: a head string per item would be one allocation per line written.
    for (size_t g = 1; g <= last; ++g) {
        // Key K with parts 5, a, b gives "K 5 a" and "K 5 b"; with -1 in place of 5 it gives "K a"
        // and "K b".
        text.append(key).append(" ");
        if (endCode != kGeneralEndCode)
            text.append(endCode).append(" ");
        text.append(item.Part(g)).append("\r\n");
    }
}

size_t ItemLinesSize(const Item& item, ValueTexts texts) {
    if (!HasValueText(item))
        return 0;
    const size_t last = texts == ValueTexts::All ? item.PartCount() - 1 : 1;
    const std::string_view endCode = item.Part(0);
    // A key of 4 bytes and end code "5" make a head of 4 + 1 + 1 + 1 = 7; a value text of 3 bytes
    // then takes 12 with its line end.
    const size_t head =
        item.Key().size() + 1 + (endCode == kGeneralEndCode ? 0 : endCode.size() + 1);
    size_t size = 0;
    for (size_t g = 1; g <= last; ++g)
        size += head + item.Part(g).size() + 2; // CR LF
    return size;
}

int FindKey(const ItemList& lines, std::string_view key, size_t from, size_t end) {
    // An end past the list is cut to its size, and a from at or past the end finds nothing.
    for (size_t i = from; i < std::min(end, lines.size()); ++i)
        if (SameText(lines[i].Key(), key))
            return static_cast<int>(i);
    return -1;
}

std::vector<int> FindKeys(const ItemList& lines, const std::vector<std::string_view>& names,
                          size_t from, size_t end) {
    std::vector<int> found(names.size(), -1);
    std::unordered_map<std::string, std::vector<size_t>> wanted; // upper-cased name: its askers
    // Most keys of a large file are no name asked for: their length or first letter tells.
    std::vector<bool> wantedSize;
    std::array<bool, 256> wantedFirst{};
    for (size_t n = 0; n < names.size(); ++n) {
        const std::string upper = UpperCase(names[n]);
        // A name asked for twice, or in two letter cases, shares one entry, and each asker gets
        // the position.
        wanted[upper].push_back(n);
        // Grows to the longest name plus one: names of 4 and 9 letters give 10 flags, so a key of
        // 10 or more is rejected by length alone.
        wantedSize.resize(std::max(wantedSize.size(), upper.size() + 1));
        wantedSize[upper.size()] = true;
        if (!upper.empty())
            wantedFirst[static_cast<unsigned char>(upper.front())] = true;
    }
    std::string upper;
    // Stops as soon as every name has been found.
    for (size_t i = from; i < std::min(end, lines.size()) && !wanted.empty(); ++i) {
        const std::string_view key = lines[i].Key();
        // A key that passes may still be no name; the map decides. An empty key has no first
        // letter and is judged by length alone.
        if (key.size() >= wantedSize.size() || !wantedSize[key.size()] ||
            (!key.empty() && !wantedFirst[static_cast<unsigned char>(UpperChar(key.front()))]))
            continue;
        upper.assign(key);
        for (char& c : upper)
            c = UpperChar(c);
        const auto asked = wanted.find(upper);
        if (asked == wanted.end())
            continue;
        for (size_t n : asked->second)
            found[n] = static_cast<int>(i);
        // Taken out once found, so a later item with the same key cannot replace the first
        // position.
        wanted.erase(asked);
    }
    return found;
}

void RemoveFirstKey(ItemList& lines, std::string_view key) {
    // The search starts at 1, so item 0 stays even when its key matches.
    const int i = FindKey(lines, key, 1, lines.size());
    if (i >= 0)
        lines.erase(lines.begin() + i);
}

std::string JoinWords(const std::vector<std::string>& words, std::string_view separator) {
    std::string text;
    for (size_t i = 0; i < words.size(); ++i) {
        // The separator goes before each word but the first: "a", "" and "b" with "," give "a,,b".
        if (i > 0)
            text += separator;
        text += words[i];
    }
    return text;
}

} // namespace pelvar
