#include "core/comparing/skin_comparison.h"

#include "core/comparing/compared_text.h"
#include "core/comparing/entry_pairs.h"
#include "core/comparing/unbound_lines.h"
#include "core/model/editor_kind_numbers.h"
#include "core/model/scale_rows.h"
#include "core/model/skin_version.h"
#include "core/model/value_grammar.h"
#include "core/writing/run_compaction.h"
#include "core/writing/written_values.h"

#include <map>
#include <vector>

namespace pelvar {

namespace {

// The value and comment of an entry held in Values[1]. A two-variant 1.1 value as a save writes
// it, both variants: the one not loaded for is no less the file's.
ComparedText SingleDefinition(const EditorState& state, const TRecItem& entry) {
    if (!entry.SpecFor11)
        return MakeComparedText(entry.Values[1], entry.Comment);
    const std::string text = entry.ItsPolyline ? PolylineValueTexts(state, entry).front()
                                               : GenericValueText(state, entry);
    return MakeComparedText(ValuePart(text), CommentPart(text));
}

// The rows of a polyline of scale rows that have a definition of their own. A save drops a line
// that the next one repeats but for its scale mark, and the preview draws the next one at its
// scales then: such a row has none.
std::map<int, ComparedText> ScaleRowDefinitions(const TRecItem& entry) {
    std::vector<int> defined;
    for (int row = 1; row <= kValueCount; ++row)
        if (!entry.Values[static_cast<size_t>(row)].empty())
            defined.push_back(row);
    // The row's line as the save compares it: the value and, after a "#", the comment.
    const auto lineText = [&entry](int row) {
        const std::string& comment = ScaleRowComment(entry, row);
        const std::string& value = entry.Values[static_cast<size_t>(row)];
        return comment.empty() ? value : value + "#" + comment;
    };
    std::map<int, ComparedText> rows;
    for (size_t i = 0; i < defined.size(); ++i)
        if (i + 1 == defined.size() ||
            !IsRedundantScaleLine(lineText(defined[i]), lineText(defined[i + 1])))
            rows.emplace(defined[i], MakeComparedText(entry.Values[static_cast<size_t>(defined[i])],
                                                      ScaleRowComment(entry, defined[i])));
    return rows;
}

// The definitions of an entry by row: those of its scale rows for a polyline that has them; else
// one, in row 0, or in the default row when compared with a polyline of scale rows. None when the
// file lacks the entry.
std::map<int, ComparedText> RowsOf(const EditorState& state, const TRecItem& entry, bool asRows) {
    if (entry.LineIndex < 0)
        return {};
    if (HasScaleRows(entry.TYPEITEM))
        return ScaleRowDefinitions(entry);
    return {{asRows ? kValueCount : 0, SingleDefinition(state, entry)}};
}

// An entry of one file.
struct Side {
    const EditorState& state;
    const TRecItem& entry;
};

void AddEntryDifferences(std::vector<Difference>& differences, const Side& a, const Side& b,
                         const std::string& caption) {
    const bool asRows = HasScaleRows(a.entry.TYPEITEM) || HasScaleRows(b.entry.TYPEITEM);
    const std::map<int, ComparedText> rowsA = RowsOf(a.state, a.entry, asRows);
    const std::map<int, ComparedText> rowsB = RowsOf(b.state, b.entry, asRows);
    std::map<int, std::pair<const ComparedText*, const ComparedText*>> rows;
    for (const auto& [row, text] : rowsA)
        rows[row].first = &text;
    for (const auto& [row, text] : rowsB)
        rows[row].second = &text;
    for (const auto& [row, texts] : rows) {
        const auto& [textA, textB] = texts;
        if (textA && textB && SameComparedText(*textA, *textB))
            continue;
        Difference difference{Difference::Kind::Entry, a.entry.NAMECFG, caption, row, {}, {}};
        if (textA)
            difference.a = ShownText(*textA);
        if (textB)
            difference.b = ShownText(*textB);
        differences.push_back(std::move(difference));
    }
}

} // namespace

std::vector<Difference> CompareSkins(const EditorState& a, const EditorState& b) {
    std::vector<Difference> differences;
    if (a.SkinVersion != b.SkinVersion)
        differences.push_back({.kind = Difference::Kind::Versions,
                               .a = VersionName(a.SkinVersion),
                               .b = VersionName(b.SkinVersion)});
    for (const EntryPair& pair : PairEntries(a, b))
        AddEntryDifferences(differences, {a, a.ItemsForEditing[static_cast<size_t>(pair.a)]},
                            {b, b.ItemsForEditing[static_cast<size_t>(pair.b)]}, pair.caption);
    for (Difference& line : UnboundLineDifferences(a, b))
        differences.push_back(std::move(line));
    return differences;
}

} // namespace pelvar
