#pragma once

#include "core/model/item.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace pelvar {

// Compacting the section lists of the copy that is written: joined code runs and dropped scale
// lines. The copy holds the working lists' own items where it changes nothing, so an item changed
// here becomes an item of its own first.

// Joins runs of object items of consecutive codes and equal definitions into one item whose end
// code is the run's last code, among the items of list from index section on: the section, its
// header first. Items are never changed in place: a run's first item becomes an item of its own,
// so the list may hold the working lists' items.
void MergeCodeRuns(ItemList& list, size_t section);

// A definition line that DropRedundantScaleLines leaves out.
struct DroppedScaleLine {
    std::string key;  // the polyline's (cp1251)
    std::string text; // the value text dropped
    std::string next; // the value text of the next line written, which reads the same but its mark
};

// Of two neighbouring definition lines of a polyline that differ only in their scale mark, drops
// the earlier one unless it has a comment, among the items of list from index section on, the
// header first. An item that loses lines gets parts of its own. Returns the lines dropped.
std::vector<DroppedScaleLine> DropRedundantScaleLines(ItemList& list, size_t section);

// Whether DropRedundantScaleLines drops the definition line text (a value text, its comment
// included) that next follows.
bool IsRedundantScaleLine(std::string_view text, std::string_view next);

} // namespace pelvar
