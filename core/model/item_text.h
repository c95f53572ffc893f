#pragma once

#include "core/model/item.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace pelvar {

// The first value text of an item (Part(1)); empty when it has none.
std::string ValueText(const Item& item);

// Makes text the item's first value text, giving the item parts when it has none.
void SetValueText(Item& item, const std::string& text);

// The item has a value text to write.
bool HasValueText(const Item& item);

// Which value texts of an item are written: all of them (a save in the file's own version), or
// the first only (a save as an earlier version, which has one definition a polyline).
enum class ValueTexts { All, FirstOnly };

// The file lines of an item as a saved file holds them, each ended by CR LF: one line per value
// text written, the key, one space, the end code and one space for an object, the value text. An
// item without a value text gives none.
void AppendItemLines(std::string& text, const Item& item, ValueTexts texts);
// The bytes AppendItemLines adds for the item, so a whole file's text is sized before it is made.
size_t ItemLinesSize(const Item& item, ValueTexts texts);

// Position of the first item in [from, end) whose key is key, letter case ignored; -1 for none.
int FindKey(const ItemList& lines, std::string_view key, size_t from, size_t end);

// For each name, the position of the first item in [from, end) whose key is that name, letter case
// ignored; -1 for a name no item has. One pass over the items for all the names.
std::vector<int> FindKeys(const ItemList& lines, const std::vector<std::string_view>& names,
                          size_t from, size_t end);

// Removes the first item after item 0 whose key is key, letter case ignored.
void RemoveFirstKey(ItemList& lines, std::string_view key);

// The words joined with the separator, empty words included.
std::string JoinWords(const std::vector<std::string>& words, std::string_view separator);

} // namespace pelvar
