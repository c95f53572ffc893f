/*
 * Reports what reading the file and binding it to the catalogue left over: lines dropped as
 * repeats, lines that no entry is bound to and, on request, catalogue entries the file lacks. The
 * checks work on the loaded state and the line origins noted during the load, and add their
 * findings to the CheckedSkin as warnings. Items are identified by their index in SkinLines, which
 * is not the file's line number; skin.Line and the origins connect the two.
 */
#include "cli/line_findings.h"

#include "core/model/skin_version.h"
#include "core/model/text.h"
#include "core/model/tree_layout.h"
#include "core/model/value_grammar.h"
#include "core/model/words.h"
#include "core/writing/conversion_tables.h"

#include <algorithm>
#include <set>

namespace pelvar::cli {

namespace {

// 0 the general part, 1 polygons, 2 polylines, 3 points, by the item's place in SkinLines.
int PartOf(const EditorState& state, int item) {
    // The boundaries belong to the part they open. With PolygonsLine 10, PolylinesLine 20 and
    // PointsLine 30, item 10 is in part 1, item 29 in part 2 and item 30 in part 3.
    if (item < state.PolygonsLine)
        return 0;
    if (item < state.PolylinesLine)
        return 1;
    return item < state.PointsLine ? 2 : 3;
}

// An item may come from several file lines, so each item's list is searched; -1 means that none
// holds the line.
int ItemOfLine(const CheckedSkin& skin, int line) {
    const auto& itemLines = skin.Origins().itemLines;
    for (size_t i = 0; i < itemLines.size(); ++i)
        if (std::find(itemLines[i].begin(), itemLines[i].end(), line) != itemLines[i].end())
            return static_cast<int>(i);
    return -1;
}

// A version-1.4 polyline line is a repeat only of a line with the same last word.
std::string RepeatedWhat(const CheckedSkin& skin, const ReplacedLine& replaced) {
    const EditorState& state = skin.State();
    const std::string name = Quoted(GetWord(1, replaced.text, SpaceSet));
    // The version is tested first, so the search through all items is made for 1.4 files only. The
    // kept line decides the part, because the replaced one has no item of its own to ask.
    if (state.SkinVersion != 14 || PartOf(state, ItemOfLine(skin, replaced.keptLine)) != 2)
        return name;
    const std::string value = ValuePart(replaced.text);
    // Words count from 1, so the word count is also the number of the last word: in a value of
    // three words it is word 3.
    return name + " с тем же последним словом " +
           Quoted(GetWord(CountWords(value, SpaceSet), value, SpaceSet));
}

void CheckReplacedLines(CheckedSkin& skin) {
    // The finding stands at the dropped line and names the line that took effect.
    for (const ReplacedLine& replaced : skin.Origins().replaced)
        skin.Add(replaced.line, Cp1251ToUtf8(GetWord(1, replaced.text, SpaceSet)),
                 Severity::Warning,
                 "повторное определение " + RepeatedWhat(skin, replaced) + ": действует строка " +
                     std::to_string(replaced.keptLine) + ", эта при чтении отбрасывается");
}

std::set<int> BoundItems(const EditorState& state) {
    std::set<int> bound;
    const int count = CatalogueCount(state);
    // Unbound entries put a negative index into the set, which does no harm: items are looked up
    // from 0 upwards.
    for (int i = 1; i <= count; ++i)
        bound.insert(state.ItemsForEditing[static_cast<size_t>(i)].LineIndex);
    return bound;
}

// The entry of that name bound to another item of the same part: binding took the first.
const TRecItem* BoundNamesake(const EditorState& state, int item) {
    const int count = CatalogueCount(state);
    for (int i = 1; i <= count; ++i) {
        const TRecItem& entry = state.ItemsForEditing[static_cast<size_t>(i)];
        // The caller asks only about items without an entry, so a match is bound to a different
        // item. The same name in another part does not count, as it defines something else.
        if (entry.LineIndex >= 0 && SameText(entry.NAME, state.SkinLines[item].key) &&
            PartOf(state, entry.LineIndex) == PartOf(state, item))
            return &entry;
    }
    return nullptr;
}

std::string VersionText(const EditorState& state) {
    // The number holds major and minor as two digits: 14 gives 14 / 10 = 1 and 14 % 10 = 4, so
    // "1.4".
    return std::to_string(state.SkinVersion / 10) + "." + std::to_string(state.SkinVersion % 10);
}

// The two header lines of the version and the points, which no editor kind describes, are no
// parameters to edit.
bool IsEditableLine(const EditorState& state, int item) {
    const std::string& key = state.SkinLines[static_cast<size_t>(item)].key;
    return !SameText(key, "NAVITEL") && !SameText(key, kVersionKeyword) && PartOf(state, item) != 3;
}

void CheckUnboundLines(CheckedSkin& skin) {
    const EditorState& state = skin.State();
    const std::set<int> bound = BoundItems(state);
    for (int i = 0; i < static_cast<int>(state.SkinLines.size()); ++i) {
        if (bound.contains(i) || !IsEditableLine(state, i))
            continue;
        const std::string key = Cp1251ToUtf8(state.SkinLines[static_cast<size_t>(i)].key);
        // Decides between two messages: the name is taken by an earlier bound line, whose number
        // is given, or the catalogue of this version has no such entry to bind.
        const TRecItem* namesake = BoundNamesake(state, i);
        const std::string message =
            namesake ? "\"" + key + "\" уже задан в строке " +
                           std::to_string(skin.EntryLine(*namesake)) +
                           ": редактор правит ту строку, эта остаётся в файле без изменений"
                     : "\"" + key + "\" нет в каталоге версии " + VersionText(state) +
                           ": строка остаётся в файле без изменений, редактор её не показывает";
        skin.Add(skin.Line(i), key, Severity::Warning, message);
    }
}

// A version-1.1 catalogue also holds what version 1.2 adds, for the conversion.
bool BelongsToVersion(const EditorState& state, const TRecItem& entry) {
    if (state.SkinVersion != 11)
        return true;
    const auto added = [&entry](std::string_view key) { return SameText(key, entry.NAME); };
    // Without this, a 1.1 file would be warned about lacking parameters that its version does not
    // have.
    return !added("LogPixel") && std::none_of(NewKeys12.begin(), NewKeys12.end(), added);
}

std::string AbsentText(const TRecItem& entry) {
    const std::string name = Quoted(entry.NAME);
    if (entry.ItsPolygon)
        return "полигона " + name + " нет в файле: редактор показывает определение по умолчанию";
    if (entry.ItsPolyline)
        return "линии " + name + " нет в файле: редактор показывает определение по умолчанию";
    return "параметра " + name + " нет в файле";
}

void CheckAbsentEntries(CheckedSkin& skin) {
    const EditorState& state = skin.State();
    // Absence is reported only for entries the tree layout offers. The layout is matched by
    // NAMECFG, while the version test above and the messages use NAME.
    const std::vector<std::string> offered = TreeLayoutKeys(state);
    const int count = CatalogueCount(state);
    for (int i = 1; i <= count; ++i) {
        const TRecItem& entry = state.ItemsForEditing[static_cast<size_t>(i)];
        const bool isOffered =
            std::any_of(offered.begin(), offered.end(),
                        [&entry](const auto& key) { return SameText(key, entry.NAMECFG); });
        if (entry.LineIndex < 0 && isOffered && BelongsToVersion(state, entry))
            skin.AddForEntry(entry, 0, Severity::Warning, AbsentText(entry));
    }
}

} // namespace

void CheckReadLines(CheckedSkin& skin, bool all) {
    CheckReplacedLines(skin);
    CheckUnboundLines(skin);
    // Absent entries have no line of their own in the file, and are listed only when the caller
    // asks for all findings.
    if (all)
        CheckAbsentEntries(skin);
}

} // namespace pelvar::cli
