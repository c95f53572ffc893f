#pragma once

#include <array>
#include <string>

namespace pelvar {

// Where each word of a value stands, one description per value layout: code reads and writes a
// value's words by these names only. Positions count from 1, as GetWord counts words and the
// definition records number their fields; kWords is the number of words of the layout.

// A line of the skin file before its value: the key (a parameter's name or an object's code) and,
// for an object, the end code of its range ("0" for a single code).
struct LineStart {
    enum Word : int { Key = 1, EndCode = 2 };
};

// Editor kind 1: a number.
struct NumberValue {
    enum Word : int { Number = 1 };
    static constexpr int kWords = 1;
};

// Editor kind 2: a colour.
struct ColorValue {
    enum Word : int { Color = 1 };
    static constexpr int kWords = 1;
};

// Editor kind 3: a colour and a thickness.
struct ColorThickness {
    enum Word : int { Color = 1, Thickness = 2 };
    static constexpr int kWords = 2;
};

// Editor kind 4: a colour and a width (pixels, optionally "/" metres "m").
struct ColorWidth {
    enum Word : int { Color = 1, Width = 2 };
    static constexpr int kWords = 2;
};

// Editor kind 5: a size and a flag.
struct SizeFlag {
    enum Word : int { Size = 1, Flag = 2 };
    static constexpr int kWords = 2;
};

// A general value of a version-1.1 file that holds both screen variants: the word both share,
// then the QVGA and the VGA alternative of the other.
struct TwoVariantValue {
    enum Word : int { Common = 1, QvgaAlternative = 2, VgaAlternative = 3 };
    static constexpr int kWords = 3;
};

// The same value as an entry holds it: the shared word and the chosen variant's alternative.
struct ChosenVariantValue {
    enum Word : int { Common = 1, Alternative = 2 };
    static constexpr int kWords = 2;
};

// A polygon definition (every version): brush, colour, label fill, label edge.
struct Polygon12 {
    enum Word : int { Brush = 1, Color = 2, LabelFill = 3, LabelEdge = 4 };
    static constexpr int kWords = 4;
};

// A polyline definition of version 1.2, and of a single-variant 1.1 file: underlay, line, label.
struct Polyline12 {
    enum Word : int {
        UnderlayStyle = 1,
        UnderlayWidth = 2,
        UnderlayColor = 3,
        LineStyle = 4,
        LineWidth = 5,
        LineColor = 6,
        FontSize = 7,
        LabelFill = 8,
        LabelEdge = 9,
        Centring = 10
    };
    static constexpr int kWords = 10;
};

// A polyline definition of a two-variant 1.1 file: as Polyline12 with a QVGA and a VGA width for
// the underlay and for the line.
struct Polyline11 {
    enum Word : int {
        UnderlayStyle = 1,
        UnderlayWidthQvga = 2,
        UnderlayWidthVga = 3,
        UnderlayColor = 4,
        LineStyle = 5,
        LineWidthQvga = 6,
        LineWidthVga = 7,
        LineColor = 8,
        FontSize = 9,
        LabelFill = 10,
        LabelEdge = 11,
        Centring = 12
    };
    static constexpr int kWords = 12;
};

// The widths of the variant not shown, as a two-variant 1.1 polyline entry keeps them
// (ValueQVGA, ValueVGA): underlay width, line width.
struct VariantWidths {
    enum Word : int { Underlay = 1, Line = 2 };
    static constexpr int kWords = 2;
};

// A polyline definition of versions 1.3 and 1.4: fill, outline, caption, arrow; a 1.4 line ends
// in the number of its scale (none: the default row).
struct Polyline13 {
    enum Word : int {
        FillStyle = 1,
        FillWidth = 2,
        FillColor = 3,
        OutlineWidth = 4,
        OutlineColor = 5,
        FontSize = 6,
        LabelFill = 7,
        LabelEdge = 8,
        Centring = 9,
        ArrowColor = 10,
        Scale = 11
    };
    static constexpr int kWords = 11;
    // The words of one scale row's definition, the scale number not counted.
    static constexpr int kDefinitionWords = 10;
};

// Which Polyline12 word fills each field of a Polyline11 record when the file is single-variant:
// each width serves both variants. [0] unused.
inline constexpr std::array<int, Polyline11::kWords + 1> kSingleVariantWord = {
    0,
    Polyline12::UnderlayStyle,
    Polyline12::UnderlayWidth,
    Polyline12::UnderlayWidth,
    Polyline12::UnderlayColor,
    Polyline12::LineStyle,
    Polyline12::LineWidth,
    Polyline12::LineWidth,
    Polyline12::LineColor,
    Polyline12::FontSize,
    Polyline12::LabelFill,
    Polyline12::LabelEdge,
    Polyline12::Centring};

} // namespace pelvar
