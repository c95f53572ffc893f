#pragma once

#include <array>
#include <string_view>

namespace pelvar {

// Built-in texts and tables. Texts that the user sees are UTF-8 here; texts compared with file
// contents are plain ASCII.

inline constexpr std::string_view TreeKeySeparator = "||-||";
// Items of the brush picker with the standard 28 brush images.
inline constexpr int kStandardBrushItems = 29;
// The largest brush value a picker of that many items offers: item v + 2 shows value v, and the
// last item is the picker's own.
inline constexpr int LargestBrush(int brushItems) {
    return brushItems - 3;
}
inline constexpr std::string_view HeaderComment = "# Prepared with Pelvar by Kestovan";
inline constexpr std::array<std::string_view, 4> TreeLayoutFileNames = {"tv11.cfg", "tv12.cfg",
                                                                        "tv13.cfg", "tv14.cfg"};

// Rows 1..30 (index 0 unused): the map scales of the preview and of 1.4 polyline definitions.
inline constexpr std::array<std::string_view, 31> ScaleNames = {
    "",      "5м",    "8м",    "12м",   "20м",    "30м",    "50м",     "80м",
    "120м",  "200м",  "300м",  "500м",  "800м",   "1.2км",  "2км",     "3км",
    "5км",   "8км",   "12км",  "20км",  "30км",   "50км",   "80км",    "120км",
    "200км", "300км", "500км", "800км", "1200км", "2000км", "и меньше"};
// The preview's zoom stops before row 30, "и меньше".
inline constexpr int kLastPreviewScale = 29;

struct TNNDefColorItem {
    std::string_view HexCode;     // RRGGBB, upper case
    std::string_view EnglishName; // as skin files write it
    std::string_view RussianName; // UTF-8
};

inline constexpr std::array<TNNDefColorItem, 17> ColorTable = {{
    {"000000", "black", "черный"},
    {"FFFFFF", "white", "белый"},
    {"CCCCCC", "ltgray", "светло-серый"},
    {"888888", "gray", "серый"},
    {"444444", "dkgray", "темно-серый"},
    {"FF0000", "red", "красный"},
    {"880000", "dkred", "темно-красный"},
    {"00FF00", "green", "зеленый"},
    {"008800", "dkgreen", "темно-зеленый"},
    {"0000FF", "blue", "синий"},
    {"000088", "dkblue", "темно-синий"},
    {"FFFF00", "yellow", "желтый"},
    {"888800", "dkyellow", "темно-желтый"},
    {"00FFFF", "cyan", "голубой"},
    {"008888", "dkcyan", "темно-голубой"},
    {"FF00FF", "magenta", "пурпурный"},
    {"880088", "dkmagenta", "пурпурный темный"},
}};

// Indexed by the style number the preview draws with.
inline constexpr std::array<std::string_view, 5> StyleWords = {"none", "null", "solid", "dash",
                                                               "dot"};
inline constexpr std::array<std::string_view, 5> StyleNamesRu = {"нет", "нет (null)", "сплошная",
                                                                 "тире", "точки"};

// Rows 1..3 (index 0 unused).
inline constexpr std::array<std::string_view, 4> PreviewPageNames = {"", "Карта", "Маршрут",
                                                                     "Спутники"};
// The same pages in the words of `pelvar-cli render --page`, which also name saved page images.
inline constexpr std::array<std::string_view, 4> PreviewPageWords = {"", "map", "route",
                                                                     "satellites"};

} // namespace pelvar
