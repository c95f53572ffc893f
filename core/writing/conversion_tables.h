#pragma once

#include "core/model/version_parameters.h" // NewKeys12, LogPixelKey

#include <array>
#include <string_view>

namespace pelvar {

// General parameters whose version-1.1 value holds a common word, the QVGA alternative and the VGA
// alternative.
inline constexpr std::array<std::string_view, 15> TwoVariantKeys11 = {
    "ManualRouteColor1",   "ManualRouteColor2",
    "ActiveRouteColor1",   "ActiveRouteColor2",
    "RouteManeuverColor1", "RouteManeuverColor2",
    "PosCursorColor",      "JamHigh",
    "BorderJamHigh",       "JamMiddle",
    "BorderJamMiddle",     "JamLow",
    "BorderJamLow",        "JamNo",
    "BorderJamNo"};

// Keys that version 1.2 no longer has.
inline constexpr std::array<std::string_view, 41> DroppedKeys12 = {"GaugeDarkHeaderStyle",
                                                                   "GaugeDarkBodyStyle",
                                                                   "GaugeDarkHeaderColor",
                                                                   "GaugeDarkValueColor",
                                                                   "GaugeDarkShadowColor",
                                                                   "GaugeLightHeaderStyle",
                                                                   "GaugeLightBodyStyle",
                                                                   "GaugeLightHeaderColor",
                                                                   "GaugeLightValueColor",
                                                                   "GaugeLightShadowColor",
                                                                   "GaugeSelectedHeaderStyle",
                                                                   "GaugeSelectedBodyStyle",
                                                                   "GaugeSelectedHeaderColor",
                                                                   "GaugeSelectedValueColor",
                                                                   "GaugeSelectedShadowColor",
                                                                   "TopInfoBarStyle",
                                                                   "TopInfoBarTextColor",
                                                                   "BottomInfoBarStyle",
                                                                   "BottomInfoBarTextColor",
                                                                   "EditBoxStyle",
                                                                   "EditBoxTextColor",
                                                                   "EditBoxAltTextColor",
                                                                   "ComboBoxStyle",
                                                                   "ComboBoxTextColor",
                                                                   "TrackBarStyle",
                                                                   "KbrdBtnStyle",
                                                                   "KbrdFuncBtnStyle",
                                                                   "KbrdFuncBtnTextColor",
                                                                   "KbrdFuncBtnTextShadowColor",
                                                                   "KbrdSelectedBtnStyle",
                                                                   "KbrdSelectedBtnTextColor",
                                                                   "KbrdSelectedBtnTextShadowColor",
                                                                   "KbrdDisabledBtnStyle",
                                                                   "KbrdDisabledBtnTextColor",
                                                                   "KbrdDisabledBtnTextShadowColor",
                                                                   "brushes.png",
                                                                   "brushes32.png",
                                                                   "poi.png",
                                                                   "poi32.png",
                                                                   "MediumRotatedFont",
                                                                   "SmallRotatedFont"};

// General parameters that version 1.3 expresses as the polyline objects 100 to 120.
inline constexpr std::array<std::string_view, 17> MovedKeys13 = {
    "TrackColor",        "ManualRouteColor1", "ManualRouteColor2",
    "ActiveRouteColor1", "ActiveRouteColor2", "JamHigh",
    "BorderJamHigh",     "ArrowJamHigh",      "JamMiddle",
    "BorderJamMiddle",   "ArrowJamMiddle",    "JamLow",
    "BorderJamLow",      "ArrowJamLow",       "JamNo",
    "BorderJamNo",       "ArrowJamNo"};

} // namespace pelvar
