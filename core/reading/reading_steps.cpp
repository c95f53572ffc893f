/*
 * Loads a skin file's bytes and runs the line passes on either side of the duplicate removal,
 * which share the section header indexes in state.
 */
#include "core/reading/reading_steps.h"

#include "core/model/errors.h"
#include "core/model/text_file.h"
#include "core/reading/code_ranges.h"
#include "core/reading/line_normalisation.h"
#include "core/reading/section_split.h"

#include <optional>
#include <utility>

namespace pelvar {

namespace {

[[noreturn]] void FailToRead(const std::string& path, const std::string& reason) {
    throw PelvarError("Не удалось прочитать файл \"" + path + "\": " + reason + ".");
}

} // namespace

std::string ReadSkinBytes(const std::string& path) {
    std::string reason;
    std::optional<std::string> bytes = ReadFileBytes(path, &reason);
    if (!bytes)
        FailToRead(path, reason);
    // Without the move, returning the dereferenced optional would copy the whole file.
    return std::move(*bytes);
}

FileText MapSkinBytes(const std::string& path) {
    std::string reason;
    std::optional<FileText> bytes = MapFileBytes(path, &reason);
    if (!bytes)
        FailToRead(path, reason);
    return std::move(*bytes);
}

// Call before lines.Release(), which drops the mapping without noting a shrink; KeepLinesOnly does
// note it.
void RequireWholeFile(const std::string& path, const RawLines& lines) {
    if (lines.FileShrank())
        FailToRead(path, "файл изменился, пока его читали");
}

void NormaliseSkinLines(EditorState& state, RawLines& lines) {
    TrimLineEnds(lines);
    DropCommentLines(lines);
    DeleteEmptyLines(lines);
    // Header indexes are positions in lines, so the passes that delete lines come first.
    FindSectionLines(state, lines);
    RequireSectionHeaders(state);
    ExpandPolygonRanges(state, lines);
    ExpandPointRanges(state, lines);
    ExpandPolylineRanges(state, lines);
}

// state is const here, so its header indexes must already match the lines left.
void OrderKeptSkinLines(const EditorState& state, RawLines& lines) {
    CollapseBlanks(lines);
    SortSectionLines(state, lines);
}

} // namespace pelvar
