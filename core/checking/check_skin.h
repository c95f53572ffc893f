#pragma once

#include "core/checking/checked_skin.h"
#include "core/checking/traced_lines.h"
#include "core/model/editor_state.h"

namespace pelvar {

// What would go wrong with the skin file loaded into state, read from its file once more to
// tell the lines: value words that fit no place, lines that reading drops or no entry takes
// (with all, also the parameters the tree offers that the file lacks), and what would stop the
// conversion to 1.3 or a redraw of the preview; the skin's ForEachFinding reads them out.
CheckedSkin CheckSkin(const EditorState& state, bool all);

// The same with the origins noted as the file was read (OpenSkinFile), reading no file again.
CheckedSkin CheckSkin(const EditorState& state, LineOrigins origins, bool all);

// The same with the lines traced earlier, reading no file: for a model edited since.
CheckedSkin CheckSkin(const EditorState& state, const TracedLines& lines, bool all);

} // namespace pelvar
