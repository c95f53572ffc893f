#include "cli/check_report.h"

#include "cli/json_output.h"
#include "cli/standard_output.h"

#include <charconv>

namespace pelvar::cli {

namespace {

const char* SeverityName(Severity severity) {
    return severity == Severity::Error ? "error" : "warning";
}

void AppendNumber(std::string& text, int number) {
    char digits[16];
    const auto end = std::to_chars(std::begin(digits), std::end(digits), number).ptr;
    text.append(digits, end);
}

// Starts the member of a JSON object at that indent: its name and the separator.
void AppendMember(std::string& json, size_t indent, std::string_view name) {
    json.append(indent, ' ');
    json += '"';
    json += name;
    json += "\": ";
}

} // namespace

FindingText::FindingText(const std::string& file) : start_(PrintableName(file) + ':') {}

void FindingText::Append(std::string& text, const Finding& finding) const {
    text += start_;
    if (finding.line > 0)
        AppendNumber(text, finding.line);
    else
        AppendPrintable(text, finding.key);
    text += ": ";
    text += SeverityName(finding.severity);
    text += ": ";
    AppendPrintable(text, finding.message);
    text += '\n';
}

void AppendFindingJson(std::string& json, const Finding& finding, size_t depth) {
    const size_t indent = 2 * depth + 2;
    json += "{\n";
    AppendMember(json, indent, "line");
    if (finding.line > 0)
        AppendNumber(json, finding.line);
    else
        json += "null";
    json += ",\n";
    AppendMember(json, indent, "key");
    AppendJsonString(json, finding.key);
    json += ",\n";
    AppendMember(json, indent, "severity");
    AppendJsonString(json, SeverityName(finding.severity));
    json += ",\n";
    AppendMember(json, indent, "message");
    AppendJsonString(json, finding.message);
    json += '\n';
    json.append(2 * depth, ' ');
    json += '}';
}

} // namespace pelvar::cli
