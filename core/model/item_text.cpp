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
