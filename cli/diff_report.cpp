/*
 * Renders a list of differences either as text lines or as a JSON array, in the order given. Both
 * forms convert the model's code page 1251 texts to UTF-8, and both treat a missing side as
 * distinct from an empty one.
 */
#include "cli/diff_report.h"

#include "cli/json_output.h"
#include "cli/standard_output.h"
#include "core/model/scale_rows.h"
#include "core/model/text.h"

#include <nlohmann/json.hpp>

namespace pelvar::cli {

namespace {

// The line that names what differs (UTF-8).
std::string Heading(const Difference& difference) {
    const std::string key = Cp1251ToUtf8(difference.key);
    switch (difference.kind) {
    case Difference::Kind::Versions:
        // Both sides are read without a test, so a Versions difference must carry a and b.
        return "версии файлов: " + *difference.a + " и " + *difference.b +
               "; сравниваются параметры, которые есть в каталогах обеих версий";
    case Difference::Kind::Line:
        return "строка без параметра (" + key + ")";
    case Difference::Kind::Entry:
        break;
    }
    std::string heading = Cp1251ToUtf8(difference.caption) + " (" + key + ")";
    // Rows count from 1 and 0 means no row, so row 1 takes ScaleRowNames[0].
    if (difference.row > 0)
        heading += ", " + std::string(ScaleRowNames[static_cast<size_t>(difference.row - 1)]);
    return heading;
}

// An empty text stays "" in the JSON; only an absent one becomes null.
nlohmann::ordered_json OptionalText(const std::optional<std::string>& text) {
    return text ? nlohmann::ordered_json(Cp1251ToUtf8(*text)) : nullptr;
}

nlohmann::ordered_json DifferenceJson(const Difference& difference) {
    using Kind = Difference::Kind;
    const auto text = [](const std::string& cp1251) {
        return nlohmann::ordered_json(Cp1251ToUtf8(cp1251));
    };
    // A braced list of pairs that begin with a string becomes a JSON object, and ordered_json
    // prints the keys in this order.
    return {{"key", difference.kind == Kind::Versions ? nullptr : text(difference.key)},
            {"caption", difference.kind == Kind::Entry ? text(difference.caption) : nullptr},
            {"row", difference.row > 0 ? nlohmann::ordered_json(difference.row) : nullptr},
            {"a", OptionalText(difference.a)},
            {"b", OptionalText(difference.b)}};
}

} // namespace

void WriteDifferencesText(std::ostream& out, const std::vector<Difference>& differences) {
    for (const Difference& difference : differences) {
        out << PrintableText(Heading(difference)) << '\n';
        // The heading already names both versions, so no side lines follow.
        if (difference.kind == Difference::Kind::Versions)
            continue;
        if (difference.a)
            out << "  < " << PrintableText(Cp1251ToUtf8(*difference.a)) << '\n';
        if (difference.b)
            out << "  > " << PrintableText(Cp1251ToUtf8(*difference.b)) << '\n';
    }
}

void WriteDifferencesJson(std::ostream& out, const std::vector<Difference>& differences) {
    // Depth 0 makes this the outermost array; the line feed after it is not part of the JSON.
    WriteJsonArray(
        out, differences.size(), [&](size_t i) { return DifferenceJson(differences[i]); }, 0);
    out << '\n';
}

} // namespace pelvar::cli
