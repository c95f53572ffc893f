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
};

// Appends {"line": 12 or null, "key": ..., "severity": "error" or "warning", "message": ...} as
// dump(2) prints it at that depth of nesting.
void AppendFindingJson(std::string& json, const Finding& finding, size_t depth);

} // namespace pelvar::cli
