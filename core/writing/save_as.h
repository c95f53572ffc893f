#pragma once

#include "core/model/editor_state.h"

#include <string>

namespace pelvar {

// "Сохранить как": prepare the lines as a plain save does, convert a copy of them in OutputLines
// from the opened version to the target, write its first value texts to state.SaveFileName and
// discard the copy. The working model stays in the opened version. A conversion error is thrown
// before the file is opened, so nothing is written; a version-1.4 file has no conversion and is
// refused (PelvarError) before anything changes. FileModified is the caller's to clear.
void SaveAsVersion11(EditorState& state);
void SaveAsVersion12(EditorState& state);
void SaveAsVersion13(EditorState& state);

// The text SaveAsVersion11, 12 or 13 writes for target 11, 12 or 13, prepared and converted as
// they do it; the same refusals.
std::string SaveAsVersionText(EditorState& state, int target);

// The steps toward an older version change nothing: such a file keeps the opened version's layout.
void Convert12To11(EditorState& state);
void Convert13To12(EditorState& state);
void Convert13To11(EditorState& state);
void Convert11To13(EditorState& state);

} // namespace pelvar
