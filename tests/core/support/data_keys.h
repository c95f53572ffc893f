// Keys of the delivered catalogues (data/11.ini ... data/14.ini) that no table of the code lists,
// for tests that walk the data files. The keys the conversions look up come from their own tables
// (core/writing/conversion_tables.h, NewPolylineCodes13), the general parameters the preview reads
// from kGeneralParameters (core/preview/general_parameters.h), the section entries from
// kSectionEntries (core/model/entry_ranges.h).
#pragma once

namespace pelvar::data_keys {

// Polylines whose defaults carry an arrow colour (Polyline13::ArrowColor) in every catalogue; the
// map page draws their arrows in versions 1.1 and 1.2 from the defaults.
inline constexpr const char* kDefaultArrowPolylines[] = {"l43", "lc"};

} // namespace pelvar::data_keys
