#include "cli/json_output.h"

#include <string>
#include <string_view>

namespace pelvar::cli {

void WriteNestedJson(std::ostream& out, const nlohmann::ordered_json& value, size_t depth) {
    const std::string text = value.dump(2);
    const std::string indent(2 * depth, ' ');
    // A JSON text holds line breaks only between its values.
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        out.write(text.data() + start, static_cast<std::streamsize>(end + 1 - start)) << indent;
    out << std::string_view(text).substr(start);
}

void WriteJsonArray(std::ostream& out, size_t count,
                    const std::function<nlohmann::ordered_json(size_t)>& value, size_t depth) {
    if (count == 0) {
        out << "[]";
        return;
    }
    const std::string indent(2 * depth, ' ');
    out << "[\n";
    for (size_t i = 0; i < count; ++i) {
        out << indent << "  ";
        WriteNestedJson(out, value(i), depth + 1);
        out << (i + 1 < count ? ",\n" : "\n");
    }
    out << indent << "]";
}

} // namespace pelvar::cli
