#pragma once

#include "core/model/editor_state.h"
#include "core/reading/raw_lines.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pelvar {

// A line that reading drops because a later line of equal key takes its place; for a code range,
// the run of its codes that one later line takes; for a line repeated on the lines right after
// it, the run of those lines.
struct ReplacedLine {
    int line = 0;     // number of the dropped line in the file, from 1
    int keptLine = 0; // number of the line kept in its place
    // A view of the texts the origins keep (LineOrigins::text): the dropped line, normalised
    // but for its blanks, which are left as the file has them (cp1251): most lines of a large
    // file may be dropped, and collapsing theirs would cost more than the rest of their trace. Of
    // a run of codes, its first code's, the last code following it there.
    std::string_view text;
    int lastLine = 0; // of a run of equal lines, the number of the last; 0 for a single line
    // Of a run of codes, the size of the last one; 0 for a single line. Not a view of its own:
    // a large file may drop most of its lines, and each would be a third larger.
    uint32_t lastCodeSize = 0;
    std::string_view LastCode() const { return {text.data() + text.size(), lastCodeSize}; }
    bool operator==(const ReplacedLine&) const = default;
};

// Where the items of a read skin file come from, for tools that point at lines of the file.
struct LineOrigins {
    // For item i of SkinLines as reading leaves it: the file line of each of its value texts
    // (Part(1), Part(2), ...), in order.
    std::vector<std::vector<int>> itemLines;
    // In the order of the dropped lines in the file; the codes of a range that one line replaces
    // are one entry, however many there are, and so are equal lines one after the other that one
    // line replaces.
    // A deque: a large file may drop most of its lines, and the growth steps of a vector would
    // hold them twice.
    std::deque<ReplacedLine> replaced;
    // The texts that the replaced lines show: copied from the file in a few large blocks
    // (copies); or, when they are most of the file (a large file may drop most of its lines),
    // left in the file's own text, which is kept (text), and only those that lie elsewhere
    // copied, so that the file's bytes are not held twice.
    std::shared_ptr<const RawLines> text;
    std::shared_ptr<const RawLines> copies;
};

// Reads text as the skin file of state's version and file name (the steps of the skin reader up
// to the split into items, the header indexes of state following), noting where every line
// goes; split, when given, makes the items of the lines once they are ordered, before the
// origins take what they keep of the file's text. Throws PelvarError as reading does.
LineOrigins ReadNotingOrigins(EditorState& state, std::string text,
                              const std::function<void(const RawLines&)>& split);

// Reads text once more as the skin file that was read into state (its version and file name),
// noting where every line goes. Throws PelvarError as reading does.
LineOrigins TraceLineOrigins(const EditorState& state, std::string text);

// The same for the file named by state.OpenFileName, read once more. A file that cannot be read
// ends the command (PelvarError).
LineOrigins TraceOpenedFile(const EditorState& state);

} // namespace pelvar
