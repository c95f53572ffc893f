/*
 * Turns the text of a skin file into the editor's file model. Loading reads the bytes, takes the
 * version from the first version line and refuses an unsupported one before any parsing. The lines
 * then pass through cleaning, range expansion, duplicate removal and splitting in a separate
 * working state, whose results move into the caller's state only once every step has succeeded.
 */
#include "core/skin_reader.h"

#include "core/code_ranges.h"
#include "core/duplicate_lines.h"
#include "core/errors.h"
#include "core/line_normalisation.h"
#include "core/section_split.h"
#include "core/text.h"
#include "core/text_file.h"
#include "core/words.h"

#include <utility>

namespace pelvar {
namespace {

constexpr std::string_view kVersionKeyword = "NAVITELSKINVERSION";

const char* const kUnknownFormat = "Неизвестный формат файла!\n\r"
                                   "\n\r"
                                   "В настоящее время программа\n\r"
                                   "поддерживает версии 1.1, 1.2, 1.3 и 1.4";

std::string ReadSkinBytes(const std::string& path) {
    std::optional<std::string> bytes = ReadFileBytes(path);
    if (!bytes)
        throw PelvarError("Не удалось прочитать файл \"" + path + "\".");
    // The move is needed because *bytes is part of a local object, so a plain return would copy
    // the whole file.
    return std::move(*bytes);
}

// "1.3" gives 13; any other text that is not a digit, a point and a digit gives -1.
int VersionNumber(std::string_view text) {
    // The length test comes first and keeps the indexing in range; "1.10" has four characters and
    // gives -1.
    if (text.size() != 3 || text[1] != '.')
        return -1;
    return ToDecimal(std::string{text[0], text[2]});
}

bool IsSupportedVersion(int version) {
    // The -1 of a text without a usable version falls below the range, so this one test refuses it
    // too.
    return version >= 11 && version <= 14;
}

// A state of its own for the reading, so that a refused file leaves the caller's model as it was.
EditorState ReadingState(const EditorState& state) {
    EditorState work;
    work.SkinVersion = state.SkinVersion;
    work.OpenFileName = state.OpenFileName;
    return work;
}

void ReadInto(EditorState& work, const std::string& text) {
    ItemList& lines = work.SkinLines;
    for (std::string& line : SplitLines(text))
        lines.push_back({std::move(line), nullptr});
    TrimLineEnds(lines);
    DropCommentLines(lines);
    DeleteEmptyLines(lines);
    CollapseBlanks(lines);
    // Header indexes are positions in lines, so they are taken after the steps that delete lines,
    // which would shift them.
    FindSectionLines(work, lines);
    RequireSectionHeaders(work);
    ExpandPolygonRanges(work, lines);
    ExpandPointRanges(work, lines);
    ExpandPolylineRanges(work, lines);
    RemoveDuplicateLines(work, lines);
    SplitSections(work);
    RebuildSkinLines(work);
}

// The lists and the header indexes move together, since the indexes are positions in this very
// SkinLines. SkinVersion and UseVGA are left to the caller.
void TakeFileModel(EditorState& state, EditorState& work) {
    state.SkinLines = std::move(work.SkinLines);
    state.ParamsList = std::move(work.ParamsList);
    state.PolygonsList = std::move(work.PolygonsList);
    state.PolylinesList = std::move(work.PolylinesList);
    state.PointsList = std::move(work.PointsList);
    state.PolygonsLine = work.PolygonsLine;
    state.PolylinesLine = work.PolylinesLine;
    state.PointsLine = work.PointsLine;
}

} // namespace

int SkinVersionOfText(std::string_view text) {
    for (const std::string& line : SplitLines(text)) {
        const std::string converted = UpperCase(RemoveSpaces(TrimSpaces(line)));
        // "Navitel Skin Version 1.3" becomes "NAVITELSKINVERSION1.3"; cutting the keyword's 18
        // characters leaves "1.3", hence 13. The first line with the keyword decides, even when
        // its result is -1.
        if (converted.find(kVersionKeyword) != std::string::npos)
            return VersionNumber(std::string_view(converted).substr(kVersionKeyword.size()));
    }
    return -1;
}

int DetectSkinVersion(const std::string& path) {
    return SkinVersionOfText(ReadSkinBytes(path));
}

bool LoadSkinFile(EditorState& state, Prompts& prompts) {
    const std::string text = ReadSkinBytes(state.OpenFileName);
    // Set before ReadingState runs, which copies the version into the working state.
    state.SkinVersion = SkinVersionOfText(text);
    if (!IsSupportedVersion(state.SkinVersion)) {
        prompts.ShowError(kUnknownFormat);
        return false;
    }
    // The file is read before the chooser shows, so a malformed file is refused without asking.
    EditorState work = ReadingState(state);
    ReadInto(work, text);
    state.UseVGA = prompts.ChooseVGA(state.UseVGA);
    TakeFileModel(state, work);
    return true;
}

// Uses the SkinVersion already in state without checking it against the text, and leaves UseVGA
// alone.
void ReadSkinText(EditorState& state, const std::string& text) {
    EditorState work = ReadingState(state);
    ReadInto(work, text);
    TakeFileModel(state, work);
}

} // namespace pelvar
