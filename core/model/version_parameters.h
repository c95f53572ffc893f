#pragma once

#include "core/model/editor_state.h"

#include <array>
#include <string_view>

namespace pelvar {

// The parameter that the 1.1 -> 1.2 conversion adds besides NewKeys12, valued by the screen variant
// of the load.
inline constexpr std::string_view LogPixelKey = "LogPixel";

// Parameters that version 1.2 adds, in the order they are written.
inline constexpr std::array<std::string_view, 30> NewKeys12 = {"TinyFont",
                                                               "SmallFont",
                                                               "MediumFont",
                                                               "Font",
                                                               "LargeFont",
                                                               "BoldFont",
                                                               "TinyBoldFont",
                                                               "SmallBoldFont",
                                                               "LargeBoldFont",
                                                               "SearchFont",
                                                               "GaugeFont",
                                                               "LargeMenuFont",
                                                               "PolygonLabelFont",
                                                               "PointLabelFont",
                                                               "SmallLabelFont",
                                                               "MediumLabelFont",
                                                               "BigLabelFont",
                                                               "GaugeTitleSmallFont",
                                                               "GaugeTitleBigFont",
                                                               "GaugeDataSmallFont",
                                                               "GaugeDataBigFont",
                                                               "GaugeData2SmallFont",
                                                               "GaugeData2BigFont",
                                                               "GaugeUnitsSmallFont",
                                                               "GaugeUnitsBigFont",
                                                               "MediumPolylineFont",
                                                               "SmallPolylineFont",
                                                               "MapNextStreetGaugeHeight",
                                                               "MapCurStreetGaugeHeight",
                                                               "MapProgressBarHeight"};

// Whether the entry is a parameter of the opened file's version: a version-1.1 catalogue also
// holds what the 1.1 -> 1.2 conversion adds, which a 1.1 file does not use.
bool IsParameterOfVersion(const EditorState& state, const TRecItem& entry);

} // namespace pelvar
