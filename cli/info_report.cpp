#include "cli/info_report.h"

#include "cli/standard_output.h"

#include "core/model/skin_version.h"
#include "core/model/text.h"

#include <ostream>
#include <set>
#include <string_view>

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

// Prints cp1251 text as UTF-8 for a terminal a piece at a time: a word of the file may be as long
// as the file.
void WriteUtf8(std::ostream& out, std::string_view text) {
    constexpr size_t kPiece = 64 * 1024;
    for (size_t at = 0; at < text.size(); at += kPiece)
        out << PrintableText(Cp1251ToUtf8(text.substr(at, kPiece)));
}

// Prints the item as its first file line reads: key, end code of an object, first value text.
void WriteItemLine(std::ostream& out, const Item& item) {
    WriteUtf8(out, item.Key());
    if (item.HasParts() && item.Part(0) != "-1") {
        out << ' ';
        WriteUtf8(out, item.Part(0));
    }
    if (item.PartCount() > 1) {
        out << ' ';
        WriteUtf8(out, item.Part(1));
    }
}

} // namespace

void WriteInfoReport(std::ostream& out, const EditorState& state) {
    const Binding bound = FindBinding(state);
    const auto unmatched = [&bound](size_t i) {
        return !bound.lines.contains(static_cast<int>(i));
    };
    size_t unmatchedCount = 0;
    for (size_t i = 0; i < state.SkinLines.size(); ++i)
        unmatchedCount += unmatched(i) ? 1 : 0;
    out << "version: " << VersionName(state.SkinVersion) << '\n'
        << "general items: " << state.ParamsList.size() << '\n'
        << "polygon items: " << ObjectCount(state.PolygonsList) << '\n'
        << "polyline items: " << ObjectCount(state.PolylinesList) << '\n'
        << "point items: " << ObjectCount(state.PointsList) << '\n'
        << "bound entries: " << bound.entries << '\n'
        << "unbound entries: " << CatalogueCount(state) - bound.entries << '\n'
        << "lines without entry: " << unmatchedCount << '\n';
    // A line at a time: the lines of a large file, all converted at once, would take as much
    // memory again as the file.
    for (size_t i = 0; i < state.SkinLines.size(); ++i)
        if (unmatched(i)) {
            out << "  ";
            WriteItemLine(out, state.SkinLines[i]);
            out << '\n';
        }
}

} // namespace pelvar::cli
