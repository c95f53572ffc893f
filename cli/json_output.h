#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>

namespace pelvar::cli {

// Appends the UTF-8 text as a JSON string, as dump() writes it: quotes, backslashes and control
// characters escaped, everything else as it is.
void AppendJsonString(std::string& json, std::string_view utf8);
// The same without the quotes around it: for a writer that appends them with the text beside.
void AppendJsonStringContent(std::string& json, std::string_view utf8);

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
    // The text to append the next value to, printed as dump(2) prints it at depth + 1: for many
    // small values, which gathered in blocks cost less than made as JSON values and written one
    // by one.
    std::string& Next();
    // Prints the end of the array.
    void Close();

private:
    std::ostream& out_;
    size_t depth_;
    bool empty_ = true;
    std::string pending_;   // what Next gave, not yet written
    std::string separator_; // before each value but the first, made once
    void StartValue(std::string& text);
    void WritePending();
};

} // namespace pelvar::cli
