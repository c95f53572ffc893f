#include "core/reading/skin_reader.h"

#include "core/model/errors.h"
#include "core/model/item_text.h"
#include "core/model/line_reader.h"
#include "core/model/message_place.h"
#include "core/model/skin_version.h"
#include "core/model/text.h"
#include "core/reading/duplicate_lines.h"
#include "core/reading/section_split.h"

#include <string>
#include <utility>

namespace pelvar {
namespace {

const char* const kUnknownFormat = "Неизвестный формат файла!\n\r"
                                   "\n\r"
                                   "В настоящее время программа\n\r"
                                   "поддерживает версии 1.1, 1.2, 1.3 и 1.4";

bool IsSupportedVersion(int version) {
    return version >= kFirstSkinVersion && version <= kLastSkinVersion;
}

// The version a text spells; -1 also when its version text makes no number.
int VersionOrNone(std::string_view text) {
    try {
        return SkinVersionOfText(text);
    } catch (const PelvarError&) {
        return -1;
    }
}

// The version the lines would spell once written: the first item holding a version line decides,
// and it is almost always one of the first.
int WrittenVersion(const ItemList& items) {
    std::string text;
    for (const Item& item : items) {
        text.clear();
        AppendItemLines(text, item, ValueTexts::All);
        if (VersionKeywordText(text))
            return VersionOrNone(text);
    }
    return -1;
}

// Reading keeps the last of repeated lines, so the version line that gave the version may be gone
// while another one, naming another version, stays: the saved file would then read as another
// version, or as none.
void RequireVersionKept(const EditorState& state, int version) {
    if (WrittenVersion(state.SkinLines) == version)
        return;
    const std::string keepOne = "одну строку \"" + std::string(kVersionKeyword) + "\"";
    throw PelvarError(FileSentence(
        state.OpenFileName, "строки версии называют разные версии; оставьте в файле " + keepOne));
}

void ReadInto(EditorState& state, FileText text) {
    const int version = VersionOrNone(text.View());
    RawLines lines(std::move(text));
    try {
        NormaliseSkinLines(state, lines);
        RemoveDuplicateLines(state, lines);
        // Most lines of a large file are gone by now: the others are copied side by side and the
        // file's bytes let go before the items take their room.
        lines.KeepLinesOnly();
        OrderKeptSkinLines(state, lines);
        SplitSections(state, lines);
    } catch (const PelvarError&) {
        // What a file that shrank meanwhile lacks is no fault of the file.
        RequireWholeFile(state.OpenFileName, lines);
        throw;
    }
    RequireWholeFile(state.OpenFileName, lines);
    // The items hold copies of their texts: the lines go before SkinLines is built, which then
    // takes their place instead of memory of its own.
    lines.Release();
    RebuildSkinLines(state);
    RequireVersionKept(state, version);
}

// The same read, noting where the lines go on the way.
LineOrigins ReadTracedInto(EditorState& state, std::string text) {
    const int version = VersionOrNone(text);
    LineOrigins origins = ReadNotingOrigins(
        state, std::move(text), [&state](const RawLines& lines) { SplitSections(state, lines); });
    RebuildSkinLines(state);
    RequireVersionKept(state, version);
    return origins;
}

// The parts of the state that reading a file replaces.
struct FileModel {
    ItemList skinLines, params, polygons, polylines, points;
    int polygonsLine, polylinesLine, pointsLine;
};

FileModel TakeFileModel(EditorState& state) {
    FileModel model{std::move(state.SkinLines),    std::move(state.ParamsList),
                    std::move(state.PolygonsList), std::move(state.PolylinesList),
                    std::move(state.PointsList),   state.PolygonsLine,
                    state.PolylinesLine,           state.PointsLine};
    // Moved from, the lists are empty: the file read next fills them afresh.
    return model;
}

void PutFileModel(EditorState& state, FileModel& model) {
    state.SkinLines = std::move(model.skinLines);
    state.ParamsList = std::move(model.params);
    state.PolygonsList = std::move(model.polygons);
    state.PolylinesList = std::move(model.polylines);
    state.PointsList = std::move(model.points);
    state.PolygonsLine = model.polygonsLine;
    state.PolylinesLine = model.polylinesLine;
    state.PointsLine = model.pointsLine;
}

} // namespace

int DetectSkinVersion(const std::string& path) {
    return SkinVersionOfText(ReadSkinBytes(path), path);
}

bool LoadSkinFile(EditorState& state, Prompts& prompts, LineOrigins* origins) {
    // The origins keep bytes of the file beyond the read: those are read into memory of their own.
    FileText text = origins != nullptr ? FileText(ReadSkinBytes(state.OpenFileName))
                                       : MapSkinBytes(state.OpenFileName);
    state.SkinVersion = SkinVersionOfText(text.View(), state.OpenFileName);
    if (!IsSupportedVersion(state.SkinVersion)) {
        prompts.ShowError(kUnknownFormat);
        return false;
    }
    // The file is read before the chooser shows, so a malformed file is refused without asking.
    ReadSkinText(state, std::move(text), origins);
    state.UseVGA = prompts.ChooseVGA(state.UseVGA);
    return true;
}

void ReadSkinText(EditorState& state, FileText text, LineOrigins* origins) {
    FileModel previous = TakeFileModel(state);
    try {
        if (origins == nullptr)
            ReadInto(state, std::move(text));
        else
            *origins = ReadTracedInto(state, std::move(text).TakeString());
    } catch (...) {
        PutFileModel(state, previous);
        throw;
    }
}

} // namespace pelvar
