#include "core/checking/line_findings.h"

#include "core/model/skin_version.h"
#include "core/model/text.h"
#include "core/model/tree_layout.h"
#include "core/model/value_grammar.h"
#include "core/model/value_layouts.h"
#include "core/model/version_parameters.h"
#include "core/model/words.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

namespace pelvar {

namespace {

// 0 the general part, 1 polygons, 2 polylines, 3 points, by the item's place in SkinLines.
int PartOf(const EditorState& state, int item) {
    if (item < state.PolygonsLine)
        return 0;
    if (item < state.PolylinesLine)
        return 1;
    return item < state.PointsLine ? 2 : 3;
}

// Whether the file line lies in the POLYLINES section: after its header and before any other
// header that follows it in the file.
bool InPolylines(const CheckedSkin& skin, int line) {
    const EditorState& state = skin.State();
    const int header = skin.Line(state.PolylinesLine);
    if (header == 0 || line <= header)
        return false;
    for (int other : {skin.Line(state.PolygonsLine), skin.Line(state.PointsLine)})
        if (other > header && other < line)
            return false;
    return true;
}

// The name a line starts with, or the first and the last code of a run of codes (last not
// empty), as a finding names them; key is the UTF-8 of first.
void AppendNamed(std::string& text, std::string_view first, std::string_view key,
                 std::string_view last) {
    if (last.empty()) {
        AppendQuoted(text, first, key);
        return;
    }
    text.append("кодов ");
    AppendQuoted(text, first, key);
    text += '-';
    AppendQuoted(text, last);
}

// What a dropped line repeats, appended to text, its first word first and key that word's
// UTF-8. A version-1.4 polyline line is a repeat only of a line with the same last word.
void AppendRepeatedWhat(std::string& text, const CheckedSkin& skin, const ReplacedLine& replaced,
                        std::string_view first, std::string_view key) {
    const EditorState& state = skin.State();
    AppendNamed(text, first, key, replaced.LastCode());
    if (state.SkinVersion != 14 || !InPolylines(skin, replaced.keptLine))
        return;
    const std::string_view line = replaced.text;
    text.append(" с тем же последним словом ");
    AppendQuoted(text, LastWordView(line.substr(0, line.find('#')), BlankSet));
}

// Made for most lines of a file of many repeats: into the strings of the finding before. The
// dropped line's blanks are as the file has them.
void ReplacedLineFinding(const CheckedSkin& skin, const ReplacedLine& replaced, Finding& finding) {
    const std::string_view first = WordView(LineStart::Key, replaced.text, BlankSet);
    finding.line = replaced.line;
    finding.key.clear();
    AppendCp1251ToUtf8(finding.key, first);
    finding.severity = Severity::Warning;
    std::string& message = finding.message;
    message.assign(kRepeatedDefinitionStart);
    AppendRepeatedWhat(message, skin, replaced, first, finding.key);
    if (replaced.lastLine == 0) {
        AppendRepeatedDefinitionEnd(message, replaced.keptLine, kThisLineDropped);
        return;
    }
    AppendRepeatedDefinitionEnd(message, replaced.keptLine,
                                "строки " + std::to_string(replaced.line) + "-" +
                                    std::to_string(replaced.lastLine) +
                                    " при чтении отбрасываются");
}

// The items that entries are bound to, and of each part the entries bound there by name (upper
// case): the first of the catalogue of each name, as binding takes the first.
class BoundItems {
public:
    explicit BoundItems(const EditorState& state)
        : state_(state), items_(state.SkinLines.size(), false) {
        const int count = CatalogueCount(state);
        for (int i = 1; i <= count; ++i) {
            const TRecItem& entry = state.ItemsForEditing[static_cast<size_t>(i)];
            if (entry.LineIndex < 0)
                continue;
            if (static_cast<size_t>(entry.LineIndex) < items_.size())
                items_[static_cast<size_t>(entry.LineIndex)] = true;
            byName_[static_cast<size_t>(PartOf(state, entry.LineIndex))].emplace(
                UpperCase(entry.NAME), &entry);
        }
    }

    bool Contains(int item) const { return items_[static_cast<size_t>(item)]; }

    // The entry of that name bound to another item of the same part: binding took the first.
    const TRecItem* Namesake(int item) const {
        const auto& names = byName_[static_cast<size_t>(PartOf(state_, item))];
        const auto found = names.find(UpperCase(state_.SkinLines[static_cast<size_t>(item)].Key()));
        return found != names.end() ? found->second : nullptr;
    }

private:
    const EditorState& state_;
    std::vector<bool> items_;
    std::unordered_map<std::string, const TRecItem*> byName_[4];
};

// The two header lines of the version and the points, which no editor kind describes, are no
// parameters to edit.
bool IsEditableLine(const EditorState& state, int item) {
    const std::string_view key = state.SkinLines[static_cast<size_t>(item)].Key();
    return !SameText(key, kHeaderKeyword) && !SameText(key, kVersionKeyword) &&
           PartOf(state, item) != 3;
}

// An item no entry is bound to, and not because an entry of its name took another.
bool IsUncatalogued(const EditorState& state, const BoundItems& bound, int item) {
    return !bound.Contains(item) && IsEditableLine(state, item) && !bound.Namesake(item);
}

// The last of the items from item on that come from the same file line as it (the codes of one
// range) and that no entry takes.
int LastOfRange(const CheckedSkin& skin, const BoundItems& bound, int item) {
    const int count = static_cast<int>(skin.State().SkinLines.size());
    const int line = skin.Line(item);
    int last = item;
    while (line > 0 && last + 1 < count && skin.Line(last + 1) == line &&
           IsUncatalogued(skin.State(), bound, last + 1))
        ++last;
    return last;
}

// The key of the finding of SkinLines item `item`, into the key of finding; its name returned.
std::string_view ItemKey(const CheckedSkin& skin, int item, Finding& finding) {
    const std::string_view name = skin.State().SkinLines[static_cast<size_t>(item)].Key();
    finding.key.clear();
    AppendCp1251ToUtf8(finding.key, name);
    return name;
}

// Of an item whose name an entry bound to an earlier item has, that line named by namesakeLine.
void BoundElsewhereFinding(const CheckedSkin& skin, int item, int namesakeLine, Finding& finding) {
    std::string& message = finding.message;
    message.clear();
    const std::string_view name = ItemKey(skin, item, finding);
    AppendQuoted(message, name, finding.key);
    message.append(" уже задан в строке ")
        .append(std::to_string(namesakeLine))
        .append(": редактор правит ту строку, эта остаётся в файле без изменений");
}

// Of the items from item to last, which no entry takes: the codes of one range, or one item.
void UncataloguedFinding(const CheckedSkin& skin, int item, int last, Finding& finding) {
    const EditorState& state = skin.State();
    std::string& message = finding.message;
    message.clear();
    const std::string_view name = ItemKey(skin, item, finding);
    AppendNamed(message, name, finding.key,
                last == item ? std::string_view()
                             : state.SkinLines[static_cast<size_t>(last)].Key());
    message.append(" нет в каталоге версии ")
        .append(VersionName(state.SkinVersion))
        .append(": строка остаётся в файле без изменений, редактор её не показывает");
}

// A large file may hold tens of thousands of lines the catalogue lacks: their findings are made
// when read out.
void CheckUnboundLines(CheckedSkin& skin) {
    const EditorState& state = skin.State();
    const BoundItems bound(state);
    for (int i = 0; i < static_cast<int>(state.SkinLines.size()); ++i) {
        if (bound.Contains(i) || !IsEditableLine(state, i))
            continue;
        const int line = skin.Line(i);
        if (const TRecItem* namesake = bound.Namesake(i)) {
            skin.AddLater(line, Severity::Warning, BoundElsewhereFinding, i,
                          skin.EntryLine(*namesake));
            continue;
        }
        // The codes of a range that the catalogue lacks make one finding.
        const int last = LastOfRange(skin, bound, i);
        skin.AddLater(line, Severity::Warning, UncataloguedFinding, i, last);
        i = last;
    }
}

std::string AbsentText(const TRecItem& entry) {
    const std::string name = Quoted(entry.NAME);
    const std::string shownDefault = " нет в файле: редактор показывает определение по умолчанию";
    if (entry.ItsPolygon)
        return "полигона " + name + shownDefault;
    if (entry.ItsPolyline)
        return "линии " + name + shownDefault;
    return "параметра " + name + " нет в файле";
}

void CheckAbsentEntries(CheckedSkin& skin) {
    const EditorState& state = skin.State();
    const std::vector<std::string> offered = TreeLayoutKeys(state);
    const int count = CatalogueCount(state);
    for (int i = 1; i <= count; ++i) {
        const TRecItem& entry = state.ItemsForEditing[static_cast<size_t>(i)];
        const bool isOffered =
            std::any_of(offered.begin(), offered.end(),
                        [&entry](const auto& key) { return SameText(key, entry.NAMECFG); });
        if (entry.LineIndex < 0 && isOffered && IsParameterOfVersion(state, entry))
            skin.AddForEntry(entry, 0, Severity::Warning, AbsentText(entry));
    }
}

} // namespace

void CheckReadLines(CheckedSkin& skin, bool all) {
    skin.AddForReplacedLines(ReplacedLineFinding);
    CheckUnboundLines(skin);
    if (all)
        CheckAbsentEntries(skin);
}

} // namespace pelvar
