#include "core/model/item_text.h"

#include "core/model/text.h"

#include <algorithm>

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

void AppendItemLines(std::string& text, const Item& item, bool allValueTexts) {
    if (!HasValueText(item))
        return;
    const std::vector<std::string>& parts = *item.parts;
    const size_t last = allValueTexts ? parts.size() - 1 : 1;
    const std::string head = parts[0] == "-1" ? item.key + " " : item.key + " " + parts[0] + " ";
    for (size_t g = 1; g <= last; ++g)
        text.append(head).append(parts[g]).append("\r\n");
}

int FindKey(const ItemList& lines, std::string_view key, size_t from, size_t end) {
    for (size_t i = from; i < std::min(end, lines.size()); ++i)
        if (SameText(lines[i].key, key))
            return static_cast<int>(i);
    return -1;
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
