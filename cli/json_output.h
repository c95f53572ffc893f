#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <functional>
#include <ostream>

namespace pelvar::cli {

// Prints the value as dump(2) prints it at that depth of nesting: each line after the first
// indented by two more spaces a level.
void WriteNestedJson(std::ostream& out, const nlohmann::ordered_json& value, size_t depth);

// Prints an array of count values as dump(2) prints it at that depth, each value made only when
// it is printed: a list of one value a line of a large file, made whole, would take many times the
// memory of the file.
void WriteJsonArray(std::ostream& out, size_t count,
                    const std::function<nlohmann::ordered_json(size_t)>& value, size_t depth);

} // namespace pelvar::cli
