// Helpers for the tests of skin file reading: line and item listings.
#pragma once

#include "core/model/editor_state.h"
#include "core/reading/raw_lines.h"

#include <ostream>
#include <string>
#include <vector>

namespace pelvar::testing {

inline std::vector<std::string> Keys(const ItemList& list) {
    std::vector<std::string> keys;
    for (const Item& item : list)
        keys.emplace_back(item.Key());
    return keys;
}

// Raw lines as a file of these lines (none holds a line break) would give them.
inline RawLines LinesOf(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text.append(line).append("\n");
    return RawLines(std::move(text));
}

inline std::vector<std::string> Keys(const RawLines& lines) {
    return {lines.Lines().begin(), lines.Lines().end()};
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
        specs.push_back({std::string(item.Key()), item.Parts()});
    return specs;
}

inline std::ostream& operator<<(std::ostream& out, const ItemSpec& item) {
    out << '{' << item.key;
    for (const std::string& part : item.parts)
        out << " | " << part;
    return out << '}';
}

} // namespace pelvar::testing
