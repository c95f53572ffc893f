#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <functional>
#include <ostream>
#include <string>

namespace pelvar::cli {

// Prints the value as dump(2) prints it at that depth of nesting: each line after the first
// indented by two more spaces a level.
void WriteNestedJson(std::ostream& out, const nlohmann::ordered_json& value, size_t depth);

// Prints an array of count values as dump(2) prints it at that depth, each value made only when
// it is printed: a list of one value a line of a large file, made whole, would take many times the
// memory of the file.
void WriteJsonArray(std::ostream& out, size_t count,
                    const std::function<nlohmann::ordered_json(size_t)>& value, size_t depth);

// The same for values that come one after the other, their count not known before the last.
class JsonArrayWriter {
public:
    JsonArrayWriter(std::ostream& out, size_t depth) : out_(out), depth_(depth) {}
    void Add(const nlohmann::ordered_json& value);
    // Prints the end of the array.
    void Close();

private:
    std::ostream& out_;
    size_t depth_;
    bool empty_ = true;
};

} // namespace pelvar::cli
