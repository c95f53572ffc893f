/*
 * Builds the open skin's text for a target version, then passes it to the atomic writer.
 * SaveAsVersionText picks the conversion, which changes the prepared lines in state.OutputLines in
 * place; the lines are then joined and checked. An exception in any of these steps comes before
 * the write begins.
 */
#include "core/writing/save_as.h"

#include "core/model/errors.h"
#include "core/model/message_place.h"
#include "core/writing/atomic_file.h"
#include "core/writing/convert_11_to_12.h"
#include "core/writing/convert_12_to_13.h"
#include "core/writing/skin_writer.h"

#include <algorithm>
#include <string>

namespace pelvar {
namespace {

using Conversion = void (*)(EditorState&);

void NoStep(EditorState&) {}

// The chain from the opened version to the target.
Conversion ConversionTo(const EditorState& state, int target) {
    if (state.SkinVersion == 14)
        throw PelvarError(FilePlace(state.OpenFileName) +
                          " версии 1.4 нельзя сохранить как файл другой версии: преобразования из "
                          "версии 1.4 нет.");
    // Source and target share one number, source first: 11 to 13 gives 11 * 100 + 13 = 1113.
    switch (state.SkinVersion * 100 + target) {
    case 1111:
    case 1212:
    case 1313:
        return NoStep;
    case 1112:
        return Convert11To12;
    case 1113:
        return Convert11To13;
    case 1211:
        return Convert12To11;
    case 1213:
        return Convert12To13;
    case 1311:
        return Convert13To11;
    case 1312:
        return Convert13To12;
    default:
        throw PelvarError("Нет открытого файла версии 1.1, 1.2 или 1.3 для сохранения.");
    }
}

// The copy lives only while the command runs, also when a step fails.
struct OutputLinesScope {
    EditorState& state;
    ~OutputLinesScope() { state.OutputLines.clear(); }
};

} // namespace

std::string SaveAsVersionText(EditorState& state, int target) {
    // Chosen before the lines are prepared, so a refused pair of versions throws with OutputLines
    // still unchanged.
    const Conversion convert = ConversionTo(state, target);
    OutputLinesScope scope{state};
    state.OutputLines = PrepareSkinLines(state);
    try {
        convert(state);
    } catch (const PelvarError& error) {
        // Only a PelvarError from the conversion gets the file's place put in front; errors from
        // preparing or checking pass through as they are.
        throw PelvarError(FilePlace(state.OpenFileName) + ": " + error.what());
    }
    std::string text = SkinLinesText(state.OutputLines, ValueTexts::FirstOnly);
    // The check takes the higher of the two versions, so 1.1 saved as 1.3 is checked as 13.
    RequireReadsAsVersion(state, text, std::max(state.SkinVersion, target));
    return text;
}

void SaveAsVersion11(EditorState& state) {
    WriteFileAtomically(state.SaveFileName, SaveAsVersionText(state, 11));
}

void SaveAsVersion12(EditorState& state) {
    WriteFileAtomically(state.SaveFileName, SaveAsVersionText(state, 12));
}

void SaveAsVersion13(EditorState& state) {
    WriteFileAtomically(state.SaveFileName, SaveAsVersionText(state, 13));
}

void Convert12To11(EditorState&) {}

void Convert13To12(EditorState&) {}

void Convert13To11(EditorState& state) {
    Convert13To12(state);
    Convert12To11(state);
}

// The order matters: the second step parses polylines in the 1.2 layout, which the first produces
// by reducing two-variant definitions to one variant.
void Convert11To13(EditorState& state) {
    Convert11To12(state);
    Convert12To13(state);
}

} // namespace pelvar
