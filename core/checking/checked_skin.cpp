#include "core/checking/checked_skin.h"

#include "core/model/text.h"

#include <algorithm>
#include <set>
#include <string_view>
#include <utility>

namespace pelvar {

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

std::vector<Finding> CheckedSkin::TakeFindings() {
    // Sorted first, so that the repeats of a line's message stand side by side with that line's
    // other findings; a view of each message tells the repeats without copying any.
    std::stable_sort(findings_.begin(), findings_.end(), [](const Finding& a, const Finding& b) {
        return std::pair(a.line == 0, a.line) < std::pair(b.line == 0, b.line);
    });
    // The findings kept are moved to the front in place: a second list would take as much memory
    // again. A kept message stays where it is once seen, so its view stays valid.
    std::set<std::pair<Severity, std::string_view>> seen; // of the line in hand
    size_t kept = 0;
    for (Finding& finding : findings_) {
        if (kept > 0 && findings_[kept - 1].line != finding.line)
            seen.clear();
        if (finding.line != 0 && seen.contains({finding.severity, finding.message}))
            continue;
        if (&finding != &findings_[kept])
            findings_[kept] = std::move(finding);
        if (findings_[kept].line != 0)
            seen.insert({findings_[kept].severity, findings_[kept].message});
        ++kept;
    }
    findings_.resize(kept);
    return std::move(findings_);
}

} // namespace pelvar
