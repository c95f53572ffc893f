#include "cli/json_output.h"

#include <string>

namespace pelvar::cli {

void WriteNestedJson(std::ostream& out, const nlohmann::ordered_json& value, size_t depth) {
    // Straight to the stream, as dump(2) would make it as a text: a value that holds a long word
    // of the file (a NUL is six characters in JSON) would take several times its memory as one.
    nlohmann::detail::serializer<nlohmann::ordered_json> serializer(
        nlohmann::detail::output_adapter<char>(out), ' ');
    serializer.dump(value, true, false, 2, static_cast<unsigned>(2 * depth));
}

void WriteJsonArray(std::ostream& out, size_t count,
                    const std::function<nlohmann::ordered_json(size_t)>& value, size_t depth) {
    JsonArrayWriter array(out, depth);
    for (size_t i = 0; i < count; ++i)
        array.Add(value(i));
    array.Close();
}

void JsonArrayWriter::Add(const nlohmann::ordered_json& value) {
    out_ << (empty_ ? "[\n" : ",\n") << std::string(2 * depth_ + 2, ' ');
    WriteNestedJson(out_, value, depth_ + 1);
    empty_ = false;
}

void JsonArrayWriter::Close() {
    if (empty_)
        out_ << "[]";
    else
        out_ << "\n" << std::string(2 * depth_, ' ') << "]";
}

} // namespace pelvar::cli
