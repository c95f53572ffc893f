/*
 * Turns the objects drawn on the map page into tooltips and entry numbers. PageObjectsOf goes from
 * each drawn object to its scene row, from that row's key to an entry, and lets ObjectTip build
 * the text from the editor state.
 */
#include "ui/preview/page_objects.h"

#include "core/model/text.h"
#include "core/preview/map_scene.h"
#include "core/preview/polyline_record.h"
#include "core/reading/entry_place.h"

namespace pelvar {

namespace {

QString Shown(const std::string& cp1251) {
    return QString::fromStdString(Cp1251ToUtf8(cp1251));
}

// The row equal to kValueCount stands for the default definition; other rows are shown by number.
QString RowText(int row) {
    return row == kValueCount ? QStringLiteral("по умолчанию")
                              : QStringLiteral("строка %1").arg(row);
}

} // namespace

QString ObjectTip(const EditorState& state, int entry) {
    const TRecItem& item = state.ItemsForEditing[size_t(entry)];
    const QString caption = Shown(TreeCaption(state, entry));
    // The caption holds the code the file writes; the key is what the tree and --set know.
    QString tip =
        caption.isEmpty() ? Shown(item.NAMECFG) : caption + QLatin1Char('\n') + Shown(item.NAMECFG);
    if (state.SkinVersion == 14 && item.ItsPolyline)
        if (const int row = PreviewRow(state, item); row > 0)
            tip += QStringLiteral(", ") + RowText(row);
    return tip;
}

std::vector<PageObject> PageObjectsOf(const EditorState& state, const DrawnObjects& drawn) {
    const std::vector<SceneRow>& scene = MapScene();
    std::vector<PageObject> objects;
    objects.reserve(drawn.size());
    for (const DrawnObject& object : drawn) {
        const int entry = FindEntryByKey(state, std::string(scene[object.row].key));
        // An object without a positive entry still gets an element, with an empty tip, so that
        // positions in the result match those in drawn.
        objects.push_back({entry > 0 ? ObjectTip(state, entry) : QString(), entry});
    }
    return objects;
}

} // namespace pelvar
