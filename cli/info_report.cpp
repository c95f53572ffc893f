#include "cli/info_report.h"

#include "cli/standard_output.h"

#include "core/model/text.h"

#include <set>
#include <sstream>

namespace pelvar::cli {

namespace {

// Object items of a section list: every item after its header item.
size_t ObjectCount(const ItemList& section) {
    return section.empty() ? 0 : section.size() - 1;
}

// The items that some entry is bound to, and how many entries are bound.
struct Binding {
    std::set<int> lines;
    int entries = 0;
};

Binding FindBinding(const EditorState& state) {
    Binding binding;
    const int count = CatalogueCount(state);
    for (int i = 1; i <= count; ++i) {
        const int line = state.ItemsForEditing[i].LineIndex;
        if (line >= 0) {
            binding.lines.insert(line);
            ++binding.entries;
        }
    }
    return binding;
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
    const Binding bound = FindBinding(state);
    std::vector<std::string> unmatched;
    for (size_t i = 0; i < state.SkinLines.size(); ++i)
        if (!bound.lines.contains(static_cast<int>(i)))
            unmatched.push_back(ItemLine(state.SkinLines[i]));

    std::ostringstream out;
    out << "version: " << state.SkinVersion / 10 << '.' << state.SkinVersion % 10 << '\n'
        << "general items: " << state.ParamsList.size() << '\n'
        << "polygon items: " << ObjectCount(state.PolygonsList) << '\n'
        << "polyline items: " << ObjectCount(state.PolylinesList) << '\n'
        << "point items: " << ObjectCount(state.PointsList) << '\n'
        << "bound entries: " << bound.entries << '\n'
        << "unbound entries: " << CatalogueCount(state) - bound.entries << '\n'
        << "lines without entry: " << unmatched.size() << '\n';
    for (const std::string& line : unmatched)
        out << "  " << PrintableText(line) << '\n';
    return out.str();
}

} // namespace pelvar::cli
