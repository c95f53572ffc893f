#pragma once

// Small skin files (UTF-8 here, written in cp1251 by the tests) whose saved form is known line
// by line.
namespace pelvar::cli_test {

// Two-variant: JamNo holds a QVGA and a VGA alternative, polyline 1 both widths of each line.
inline constexpr const char* kSkin11 =
    "NAVITEL Skin Version 1.1\n"
    "NAVITELSKINVERSION 1.1\n"
    "BackgroundColor FFFFFF\n"
    "JamNo 00C000 4 7 # free\n"
    "POLYGONS\n"
    "02 0 -1 F0EAD8 black white\n"
    "POLYLINES\n"
    "1 0 solid 6 12 A05000 solid 5 10 FFA040 medium 000000 FFFFFF false\n"
    "POINTS\n";

inline constexpr const char* kSkin12 =
    "NAVITEL Skin Version 1.2\n"
    "NAVITELSKINVERSION 1.2\n"
    "BackgroundColor FFFFFF # white\n"
    "LogPixel 2\n"
    "UnknownParam 7\n"
    "POLYGONS\n"
    "02 0 -1 F0EAD8 black white\n"
    "POLYLINES\n"
    "1 0 solid 5 FF0000 solid 3 00FF00 medium black white false\n"
    "POINTS\n";

inline constexpr const char* kSkin14 =
    "NAVITEL Skin Version 1.4\n"
    "NAVITELSKINVERSION 1.4\n"
    "BackgroundColor FFFFFF\n"
    "POLYGONS\n"
    "POLYLINES\n"
    "1 0 solid 4 FF0000 1 000000 medium black white false none 3\n"
    "1 0 solid 6 FF0000 1 000000 medium black white false\n"
    "POINTS\n";

} // namespace pelvar::cli_test
