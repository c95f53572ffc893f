#include "core/model/item_text.h"

#include "core/model/text.h"

#include <algorithm>
#include <unordered_map>

namespace pelvar {

std::string ValueText(const Item& item) {
    return HasValueText(item) ? (*item.parts)[1] : std::string();
}

void SetValueText(Item& item, const std::string& text) {
    if (!item.parts)
        item.parts = MakeParts({"-1"});
    if (item.parts->size() < 2)
        item.parts->resize(2);
    (*item.parts)[1] = text;
}

bool HasValueText(const Item& item) {
    return item.parts && item.parts->size() > 1;
}

int FindKey(const ItemList& lines, std::string_view key, size_t from, size_t end) {
    for (size_t i = from; i < std::min(end, lines.size()); ++i)
        if (SameText(lines[i].key, key))
            return static_cast<int>(i);
    return -1;
}

std::vector<int> FindKeys(const ItemList& lines, const std::vector<std::string_view>& names,
                          size_t from, size_t end) {
    std::vector<int> found(names.size(), -1);
    std::unordered_map<std::string, std::vector<size_t>> wanted; // upper-cased name: its askers
    std::vector<bool> wantedSize;
    for (size_t n = 0; n < names.size(); ++n) {
        wanted[UpperCase(names[n])].push_back(n);
        wantedSize.resize(std::max(wantedSize.size(), names[n].size() + 1));
        wantedSize[names[n].size()] = true;
    }
    std::string upper;
    for (size_t i = from; i < std::min(end, lines.size()) && !wanted.empty(); ++i) {
        const std::string& key = lines[i].key;
        if (key.size() >= wantedSize.size() || !wantedSize[key.size()])
            continue;
        upper.assign(key);
        for (char& c : upper)
            c = UpperChar(c);
        const auto asked = wanted.find(upper);
        if (asked == wanted.end())
            continue;
        for (size_t n : asked->second)
            found[n] = static_cast<int>(i);
        wanted.erase(asked);
    }
    return found;
}

void RemoveFirstKey(ItemList& lines, std::string_view key) {
    const int i = FindKey(lines, key, 1, lines.size());
    if (i >= 0)
        lines.erase(lines.begin() + i);
}

std::string JoinWords(const std::vector<std::string>& words, const std::string& separator) {
    std::string text;
    for (size_t i = 0; i < words.size(); ++i)
        text += (i == 0 ? "" : separator) + words[i];
    return text;
}

} // namespace pelvar
