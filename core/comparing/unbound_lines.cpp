#include "core/comparing/unbound_lines.h"

#include "core/comparing/compared_text.h"
#include "core/model/editor_kind_numbers.h"
#include "core/model/text.h"
#include "core/model/value_grammar.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <unordered_map>

namespace pelvar {

namespace {

struct UnboundLine {
    std::string_view key; // the item's, which outlives the comparison
    ComparedText text;
    std::string place;    // section and key: where a changed line stands in both files
    std::string identity; // place and text, as lines compare
};

// 0 for the general part, 1 to 3 for the sections POLYGONS, POLYLINES and POINTS.
char SectionOf(const EditorState& state, size_t line) {
    const auto at = static_cast<int>(line);
    if (state.PointsLine >= 0 && at >= state.PointsLine)
        return '3';
    if (state.PolylinesLine >= 0 && at >= state.PolylinesLine)
        return '2';
    if (state.PolygonsLine >= 0 && at >= state.PolygonsLine)
        return '1';
    return '0';
}

std::string PlaceOf(char section, std::string_view key) {
    std::string place = UpperCase(key);
    if (section != '0' && place.size() > 1)
        place.erase(0, std::min(place.find_first_not_of('0'), place.size() - 1));
    return section + place;
}

void AddLine(std::vector<UnboundLine>& lines, const Item& item, char section,
             std::string_view text) {
    UnboundLine line{item.Key(),
                     MakeComparedText(ValuePart(text), CommentPart(text)),
                     PlaceOf(section, item.Key()),
                     {}};
    line.identity = line.place + '\n' + UpperCase(line.text.value) + '\n' + line.text.comment;
    lines.push_back(std::move(line));
}

// How many definition lines of each item its entries hold: none of a line no entry is bound to;
// every one of a polyline of scale rows; else the first (before 1.4, a second line of the same
// code that reading keeps is written back as it was read, no entry's).
std::vector<size_t> HeldLines(const EditorState& state) {
    std::vector<size_t> held(state.SkinLines.size(), 0);
    const int count = CatalogueCount(state);
    for (int i = 1; i <= count; ++i) {
        const TRecItem& entry = state.ItemsForEditing[static_cast<size_t>(i)];
        if (entry.LineIndex >= 0 && static_cast<size_t>(entry.LineIndex) < held.size()) {
            size_t& lines = held[static_cast<size_t>(entry.LineIndex)];
            lines = std::max(lines, HasScaleRows(entry.TYPEITEM) ? SIZE_MAX : size_t{1});
        }
    }
    return held;
}

std::vector<UnboundLine> UnboundLines(const EditorState& state) {
    const std::vector<size_t> held = HeldLines(state);
    std::vector<UnboundLine> lines;
    for (size_t i = 0; i < state.SkinLines.size(); ++i) {
        const Item& item = state.SkinLines[i];
        const char section = SectionOf(state, i);
        const size_t parts = item.PartCount();
        if (held[i] == 0 && parts < 2)
            AddLine(lines, item, section, "");
        for (size_t g = 1; g < parts; ++g)
            if (g > held[i])
                AddLine(lines, item, section, item.Part(g));
    }
    return lines;
}

// The lines of from that the other list has not, each line of the other list matching one.
std::vector<const UnboundLine*> Unmatched(const std::vector<UnboundLine>& from,
                                          const std::vector<UnboundLine>& other) {
    std::unordered_map<std::string_view, size_t> counts;
    for (const UnboundLine& line : other)
        ++counts[line.identity];
    std::vector<const UnboundLine*> unmatched;
    for (const UnboundLine& line : from) {
        const auto found = counts.find(line.identity);
        if (found != counts.end() && found->second > 0)
            --found->second;
        else
            unmatched.push_back(&line);
    }
    return unmatched;
}

Difference LineDifference(const UnboundLine* a, const UnboundLine* b) {
    Difference difference{Difference::Kind::Line, std::string((a ? a : b)->key), {}, 0, {}, {}};
    if (a)
        difference.a = ShownText(a->text);
    if (b)
        difference.b = ShownText(b->text);
    return difference;
}

} // namespace

std::vector<Difference> UnboundLineDifferences(const EditorState& a, const EditorState& b) {
    const std::vector<UnboundLine> linesA = UnboundLines(a);
    const std::vector<UnboundLine> linesB = UnboundLines(b);
    const std::vector<const UnboundLine*> onlyA = Unmatched(linesA, linesB);
    const std::vector<const UnboundLine*> onlyB = Unmatched(linesB, linesA);
    std::unordered_map<std::string_view, std::deque<size_t>> addedAt;
    for (size_t j = 0; j < onlyB.size(); ++j)
        addedAt[onlyB[j]->place].push_back(j);
    std::vector<bool> pairedB(onlyB.size(), false);
    std::vector<Difference> differences;
    for (const UnboundLine* line : onlyA) {
        const UnboundLine* changed = nullptr;
        const auto added = addedAt.find(line->place);
        if (added != addedAt.end() && !added->second.empty()) {
            pairedB[added->second.front()] = true;
            changed = onlyB[added->second.front()];
            added->second.pop_front();
        }
        differences.push_back(LineDifference(line, changed));
    }
    for (size_t j = 0; j < onlyB.size(); ++j)
        if (!pairedB[j])
            differences.push_back(LineDifference(nullptr, onlyB[j]));
    return differences;
}

} // namespace pelvar
