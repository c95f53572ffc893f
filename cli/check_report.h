#pragma once

#include "core/checking/checked_skin.h"

#include <cstddef>
#include <string>

namespace pelvar::cli {

// The lines of the findings of one file, as compilers write them: "FILE:LINE: error: message",
// the entry's key in place of the line number when no line can be told; control characters
// written out.
class FindingText {
public:
    explicit FindingText(const std::string& file);
    // Appends the line of one finding.
    void Append(std::string& text, const Finding& finding) const;

private:
    std::string start_; // "FILE:", made once for all the file's findings
    // From the line to the message, either severity between, made once too.
    std::string error_;
    std::string warning_;
};

// The findings as {"line": 12 or null, "key": ..., "severity": "error" or "warning",
// "message": ...}, as dump(2) prints them at that depth of nesting.
class FindingJson {
public:
    explicit FindingJson(size_t depth);
    // Appends one finding.
    void Append(std::string& json, const Finding& finding) const;

private:
    // The text between the values, made once for all the findings: up to the line, from there to
    // the key, from the key to the message with either severity between, and the end; each with
    // the quotes of the strings beside it.
    std::string start_;
    std::string key_;
    std::string error_;
    std::string warning_;
    std::string end_;
};

} // namespace pelvar::cli
