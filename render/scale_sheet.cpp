/*
 * Draws the map page once for each scale and lays the pictures out as a labelled grid. CellSize
 * and CellOrigin hold the layout, and the sheet size, page places and label places are derived
 * from them, so they stay in step. DrawScaleSheet steps the scale in the caller's state while
 * KeptScale remembers the old one.
 */
#include "render/scale_sheet.h"

#include "core/model/tables.h"
#include "render/label_font.h"
#include "render/preview_pages.h"

#include <QPainter>

namespace pelvar {

namespace {

constexpr int kFirstScale = 1;
constexpr int kLastScale = kLastPreviewScale;
constexpr int kScales = kLastScale - kFirstScale + 1;
// Rounded up, so a last row that is partly filled still counts: 29 scales in 6 columns give (29 +
// 5) / 6 = 5 rows.
constexpr int kSheetRows = (kScales + kSheetColumns - 1) / kSheetColumns;
constexpr int kLabelMargin = 6;
constexpr int kLabelPixelSize = 13;
const QColor kStripColor(0xF0, 0xF0, 0xF0);

QSize CellSize(bool vga) {
    const QSize page = PageSize(vga);
    return {page.width() + kSheetGap, kSheetLabelHeight + page.height()};
}

QPoint CellOrigin(bool vga, int scale) {
    const int index = scale - kFirstScale;
    const QSize cell = CellSize(vga);
    // Scale 8 has index 7, so it stands in column 1 of row 1; with QVGA cells of 244 x 344 its
    // origin is (244, 344).
    return {index % kSheetColumns * cell.width(), index / kSheetColumns * cell.height()};
}

void DrawLabel(QPainter& painter, const QRect& strip, int scale) {
    QFont font(LabelFontFamily());
    font.setPixelSize(kLabelPixelSize);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const std::string_view name = ScaleNames[size_t(scale)];
    painter.drawText(strip.adjusted(kLabelMargin, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     QString::fromUtf8(name.data(), qsizetype(name.size())));
}

// The scale the caller had, whatever stops the drawing.
class KeptScale {
public:
    explicit KeptScale(EditorState& state) : state_(state), scale_(state.PreviewScale) {}
    ~KeptScale() { state_.PreviewScale = scale_; }
    KeptScale(const KeptScale&) = delete;
    KeptScale& operator=(const KeptScale&) = delete;

private:
    EditorState& state_;
    int scale_;
};

} // namespace

QSize ScaleSheetSize(bool vga) {
    const QSize cell = CellSize(vga);
    // The last column needs no gap after it: for QVGA 6 * 244 - 4 = 1460 wide and 5 * 344 = 1720
    // high.
    return {kSheetColumns * cell.width() - kSheetGap, kSheetRows * cell.height()};
}

QRect SheetLabelRect(bool vga, int scale) {
    return {CellOrigin(vga, scale), QSize(PageSize(vga).width(), kSheetLabelHeight)};
}

QRect SheetPageRect(bool vga, int scale) {
    return {CellOrigin(vga, scale) + QPoint(0, kSheetLabelHeight), PageSize(vga)};
}

QImage DrawScaleSheet(EditorState& state, const std::vector<QImage>& brushImages) {
    // Must come before the loop changes the scale; its destructor puts the old value back on
    // return and on an exception.
    const KeptScale kept(state);
    QImage sheet(ScaleSheetSize(state.UseVGA), QImage::Format_RGB32);
    sheet.fill(kStripColor);
    QImage page = NewSurface(state);
    QPainter painter(&sheet);
    for (int scale = kFirstScale; scale <= kLastScale; ++scale) {
        state.PreviewScale = scale;
        DrawMapPage(state, brushImages, page);
        painter.drawImage(SheetPageRect(state.UseVGA, scale).topLeft(), page);
        DrawLabel(painter, SheetLabelRect(state.UseVGA, scale), scale);
    }
    return sheet;
}

} // namespace pelvar
