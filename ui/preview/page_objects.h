#pragma once

#include "core/model/editor_state.h"
#include "render/drawn_objects.h"
#include "ui/preview/preview_surface.h"

#include <vector>

namespace pelvar {

// The tooltip of an object of the map page: its tree caption, then its key, and for a version-1.4
// polyline the scale row whose definition the page draws ("l1, строка 5", "l1, по умолчанию").
QString ObjectTip(const EditorState& state, int entry);

// What the preview tells of each drawn object, in the order of drawn.
std::vector<PageObject> PageObjectsOf(const EditorState& state, const DrawnObjects& drawn);

} // namespace pelvar
