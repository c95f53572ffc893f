#pragma once

#include "core/model/editor_state.h"

#include <string>
#include <string_view>

namespace pelvar {

// The word of an entry's DefaultValue that gives word n of a value of editor kind typeItem; 0
// when the default has none. Our catalogues write polyline defaults in the 1.3 layout, so the
// polylines of 1.1 and 1.2 (kind 6) read theirs by meaning.
int DefaultWordOf(int typeItem, int n);
// DefaultWordOf for kind 6: the word of a 1.3-layout default that gives Polyline12 word n.
int Polyline12DefaultWord(int n);

// A value as the panel of the entry's kind shows it: its own words, then for each word it lacks
// the word of the entry's default (the screen variant's) where that fits the place, else the
// panel's neutral word; an optional word only from the default. An empty value stays empty (it
// accepts no edits). Words are joined by one space.
std::string WithMissingWords(const TRecItem& entry, std::string_view value);

// The same for a definition of a 1.4 polyline: a short one that ends in its scale number keeps
// that number last.
std::string RowWithMissingWords(const TRecItem& entry, std::string_view value);

} // namespace pelvar
