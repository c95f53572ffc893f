#include "ui/widgets/color_edit.h"

#include "core/model/text.h"

#include <QEvent>

namespace pelvar {

ColorEdit::ColorEdit(QWidget* parent, ColorUse use)
    : FilteredEdit(&ColorCharAccepted, parent, kColorEditMaxLength), use_(use) {
    connect(this, &QLineEdit::textChanged, this, &ColorEdit::MarkIfNoColor);
}

void ColorEdit::changeEvent(QEvent* event) {
    FilteredEdit::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        MarkIfNoColor();
}

// A disabled edit (a scale row without definition) is empty, not wrong.
void ColorEdit::MarkIfNoColor() {
    const bool accepted =
        !isEnabled() || ColorTextAccepted(Utf8ToCp1251(text().toStdString()), use_);
    setToolTip(accepted
                   ? QString()
                   : QString::fromUtf8(kWrongColorText.data(), qsizetype(kWrongColorText.size())));
    setStyleSheet(accepted ? QString()
                           : QStringLiteral("QLineEdit { border: 2px solid #D00000; }"));
}

} // namespace pelvar
