#include "cli/check_report.h"

#include "cli/standard_output.h"

namespace pelvar::cli {

namespace {

const char* SeverityName(Severity severity) {
    return severity == Severity::Error ? "error" : "warning";
}

} // namespace

std::string FindingsText(const std::string& file, std::span<const Finding> findings) {
    std::string text;
    for (const Finding& finding : findings)
        text += PrintableText(file + ":" +
                              (finding.line > 0 ? std::to_string(finding.line) : finding.key) +
                              ": " + SeverityName(finding.severity) + ": " + finding.message) +
                "\n";
    return text;
}

nlohmann::ordered_json FindingJson(const Finding& finding) {
    return {{"line", finding.line > 0 ? nlohmann::ordered_json(finding.line) : nullptr},
            {"key", finding.key},
            {"severity", SeverityName(finding.severity)},
            {"message", finding.message}};
}

} // namespace pelvar::cli
