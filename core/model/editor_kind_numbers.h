#pragma once

namespace pelvar {

// The editor kinds (TYPEITEM 1 to 9) as every wing names them: which kinds there are and where a
// kind's value lives. Each kind's words are its ValueLayout (word_kinds.h); what its panel shows,
// applies and picks is the editing wing's table (core/editing/editor_kinds.h), one row a kind.
struct EditorKindNumber {
    enum : int {
        Number = 1,
        Color = 2,
        ColorThickness = 3,
        ColorWidth = 4,
        SizeFlag = 5,
        Polyline12 = 6,
        Polygon = 7,
        Polyline13 = 8,
        Polyline14 = 9,
    };
};

inline constexpr int kEditorKindCount = 9;

// Whether typeItem is an editor kind, which has a panel and a word layout; 0 (the sections and
// folders) is none.
constexpr bool IsEditorKind(int typeItem) {
    return typeItem >= 1 && typeItem <= kEditorKindCount;
}

// Whether the value of kind typeItem lives in the 30 scale rows (Values[1..30], version 1.4), one
// row of ValueLayout words each, instead of in Values[1].
constexpr bool HasScaleRows(int typeItem) {
    return typeItem == EditorKindNumber::Polyline14;
}

} // namespace pelvar
