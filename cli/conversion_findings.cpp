#include "cli/conversion_findings.h"

#include "core/model/item_text.h"
#include "core/model/text.h"
#include "core/model/value_grammar.h"
#include "core/model/word_kinds.h"
#include "core/reading/section_split.h"
#include "core/writing/convert_11_to_12.h"
#include "core/writing/polyline_window.h"
#include "core/writing/skin_writer.h"

namespace pelvar::cli {

namespace {

// A copy whose items belong to it alone, so that preparing its lines as a save does leaves the
// checked model as it was.
EditorState DetachedCopy(const EditorState& state) {
    EditorState copy = state;
    copy.ParamsList = DeepCopy(state.ParamsList);
    copy.PolygonsList = DeepCopy(state.PolygonsList);
    copy.PolylinesList = DeepCopy(state.PolylinesList);
    copy.PointsList = DeepCopy(state.PointsList);
    RebuildSkinLines(copy);
    return copy;
}

// The polyline item of that key in the checked model, where the line number comes from.
int PolylineItem(const EditorState& state, const std::string& key) {
    for (int i = state.PolylinesLine + 1; i < state.PointsLine; ++i)
        if (state.SkinLines[static_cast<size_t>(i)].key == key)
            return i;
    return -1;
}

// The words of a 1.2 polyline that the conversion reads as decimal pixels.
struct ConvertedWidth {
    int word;
    const char* role;
};
constexpr ConvertedWidth kConvertedWidths[] = {{2, "ширина подложки"}, {5, "ширина линии"}};

void CheckPolyline(CheckedSkin& skin, const Item& item) {
    const TDefPolyline12 p = ParsePolyline12("0 " + ValuePart(ValueText(item)));
    const int line = skin.Line(PolylineItem(skin.State(), item.key));
    for (const ConvertedWidth& width : kConvertedWidths) {
        const std::string& word = p.field[static_cast<size_t>(width.word)];
        if (!ParseDecimal(WidthPixels(word)))
            skin.Add(line, Cp1251ToUtf8(item.key), Severity::Error,
                     "преобразование в версию 1.3 остановится: " +
                         NotIntegerText(width.role, width.word, word));
    }
}

} // namespace

void CheckConversion(CheckedSkin& skin) {
    const int version = skin.State().SkinVersion;
    if (version != 11 && version != 12)
        return;
    // The lines as "Сохранить как" prepares and, for 1.1, converts them to 1.2 first.
    EditorState copy = DetachedCopy(skin.State());
    copy.OutputLines = PrepareSkinLines(copy);
    if (version == 11)
        Convert11To12(copy);
    const ItemWindow window = PolylineWindow(copy.OutputLines);
    for (size_t i = window.begin; i < window.end; ++i)
        if (HasValueText(copy.OutputLines[i]))
            CheckPolyline(skin, copy.OutputLines[i]);
}

} // namespace pelvar::cli
