#pragma once

#include "core/model/editor_state.h"

#include <nlohmann/json.hpp>

namespace pelvar::cli {

// The loaded model as the dump command prints it; texts converted to UTF-8.
nlohmann::ordered_json ModelToJson(const EditorState& state);

} // namespace pelvar::cli
