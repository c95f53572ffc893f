#include "cli/info_report.h"

#include "core/text.h"

#include <set>
#include <sstream>

namespace pelvar::cli {

namespace {

// Object items of a section list: every item after its header item.
size_t ObjectCount(const ItemList& section) {
    return section.empty() ? 0 : section.size() - 1;
}

std::set<int> BoundLines(const EditorState& state) {
    std::set<int> lines;
    const int count = CatalogueCount(state);
    for (int i = 1; i <= count; ++i)
        if (state.ItemsForEditing[i].LineIndex >= 0)
            lines.insert(state.ItemsForEditing[i].LineIndex);
    return lines;
}

int BoundEntryCount(const EditorState& state) {
    int bound = 0;
    const int count = CatalogueCount(state);
    for (int i = 1; i <= count; ++i)
        bound += state.ItemsForEditing[i].LineIndex >= 0 ? 1 : 0;
    return bound;
}

// The item as its first file line reads: key, end code of an object, first value text.
std::string ItemLine(const Item& item) {
    std::string line = item.key;
    if (item.parts && !item.parts->empty() && (*item.parts)[0] != "-1")
        line += " " + (*item.parts)[0];
    if (item.parts && item.parts->size() > 1)
        line += " " + (*item.parts)[1];
    return Cp1251ToUtf8(line);
}

} // namespace

std::string InfoReport(const EditorState& state) {
    const std::set<int> bound = BoundLines(state);
    std::vector<std::string> unmatched;
    for (size_t i = 0; i < state.SkinLines.size(); ++i)
        if (!bound.contains(static_cast<int>(i)))
            unmatched.push_back(ItemLine(state.SkinLines[i]));

    const int entries = CatalogueCount(state);
    const int boundEntries = BoundEntryCount(state);
    std::ostringstream out;
    out << "version: " << state.SkinVersion / 10 << '.' << state.SkinVersion % 10 << '\n'
        << "general items: " << state.ParamsList.size() << '\n'
        << "polygon items: " << ObjectCount(state.PolygonsList) << '\n'
        << "polyline items: " << ObjectCount(state.PolylinesList) << '\n'
        << "point items: " << ObjectCount(state.PointsList) << '\n'
        << "bound entries: " << boundEntries << '\n'
        << "unbound entries: " << entries - boundEntries << '\n'
        << "lines without entry: " << unmatched.size() << '\n';
    for (const std::string& line : unmatched)
        out << "  " << line << '\n';
    return out.str();
}

} // namespace pelvar::cli
