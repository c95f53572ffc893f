/*
 * Refills a combo box with two fixed entries and then one numbered entry for each picture after
 * the first.
 */
#include "ui/widgets/brush_combo.h"

#include <QComboBox>
#include <QIcon>
#include <QPixmap>

namespace pelvar {

void FillBrushCombo(QComboBox& combo, const std::vector<QImage>& images) {
    combo.clear();
    combo.addItem(QStringLiteral("Нет заливки (-2)"));
    const QIcon ownColor = images.empty() ? QIcon() : QIcon(QPixmap::fromImage(images[0]));
    combo.addItem(ownColor, QStringLiteral("Заливка цветом полигона (-1)"));
    // k is the item's index: images[1] becomes item 2, labelled 0.
    for (size_t k = 2; k <= images.size(); ++k)
        combo.addItem(QIcon(QPixmap::fromImage(images[k - 1])), QString::number(k - 2));
}

} // namespace pelvar
