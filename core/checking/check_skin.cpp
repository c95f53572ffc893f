/*
 * Builds a CheckedSkin and passes it through four checks that add their findings to it; the
 * overloads differ only in where the line origins come from.
 */
#include "core/checking/check_skin.h"

#include "core/checking/conversion_findings.h"
#include "core/checking/line_findings.h"
#include "core/checking/preview_findings.h"
#include "core/checking/word_findings.h"
#include "core/reading/line_origins.h"

#include <utility>

namespace pelvar {

namespace {

// The order shows in the output: of findings on one line, those added first are read out first.
// The skin returned still refers to state, which must outlive it.
CheckedSkin Checked(CheckedSkin skin, bool all) {
    CheckValueWords(skin);
    CheckReadLines(skin, all);
    CheckConversion(skin);
    CheckPreview(skin);
    return skin;
}

} // namespace

CheckedSkin CheckSkin(const EditorState& state, bool all) {
    return Checked(CheckedSkin(state, TraceOpenedFile(state)), all);
}

CheckedSkin CheckSkin(const EditorState& state, LineOrigins origins, bool all) {
    return Checked(CheckedSkin(state, std::move(origins)), all);
}

CheckedSkin CheckSkin(const EditorState& state, const TracedLines& lines, bool all) {
    return Checked(CheckedSkin(state, lines.Origins(), lines.ItemsOf(state)), all);
}

} // namespace pelvar
