// Keys that the preview looks up in the delivered catalogues (data/11.ini ... data/14.ini) and that
// no table of the code lists, for tests that walk the data files. The keys the conversions look up
// come from their own tables (core/writing/conversion_tables.h, NewPolylineCodes13).
#pragma once

namespace pelvar::data_keys {

// Section entries of every catalogue: NAME in lower case (the 1.2 -> 1.3 conversion compares them
// with letter case), TYPEITEM 0. The section name is the same text.
inline constexpr const char* kSectionNames[] = {"polygons", "polylines", "points"};

// General parameters read by the map, route and satellite pages in every version; every catalogue
// holds them. (The map page's objects are MapScene's keys, which tests/render checks.)
inline constexpr const char* kPreviewKeys[] = {"BackgroundColor", "HouseEdgeColor",
                                               "PolygonLabelFont", "DlgBgColor1", "DlgBgColor2"};

// Polyline label sizes of version 1.1; held by 11.ini (and, as 1.2 fonts, by 12.ini ... 14.ini).
inline constexpr const char* kPreviewKeys11[] = {"SmallLabelFont", "MediumLabelFont"};

// Polyline label sizes of versions 1.2 to 1.4; held by all four catalogues (11.ini has them as
// parameters that the 1.1 -> 1.2 conversion adds).
inline constexpr const char* kPreviewKeys12To14[] = {"SmallPolylineFont", "MediumPolylineFont"};

// Arrow colours of polylines whose default carries an arrow, read for versions 1.1 and 1.2;
// every catalogue holds them.
inline constexpr const char* kPreviewArrowKeys[] = {"ArrowFillColor", "ArrowEdgeColor"};

// Polylines whose defaults carry an arrow colour (Polyline13::ArrowColor) in every catalogue; the
// map page draws their arrows in versions 1.1 and 1.2 from the defaults.
inline constexpr const char* kDefaultArrowPolylines[] = {"l43", "lc"};

} // namespace pelvar::data_keys
