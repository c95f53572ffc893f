/*
 * Finds the words that would stop a redraw by putting them through the preview's own conversion,
 * ConvertedValue. CheckPreview walks the rows of the map scene, checking polygons directly and
 * polylines definition by definition, and gathers the size words the polylines use. The font
 * parameters of those sizes are checked last, so a bad size that no drawn polyline asks for is not
 * reported.
 */
#include "core/checking/preview_findings.h"

#include "core/model/editor_kind_numbers.h"
#include "core/model/text.h"
#include "core/model/value_grammar.h"
#include "core/model/word_kinds.h"
#include "core/model/words.h"
#include "core/preview/map_scene.h"
#include "core/preview/polygon_record.h"
#include "core/preview/polyline_record.h"

#include <set>
#include <span>
#include <string_view>

namespace pelvar {

namespace {

const std::string kStops = "предпросмотр остановится: ";

// Catalogue indexes start at 1, so 0 from the search means no entry and becomes null. The pointer
// leads into state.ItemsForEditing and is good only while that stays as it is.
const TRecItem* Entry(const EditorState& state, std::string_view key) {
    const int index = FindEntryByKey(state, std::string(key));
    return index == 0 ? nullptr : &state.ItemsForEditing[static_cast<size_t>(index)];
}

// What is wrong with a word that the preview's conversion refuses.
std::string RefusalText(const ConvertedWord& converted, std::string_view role,
                        const std::string& word) {
    const std::string name(role);
    // Every conversion but Boolean is reported as a failed integer.
    if (converted.conversion != PreviewConversion::Boolean)
        return NotIntegerText(name, converted.position, word);
    // Told apart from a wrong word, since quoting an empty one would show the reader nothing.
    if (word.empty())
        return MissingWordText(name, converted.position);
    return name + " " + Quoted(word) + " не является ни true, ни false, ни числом";
}

// The words of value (a definition of editor kind typeItem) that the preview converts and
// refuses.
void CheckConvertedWords(CheckedSkin& skin, const TRecItem& entry, int line,
                         const std::string& value, int typeItem,
                         std::span<const ConvertedWord> words) {
    // typeItem must be the kind that words was made for: positions count from 1 and the layout
    // from 0, so the word at position 3 takes its role from layout[2], and the layout must reach
    // the highest position.
    const std::span<const WordSlot> layout = ValueLayout(typeItem);
    for (const ConvertedWord& converted : words) {
        const std::string word = GetWord(converted.position, value, BlankSet);
        if (!ConvertedValue(converted.conversion, word))
            skin.AddForEntry(
                entry, line, Severity::Error,
                kStops + RefusalText(converted,
                                     layout[static_cast<size_t>(converted.position - 1)].role,
                                     word));
    }
}

std::string SizeRole() {
    return std::string(ValueLayout(EditorKindNumber::SizeFlag)[SizeFlag::Size - 1].role);
}

// A label size parameter: the preview reads its size word as an integer when it has one.
void CheckFontSize(CheckedSkin& skin, GeneralParameter parameter, const std::string& whose) {
    const TRecItem* entry = Entry(skin.State(), KeyOf(parameter));
    if (!entry)
        return;
    const std::string size = ParameterWord(skin.State(), parameter);
    // An empty size word is no finding. For a parameter the file lacks EntryLine gives 0, which
    // puts its finding after those that have a line.
    if (!size.empty() && !ConvertedValue(PreviewConversion::Integer, size))
        skin.AddForEntry(*entry, skin.EntryLine(*entry), Severity::Error,
                         "предпросмотр остановится на " + whose + ": " +
                             NotIntegerText(SizeRole(), SizeFlag::Size, size));
}

// Checks one definition; returns its size word in upper case.
std::string CheckDefinition(CheckedSkin& skin, const TRecItem& entry, int line,
                            const std::string& definition) {
    // The layout, the converted words and the place of the size word all follow from this one
    // version and must agree, or a role would be named for the wrong word.
    const int version = skin.State().SkinVersion;
    CheckConvertedWords(skin, entry, line, definition,
                        HasOutlineLayout(version) ? EditorKindNumber::Polyline13
                                                  : EditorKindNumber::Polyline12,
                        ConvertedPolylineWords(version));
    return UpperCase(GetWord(SizeWordPosition(version), definition, BlankSet));
}

// Every definition a redraw may take. Returns the size words met.
std::set<std::string> CheckPolyline(CheckedSkin& skin, const TRecItem& entry) {
    std::set<std::string> sizes;
    // Only version 1.4 has a line for each definition; in the others every row is reported on the
    // entry's line. A definition that fills several rows is checked once for each, and its equal
    // messages on one line are dropped when the findings are read out.
    const bool rows = skin.State().SkinVersion == 14;
    for (int row : DrawnRows(skin.State(), entry))
        sizes.insert(CheckDefinition(skin, entry,
                                     rows ? skin.RowLine(entry, row) : skin.EntryLine(entry),
                                     entry.Values[static_cast<size_t>(row)]));
    return sizes;
}

// Takes the sizes in upper case, as CheckDefinition returns them. Going through the table of label
// sizes rather than the words met checks a size once however many polylines use it, and passes
// over words that name no label size.
void CheckLabelFonts(CheckedSkin& skin, const std::set<std::string>& sizes) {
    for (const LabelSize& size : kLabelSizes)
        if (sizes.contains(UpperCase(size.word)))
            CheckFontSize(skin, LabelSizeParameter(size, skin.State().SkinVersion).parameter,
                          "линиях с размером шрифта " + std::string(size.word));
}

} // namespace

void CheckPreview(CheckedSkin& skin) {
    const EditorState& state = skin.State();
    // Checked whatever the scene holds, unlike the polyline label fonts, which wait for the sizes
    // in use.
    CheckFontSize(skin, kPolygonLabelFont.parameter, "полигонах");
    // The map page's scene: the route and satellite pages read colours only. A key drawn
    // twice is checked once.
    std::set<std::string_view> seen;
    std::set<std::string> sizes;
    for (const SceneRow& row : MapScene()) {
        // A key met before and a key without an entry both come out as null and are skipped alike.
        const TRecItem* entry = seen.insert(row.key).second ? Entry(state, row.key) : nullptr;
        if (!entry)
            continue;
        if (IsPolygonRow(row))
            CheckConvertedWords(skin, *entry, skin.EntryLine(*entry), entry->Values[1],
                                EditorKindNumber::Polygon, ConvertedPolygonWords());
        else
            sizes.merge(CheckPolyline(skin, *entry));
    }
    // Must follow the loop, as sizes is complete only once the last polyline has been checked.
    CheckLabelFonts(skin, sizes);
}

} // namespace pelvar
