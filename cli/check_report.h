#pragma once

#include "core/checking/checked_skin.h"

#include <cstddef>
#include <string>

namespace pelvar::cli {

// Appends the line of one finding, as compilers write them: "FILE:LINE: error: message", the
// entry's key in place of the line number when no line can be told; control characters written
// out.
void AppendFindingText(std::string& text, const std::string& file, const Finding& finding);

// Appends {"line": 12 or null, "key": ..., "severity": "error" or "warning", "message": ...} as
// dump(2) prints it at that depth of nesting.
void AppendFindingJson(std::string& json, const Finding& finding, size_t depth);

} // namespace pelvar::cli
