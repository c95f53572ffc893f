/*
 * Collects the findings of one skin in the order the checks add them and hands them out sorted by
 * line, without repeats. Lines are worked out from the origins noted for the items.
 */
#include "cli/checked_skin.h"

#include "core/model/text.h"

#include <algorithm>
#include <set>
#include <tuple>
#include <utility>

namespace pelvar::cli {

int CheckedSkin::Line(int item, size_t text) const {
    return ItemFileLine(origins_, item, text);
}

int CheckedSkin::RowLine(const TRecItem& entry, int row) const {
    return ScaleRowLine(state_, origins_, entry, row);
}

void CheckedSkin::Add(int line, const std::string& key, Severity severity,
                      const std::string& message) {
    findings_.push_back({line, key, severity, message});
}

void CheckedSkin::AddForEntry(const TRecItem& entry, int line, Severity severity,
                              const std::string& message) {
    Add(line, Cp1251ToUtf8(entry.NAMECFG), severity, message);
}

// The key is not compared, so two entries with the same message on one line give one finding.
// Findings without a line are all kept.
std::vector<Finding> CheckedSkin::Findings() const {
    std::vector<Finding> sorted;
    std::set<std::tuple<int, Severity, std::string>> seen;
    for (const Finding& finding : findings_)
        if (finding.line == 0 ||
            seen.insert({finding.line, finding.severity, finding.message}).second)
            sorted.push_back(finding);
    std::stable_sort(sorted.begin(), sorted.end(), [](const Finding& a, const Finding& b) {
        return std::pair(a.line == 0, a.line) < std::pair(b.line == 0, b.line);
    });
    return sorted;
}

} // namespace pelvar::cli
