#pragma once

#include "core/model/editor_state.h"
#include "core/reading/line_origins.h"

#include <memory>
#include <string>
#include <vector>

namespace pelvar {

// Where the items of a model came from in its file, traced once and kept while the model is
// edited, so that a check of the edited model reads no file. The traced items are known as
// themselves, not by their texts: an item the model gains later (an object or parameter inserted)
// has no line, and every other item keeps its own whatever moved it.
class TracedLines {
public:
    // No lines at all.
    TracedLines() = default;
    // The origins of state's items as they stand now.
    TracedLines(const EditorState& state, LineOrigins origins);

    // Traces the skin file at path (UTF-8), which state was read from or saved to. No lines when
    // the file cannot be read or no longer holds state's items (another program changed it).
    static TracedLines OfFile(const EditorState& state, const std::string& path);

    const std::shared_ptr<const LineOrigins>& Origins() const { return origins_; }

    // For each item of state.SkinLines, the traced item it is, -1 for one the trace did not see;
    // empty when every item is still the traced item of its index.
    std::vector<int> ItemsOf(const EditorState& state) const;

private:
    std::shared_ptr<const LineOrigins> origins_ = std::make_shared<const LineOrigins>();
    // The traced items: held, so that no later item takes the place of one.
    std::vector<Item> items_;
};

} // namespace pelvar
