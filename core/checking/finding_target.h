#pragma once

#include "core/checking/checked_skin.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace pelvar {

// What a finding points at in the editor.
struct FindingTarget {
    int entry = 0; // catalogue index of the entry its key names; 0 for none
    int node = -1; // the tree node that shows that entry; -1 for none
    int row =
        0; // for a version-1.4 polyline, the scale row of the definition on its line; 0 for none
};

// Tells the targets of the findings of one checked skin: the catalogue's keys and the tree's
// nodes looked up once, not once a finding.
class FindingTargets {
public:
    explicit FindingTargets(const CheckedSkin& skin);

    FindingTarget Of(const Finding& finding) const;

private:
    const CheckedSkin& skin_;
    std::unordered_map<std::string, int> entries_; // by upper-case key (cp1251)
    std::vector<int> nodes_;                       // by catalogue index
};

} // namespace pelvar
