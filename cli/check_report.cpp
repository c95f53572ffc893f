/*
 * Writes findings, as text lines or as JSON objects, onto the end of a string the caller owns. The
 * constructors build the text that stays the same from one finding to the next, so that each
 * Append only joins those pieces with the line, key and message. A line number that is not above 0
 * means that no line is known.
 */
#include "cli/check_report.h"

#include "cli/json_output.h"
#include "cli/standard_output.h"

#include <charconv>
#include <iterator>
#include <string>
#include <string_view>

namespace pelvar::cli {

namespace {

const char* SeverityName(Severity severity) {
    return severity == Severity::Error ? "error" : "warning";
}

// Sixteen characters hold any 32-bit int with its sign, so the error code of to_chars needs no
// test.
void AppendNumber(std::string& text, int number) {
    char digits[16];
    const auto end = std::to_chars(std::begin(digits), std::end(digits), number).ptr;
    text.append(digits, end);
}

// The member of a JSON object at that indent up to its value, after the separator before it.
std::string Member(std::string_view before, size_t indent, std::string_view name) {
    // The name goes in unescaped, so it must need no escaping. With ",\n", 4 and "key" the result
    // is a comma, a new line, four spaces and "key": with a space after it.
    std::string text(before);
    text.append(indent, ' ');
    text += '"';
    text += name;
    text += "\": ";
    return text;
}

} // namespace

FindingText::FindingText(const std::string& file)
    : start_(PrintableName(file) + ':'),
      error_(std::string(": ") + SeverityName(Severity::Error) + ": "),
      warning_(std::string(": ") + SeverityName(Severity::Warning) + ": ") {}

void FindingText::Append(std::string& text, const Finding& finding) const {
    text += start_;
    if (finding.line > 0)
        AppendNumber(text, finding.line);
    else
        AppendPrintable(text, finding.key);
    text += finding.severity == Severity::Error ? error_ : warning_;
    AppendPrintable(text, finding.message);
    text += '\n';
}

// At depth 1 the members are indented by 4 spaces and the closing brace by 2. The opening brace
// gets no indent here, so it has to be in the string already.
FindingJson::FindingJson(size_t depth)
    : start_(Member("{\n", 2 * depth + 2, "line")),
      key_(Member(",\n", 2 * depth + 2, "key") + '"') {
    for (const Severity severity : {Severity::Error, Severity::Warning}) {
        std::string& text = severity == Severity::Error ? error_ : warning_;
        // The first quote closes the key's string, and the one added after "message" opens the
        // message's, which end_ closes.
        text = '"' + Member(",\n", 2 * depth + 2, "severity");
        AppendJsonString(text, SeverityName(severity));
        text += Member(",\n", 2 * depth + 2, "message") + '"';
    }
    end_ = "\"\n" + std::string(2 * depth, ' ') + "}";
}

void FindingJson::Append(std::string& json, const Finding& finding) const {
    json += start_;
    if (finding.line > 0)
        AppendNumber(json, finding.line);
    else
        json += "null";
    // The quotes of the strings come with the fixed text beside them.
    json += key_;
    AppendJsonStringContent(json, finding.key);
    json += finding.severity == Severity::Error ? error_ : warning_;
    AppendJsonStringContent(json, finding.message);
    json += end_;
}

} // namespace pelvar::cli
