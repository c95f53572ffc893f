/*
 * Turns the editor's model into the text of a skin file and writes it. Edits first go from the
 * entries into the working lists; the four sections are then copied in file order into one list,
 * where all but the parameters are compacted, and that list is rendered as text. A save in the
 * opened version also checks that the text reads back as that version before the target is
 * touched. A conversion can take the prepared lines, change them and have them rendered or written
 * separately.
 */
#include "core/writing/skin_writer.h"

#include "core/model/errors.h"
#include "core/model/item_text.h"
#include "core/model/skin_version.h"
#include "core/model/tables.h"
#include "core/writing/apply_entries.h"
#include "core/writing/atomic_file.h"
#include "core/writing/run_compaction.h"

#include <string_view>

namespace pelvar {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

// Whether a section's redundant scale lines are dropped before its runs are joined (1.4
// polylines only).
enum class ScaleLines { Keep, DropRedundant };

// Copies the section to the end of lines and compacts it there; notes what it leaves out.
void AppendCompacted(ItemList& lines, const ItemList& section, ScaleLines scaleLines,
                     SaveOmissions& omissions) {
    const size_t start = lines.size();
    lines.insert(lines.end(), section.begin(), section.end());
    // The result is assigned, not appended: only the polylines ask for dropping, and a second
    // section doing so would overwrite their report.
    if (scaleLines == ScaleLines::DropRedundant)
        omissions.droppedLines = DropRedundantScaleLines(lines, start);
    MergeCodeRuns(lines, start);
    // The scan follows the merge, so it reports only items still without a value text after
    // joining. It skips the section's first item, and an empty section gives it nothing to visit.
    for (size_t i = start + 1; i < lines.size(); ++i)
        if (!HasValueText(lines[i]))
            omissions.unwrittenObjects.emplace_back(lines[i].Key());
}

// The lines to write: runs joined and (1.4) redundant scale lines dropped. The items the
// compaction leaves alone are the working lists' own.
ItemList CompactedLines(EditorState& state, SaveOmissions& omissions) {
    // This changes the working lists, inserting items too, so it must precede the size count and
    // the copying; even a call that only wants the text has this effect.
    ApplyEntriesToLines(state);
    ItemList lines;
    lines.reserve(state.ParamsList.size() + state.PolygonsList.size() + state.PolylinesList.size() +
                  state.PointsList.size());
    lines.insert(lines.end(), state.ParamsList.begin(), state.ParamsList.end());
    AppendCompacted(lines, state.PolygonsList, ScaleLines::Keep, omissions);
    AppendCompacted(lines, state.PolylinesList,
                    state.SkinVersion >= 14 ? ScaleLines::DropRedundant : ScaleLines::Keep,
                    omissions);
    AppendCompacted(lines, state.PointsList, ScaleLines::Keep, omissions);
    return lines;
}

std::string CheckedText(EditorState& state, SaveOmissions& omissions) {
    std::string text = SkinLinesText(CompactedLines(state, omissions), ValueTexts::All);
    RequireReadsAsVersion(state, text, state.SkinVersion);
    return text;
}

} // namespace

void RequireReadsAsVersion(const EditorState& state, std::string_view text, int version) {
    // -1 stands for a text with no readable version, so that case and a wrong version, say 11
    // where 13 is wanted, end in the same refusal.
    int read = -1;
    try {
        read = SkinVersionOfText(text);
    } catch (const PelvarError&) {
    }
    if (read == version)
        return;
    throw PelvarError(SaveFailureText(
        state.SaveFileName, "его первой строкой версии стала бы строка значения или комментария со "
                            "словом \"" +
                                std::string(kVersionKeyword) +
                                "\", и файл не читался бы как версия " + VersionName(version)));
}

SaveOmissions SaveSkinFile(EditorState& state) {
    SaveOmissions omissions;
    // The text is built and checked while the argument is evaluated, so a refusal is thrown before
    // any writing starts. The same call fills omissions, returned only if the write succeeds.
    WriteFileAtomically(state.SaveFileName, CheckedText(state, omissions));
    return omissions;
}

std::string SkinFileText(EditorState& state) {
    SaveOmissions omissions;
    return CheckedText(state, omissions);
}

ItemList PrepareSkinLines(EditorState& state) {
    SaveOmissions omissions;
    // The compacted list still shares items with the working lists; the deep copy lets a caller
    // alter the lines without changing the model.
    return DeepCopy(CompactedLines(state, omissions));
}

void WriteSkinLines(const ItemList& list, ValueTexts texts, const std::string& path) {
    // No version check happens on this path; a caller that needs one has to call
    // RequireReadsAsVersion on the text itself.
    WriteFileAtomically(path, SkinLinesText(list, texts));
}

std::string SkinLinesText(const ItemList& list, ValueTexts texts) {
    // The condition matches the loop below, which adds the header comment before item 1: a list of
    // one item or none gets no comment.
    size_t size = list.size() > 1 ? HeaderComment.size() + kLineEnd.size() : 0;
    for (const Item& item : list)
        size += ItemLinesSize(item, texts);
    std::string text;
    text.reserve(size);
    for (size_t i = 0; i < list.size(); ++i) {
        if (i == 1)
            text.append(HeaderComment).append(kLineEnd);
        AppendItemLines(text, list[i], texts);
    }
    return text;
}

} // namespace pelvar
