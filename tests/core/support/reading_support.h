// Helpers for the tests of skin file reading: raw line lists and the items they read into.
#pragma once

#include "core/model/editor_state.h"

#include <ostream>
#include <string>
#include <vector>

namespace pelvar::testing {

// Raw lines as the reading steps hold them: the whole line as key, no parts.
inline ItemList RawLines(const std::vector<std::string>& lines) {
    ItemList list;
    for (const std::string& line : lines)
        list.push_back({line, nullptr});
    return list;
}

inline std::vector<std::string> Keys(const ItemList& list) {
    std::vector<std::string> keys;
    for (const Item& item : list)
        keys.push_back(item.key);
    return keys;
}

// An item as the reading leaves it: its name and its parts.
struct ItemSpec {
    std::string key;
    std::vector<std::string> parts;
    bool operator==(const ItemSpec&) const = default;
};

inline std::vector<ItemSpec> Specs(const ItemList& list) {
    std::vector<ItemSpec> specs;
    for (const Item& item : list)
        specs.push_back({item.key, item.parts ? *item.parts : std::vector<std::string>{}});
    return specs;
}

inline std::ostream& operator<<(std::ostream& out, const ItemSpec& item) {
    out << '{' << item.key;
    for (const std::string& part : item.parts)
        out << " | " << part;
    return out << '}';
}

} // namespace pelvar::testing
