#pragma once

#include "cli/arguments.h"
#include "core/model/editor_state.h"

namespace pelvar::cli {

// Draws the page args asks for at its scale, with the standard brush patterns or those of
// args.brushes, as the preview window would show it for the loaded state, and writes it as a PNG
// file to args.output. A strip that is missing or no brush strip, or a page whose words do not
// read, ends the command (PelvarError) without writing the file; a word is told with the file,
// its line and its object ("FILE:20: Линия "2" (...): ..."). With args.allScales it writes the
// sheet of the map page at every scale instead, for a 1.4 file only (any other version ends the
// command with a message).
void RenderPreview(EditorState& state, const Arguments& args);

} // namespace pelvar::cli
