/*
 * Reports the value words that would make drawing the map page fail. CheckPreview walks the scene
 * rows, looks up the catalogue entry for each key and sends it to the polygon or polyline check.
 * The polyline checks also hand back the label size words they met, so the polyline label fonts
 * are checked last and only for sizes in use. Findings go into the skin as errors; nothing is
 * returned to the caller.
 */
#include "cli/preview_findings.h"

#include "core/model/text.h"
#include "core/model/value_grammar.h"
#include "core/model/word_kinds.h"
#include "core/model/words.h"
#include "render/map_scene.h"

#include <set>
#include <string_view>

namespace pelvar::cli {

namespace {

const std::string kStops = "предпросмотр остановится: ";

// The words of a polyline definition the preview converts, by version.
struct DrawnWords {
    int width1;
    const char* role1;
    int width2;
    const char* role2;
    int size;
    int centring;
};
constexpr DrawnWords kDrawn12 = {2, "ширина подложки", 5, "ширина линии", 7, 10};
// Serves versions 13 and 14 alike: the second width is word 4 and the label size word 6, where the
// older form has them at 5 and 7.
constexpr DrawnWords kDrawn13 = {2, "ширина заливки", 4, "ширина контура", 6, 9};

// Null when the catalogue has no such key: FindEntryByKey reports that as 0, since entries count
// from 1.
const TRecItem* Entry(const EditorState& state, std::string_view key) {
    const int index = FindEntryByKey(state, std::string(key));
    return index == 0 ? nullptr : &state.ItemsForEditing[static_cast<size_t>(index)];
}

// A label size parameter: its first word, or the preview's own size when it has none.
void CheckFontSize(CheckedSkin& skin, std::string_view key, const std::string& whose) {
    const TRecItem* entry = Entry(skin.State(), key);
    if (!entry)
        return;
    const std::string size = GetWord(1, entry->Values[1], BlankSet);
    if (!size.empty() && !ParseInteger(size))
        skin.AddForEntry(*entry, skin.EntryLine(*entry), Severity::Error,
                         "предпросмотр остановится на " + whose + ": " +
                             NotIntegerText("размер", 1, size));
}

void CheckPolygon(CheckedSkin& skin, const TRecItem& entry) {
    // The brush has no fallback like that of a label size, so the word goes to ParseInteger even
    // when empty.
    const std::string brush = GetWord(1, entry.Values[1], BlankSet);
    if (!ParseInteger(brush))
        skin.AddForEntry(entry, skin.EntryLine(entry), Severity::Error,
                         kStops + NotIntegerText("шаблон кисти", 1, brush));
}

void CheckWidth(CheckedSkin& skin, const TRecItem& entry, int line, const std::string& definition,
                int n, const char* role) {
    // The integer test is made on what WidthPixels takes from the word, while the message quotes
    // the word in full.
    const std::string word = GetWord(n, definition, BlankSet);
    if (!ParseInteger(WidthPixels(word)))
        skin.AddForEntry(entry, line, Severity::Error, kStops + NotIntegerText(role, n, word));
}

// Checks one definition; returns its size word in upper case.
std::string CheckDefinition(CheckedSkin& skin, const TRecItem& entry, int line,
                            const std::string& definition) {
    const DrawnWords& drawn = skin.State().SkinVersion >= 13 ? kDrawn13 : kDrawn12;
    CheckWidth(skin, entry, line, definition, drawn.width1, drawn.role1);
    CheckWidth(skin, entry, line, definition, drawn.width2, drawn.role2);
    const std::string centring = GetWord(drawn.centring, definition, BlankSet);
    const std::string role = "центрирование по вертикали";
    if (centring.empty())
        skin.AddForEntry(entry, line, Severity::Error,
                         kStops + MissingWordText(role, drawn.centring));
    else if (!ParseBoolean(centring))
        skin.AddForEntry(entry, line, Severity::Error,
                         kStops + role + " " + Quoted(centring) +
                             " не является ни true, ни false, ни числом");
    // Upper case lets CheckLabelFonts find small, Small and SMALL under one name.
    return UpperCase(GetWord(drawn.size, definition, BlankSet));
}

// Every definition a redraw may take: each filled scale row of a 1.4 polyline (an absent one
// has its default in the default row), else the value. Returns the size words met.
std::set<std::string> CheckPolyline(CheckedSkin& skin, const TRecItem& entry) {
    std::set<std::string> sizes;
    // Only version 14 spreads definitions over scale rows; otherwise Values[1] is the single
    // definition and is checked even when empty.
    if (skin.State().SkinVersion != 14) {
        sizes.insert(CheckDefinition(skin, entry, skin.EntryLine(entry), entry.Values[1]));
        return sizes;
    }
    // Empty rows are skipped, so RowLine is asked only about rows that hold a definition.
    for (int row = 1; row <= kValueCount; ++row)
        if (!entry.Values[static_cast<size_t>(row)].empty())
            sizes.insert(CheckDefinition(skin, entry, skin.RowLine(entry, row),
                                         entry.Values[static_cast<size_t>(row)]));
    return sizes;
}

void CheckLabelFonts(CheckedSkin& skin, const std::set<std::string>& sizes) {
    // Version 11 names the two label size parameters differently; a size no polyline uses leaves
    // its parameter unchecked.
    const bool v11 = skin.State().SkinVersion == 11;
    if (sizes.contains("SMALL"))
        CheckFontSize(skin, v11 ? "SmallLabelFont" : "SmallPolylineFont",
                      "линиях с размером шрифта small");
    if (sizes.contains("MEDIUM"))
        CheckFontSize(skin, v11 ? "MediumLabelFont" : "MediumPolylineFont",
                      "линиях с размером шрифта medium");
}

} // namespace

void CheckPreview(CheckedSkin& skin) {
    const EditorState& state = skin.State();
    CheckFontSize(skin, "PolygonLabelFont", "полигонах");
    // The map page's scene: the route and satellite pages read colours only. A key drawn
    // twice is checked once.
    std::set<std::string_view> seen;
    std::set<std::string> sizes;
    for (const SceneRow& row : MapScene()) {
        // A repeated key and a key missing from the catalogue both end as null and are skipped.
        const TRecItem* entry = seen.insert(row.key).second ? Entry(state, row.key) : nullptr;
        if (!entry)
            continue;
        // Every scene kind other than the two polygon ones is treated as a polyline.
        if (row.kind == SceneKind::Polygon || row.kind == SceneKind::CurvedPolygon)
            CheckPolygon(skin, *entry);
        else
            sizes.merge(CheckPolyline(skin, *entry));
    }
    CheckLabelFonts(skin, sizes);
}

} // namespace pelvar::cli
