#include "ui/widgets/color_edit.h"

#include "core/model/text.h"

#include <QEvent>
#include <QFocusEvent>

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

void ColorEdit::focusOutEvent(QFocusEvent* event) {
    FilteredEdit::focusOutEvent(event);
    // A menu or another window taking the keyboard for a while is no leaving.
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason && !HoldsColor())
        emit LeftWithoutColor();
}

// A disabled edit (a scale row without definition) is empty, not wrong.
bool ColorEdit::HoldsColor() const {
    return !isEnabled() || ColorTextAccepted(Utf8ToCp1251(text().toStdString()), use_);
}

void ColorEdit::MarkIfNoColor() {
    const bool accepted = HoldsColor();
    setToolTip(accepted
                   ? QString()
                   : QString::fromUtf8(kWrongColorText.data(), qsizetype(kWrongColorText.size())));
    setStyleSheet(accepted ? QString()
                           : QStringLiteral("QLineEdit { border: 2px solid #D00000; }"));
}

} // namespace pelvar
