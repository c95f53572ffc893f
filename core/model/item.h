#pragma once

#include <memory>
#include <string>
#include <vector>

namespace pelvar {

// The parts of an item: [0] the end code or "-1", [1..] the rest of each line of the item.
using LineParts = std::shared_ptr<std::vector<std::string>>;

// One element of SkinLines, a section list or OutputLines: a key (the first word of a file line)
// with its parts. SkinLines and the section lists share an item's parts. While a file is being
// read, items are raw lines: key is the whole line and parts is null.
struct Item {
    std::string key;
    LineParts parts;
};

using ItemList = std::vector<Item>;

inline LineParts MakeParts(std::vector<std::string> parts) {
    return std::make_shared<std::vector<std::string>>(std::move(parts));
}

// A copy whose parts belong to the copy alone.
ItemList DeepCopy(const ItemList& list);

} // namespace pelvar
