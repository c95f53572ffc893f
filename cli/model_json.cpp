/*
 * Builds one JSON object from the loaded state and prints it in two pieces around a streamed
 * array. The small builders turn the entries and the tree into complete JSON values, passing texts
 * through Cp1251ToUtf8. WriteModelJson renders all of that first with an empty array standing for
 * the items, then cuts the text at that spot and lets WriteJsonArray fill the gap, calling
 * ItemJson for one skin line at a time.
 */
#include "cli/model_json.h"

#include "cli/json_output.h"
#include "core/model/text.h"

#include <nlohmann/json.hpp>

#include <ostream>
#include <string_view>

namespace pelvar::cli {

using nlohmann::ordered_json;

namespace {

ordered_json ItemJson(const Item& item) {
    ordered_json parts = ordered_json::array();
    for (size_t i = 0; i < item.PartCount(); ++i)
        parts.push_back(Cp1251ToUtf8(item.Part(i)));
    return {{"key", Cp1251ToUtf8(item.Key())}, {"parts", parts}};
}

ordered_json EntryJson(int index, const TRecItem& entry) {
    ordered_json values = ordered_json::array();
    ordered_json rowComments = ordered_json::array();
    // Values and RowComments are read from 1 up to and including kValueCount, so element 0 of the
    // printed arrays holds slot 1.
    for (int k = 1; k <= kValueCount; ++k) {
        values.push_back(Cp1251ToUtf8(entry.Values[k]));
        rowComments.push_back(Cp1251ToUtf8(entry.RowComments[k]));
    }
    return {
        {"index", index},
        {"key", Cp1251ToUtf8(entry.NAMECFG)},
        {"name", Cp1251ToUtf8(entry.NAME)},
        {"type", entry.TYPEITEM},
        {"line", entry.LineIndex},
        {"values", values},
        {"comment", Cp1251ToUtf8(entry.Comment)},
        {"edited", entry.Edited},
        {"specFor11", entry.SpecFor11},
        {"valueQVGA", Cp1251ToUtf8(entry.ValueQVGA)},
        {"valueVGA", Cp1251ToUtf8(entry.ValueVGA)},
        {"default", Cp1251ToUtf8(entry.DefaultValue)},
        {"polygon", entry.ItsPolygon},
        {"polyline", entry.ItsPolyline},
        {"point", entry.ItsPoint},
        {"rowComments", rowComments},
    };
}

ordered_json EntriesJson(const EditorState& state) {
    ordered_json list = ordered_json::array();
    // ItemsForEditing is read from 1 to count inclusive, and the same number is printed as
    // "index": the first array element has index 1.
    const int count = CatalogueCount(state);
    for (int i = 1; i <= count; ++i)
        list.push_back(EntryJson(i, state.ItemsForEditing[i]));
    return list;
}

ordered_json TreeJson(const EditorState& state) {
    ordered_json list = ordered_json::array();
    for (size_t k = 0; k < state.TreeNodes.size(); ++k) {
        const TreeNode& node = state.TreeNodes[k];
        list.push_back({{"caption", Cp1251ToUtf8(node.caption)},
                        {"depth", node.depth},
                        {"entry", state.TreeItemIndex.at(k)}});
    }
    return list;
}

} // namespace

void WriteModelJson(std::ostream& out, const EditorState& state) {
    // The items take the place of the empty array in the rest, printed as one value.
    const ordered_json rest = {
        {"version", state.SkinVersion},
        {"vga", state.UseVGA},
        {"sections",
         {{"polygons", state.PolygonsLine},
          {"polylines", state.PolylinesLine},
          {"points", state.PointsLine}}},
        {"items", ordered_json::array()},
        {"entries", EntriesJson(state)},
        {"tree", TreeJson(state)},
    };
    // Rendering finishes before the first write to out, so an exception thrown here leaves out
    // untouched.
    const std::string text = rest.dump(2);
    const std::string_view place = "\"items\": []";
    // The first match is the placeholder: ordered_json keeps the keys in the order given, so only
    // version, vga and sections come before it. A text with the same words could not match either,
    // since its quotes are printed as \".
    const size_t at = text.find(place);
    out << std::string_view(text).substr(0, at) << "\"items\": ";
    // One at a time: as one JSON value the items would take many times the memory of the model.
    WriteJsonArray(
        out, state.SkinLines.size(), [&state](size_t i) { return ItemJson(state.SkinLines[i]); },
        1);
    // The placeholder is 11 characters long, so with at = 120 the tail resumes at 131, with the
    // comma before "entries".
    out << std::string_view(text).substr(at + place.size()) << '\n';
}

} // namespace pelvar::cli
