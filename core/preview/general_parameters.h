#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace pelvar {

// The general parameters that the preview pages read, named by what they give the pages.
enum class GeneralParameter {
    BackgroundColor,    // the map and route pages' background
    HouseEdgeColor,     // the outline of the houses, the scene's first polygons
    PolygonLabelFont,   // the size of the polygons' labels
    DialogCenterColor,  // the satellite page's gradient: its colour in the middle
    DialogOuterColor,   // and at the corners
    SmallLabelFont11,   // the size of "small" polyline labels in version 1.1
    MediumLabelFont11,  // the size of "medium" ones
    SmallPolylineFont,  // the size of "small" polyline labels in versions 1.2 to 1.4
    MediumPolylineFont, // the size of "medium" ones
    ArrowFillColor,     // in versions 1.1 and 1.2, the arrows of polylines whose default has one
    ArrowEdgeColor,     // and their outline
};

struct GeneralParameterKey {
    GeneralParameter parameter;
    std::string_view key;
};

// Every general parameter the preview reads and its key, in the order of GeneralParameter.
inline constexpr std::array<GeneralParameterKey, 11> kGeneralParameters = {{
    {GeneralParameter::BackgroundColor, "BackgroundColor"},
    {GeneralParameter::HouseEdgeColor, "HouseEdgeColor"},
    {GeneralParameter::PolygonLabelFont, "PolygonLabelFont"},
    {GeneralParameter::DialogCenterColor, "DlgBgColor1"},
    {GeneralParameter::DialogOuterColor, "DlgBgColor2"},
    {GeneralParameter::SmallLabelFont11, "SmallLabelFont"},
    {GeneralParameter::MediumLabelFont11, "MediumLabelFont"},
    {GeneralParameter::SmallPolylineFont, "SmallPolylineFont"},
    {GeneralParameter::MediumPolylineFont, "MediumPolylineFont"},
    {GeneralParameter::ArrowFillColor, "ArrowFillColor"},
    {GeneralParameter::ArrowEdgeColor, "ArrowEdgeColor"},
}};

constexpr bool InParameterOrder() {
    for (size_t i = 0; i < kGeneralParameters.size(); ++i)
        if (static_cast<size_t>(kGeneralParameters[i].parameter) != i)
            return false;
    return true;
}
static_assert(InParameterOrder(), "a general parameter out of its place in the table");

// The key of a general parameter in the catalogues and skin files.
constexpr std::string_view KeyOf(GeneralParameter parameter) {
    return kGeneralParameters[static_cast<size_t>(parameter)].key;
}

} // namespace pelvar
