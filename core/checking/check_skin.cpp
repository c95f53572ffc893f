#include "core/checking/check_skin.h"

#include "core/checking/conversion_findings.h"
#include "core/checking/line_findings.h"
#include "core/checking/preview_findings.h"
#include "core/checking/word_findings.h"
#include "core/reading/line_origins.h"

namespace pelvar {

CheckedSkin CheckSkin(const EditorState& state, bool all) {
    CheckedSkin skin(state, TraceOpenedFile(state));
    CheckValueWords(skin);
    CheckReadLines(skin, all);
    CheckConversion(skin);
    CheckPreview(skin);
    return skin;
}

} // namespace pelvar
