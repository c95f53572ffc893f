#pragma once

#include "core/checking/checked_skin.h"

#include <nlohmann/json.hpp>

#include <span>
#include <string>
#include <vector>

namespace pelvar::cli {

// One line per finding, as compilers write them: "FILE:LINE: error: message", the entry's key
// in place of the line number when no line can be told; control characters written out.
std::string FindingsText(const std::string& file, std::span<const Finding> findings);

// {"line": 12 or null, "key": ..., "severity": "error" or "warning", "message": ...}
nlohmann::ordered_json FindingJson(const Finding& finding);

} // namespace pelvar::cli
