// Keys that the conversions and the preview look up in the delivered catalogues
// (data/11.ini ... data/14.ini), for tests that walk the data files.
#pragma once

namespace pelvar::data_keys {

// Section entries of every catalogue: NAME in lower case (the 1.2 -> 1.3 conversion compares them
// with letter case), TYPEITEM 0. The section name is the same text.
inline constexpr const char* kSectionNames[] = {"polygons", "polylines", "points"};

// Read by the map, route and satellite pages in every version; every catalogue holds them.
inline constexpr const char* kPreviewKeys[] = {"BackgroundColor",
                                               "HouseEdgeColor",
                                               "PolygonLabelFont",
                                               "DlgBgColor1",
                                               "DlgBgColor2",
                                               "p6c",
                                               "p6d",
                                               "p6e",
                                               "p6f",
                                               "p17",
                                               "p48",
                                               "l5",
                                               "l4",
                                               "l2",
                                               "l1",
                                               "l3",
                                               "l43",
                                               "l9",
                                               "l8",
                                               "la",
                                               "l6",
                                               "l7",
                                               "l0",
                                               "lc",
                                               "lb",
                                               "l14",
                                               "l16",
                                               "l3f",
                                               "l44",
                                               "l46"};

// Polyline label sizes of version 1.1; held by 11.ini (and, as 1.2 fonts, by 12.ini ... 14.ini).
inline constexpr const char* kPreviewKeys11[] = {"SmallLabelFont", "MediumLabelFont"};

// Polyline label sizes of versions 1.2 to 1.4; held by all four catalogues (11.ini has them as
// parameters that the 1.1 -> 1.2 conversion adds).
inline constexpr const char* kPreviewKeys12To14[] = {"SmallPolylineFont", "MediumPolylineFont"};

// Arrow colours of polylines whose default carries an arrow, read for versions 1.1 and 1.2;
// every catalogue holds them.
inline constexpr const char* kPreviewArrowKeys[] = {"ArrowFillColor", "ArrowEdgeColor"};

// Polylines whose defaults carry an arrow colour (word 10) in every catalogue; the map page
// draws their arrows in versions 1.1 and 1.2 from the defaults.
inline constexpr const char* kDefaultArrowPolylines[] = {"l43", "lc"};

// Looked up by key by the 1.1 -> 1.2 conversion besides the parameters it adds (NewKeys12 of
// core/conversion_tables.h, found by NAME). All four catalogues hold them.
inline constexpr const char* kConversion11To12Keys[] = {"LogPixel"};

// Polylines whose defaults the 1.2 -> 1.3 conversion reads (by NAME, the key without its "l"):
// polyline entries of all four catalogues.
inline constexpr const char* kConversion12To13Keys[] = {"l100", "l101", "l102", "l103",
                                                        "l110", "l111", "l120"};

} // namespace pelvar::data_keys
