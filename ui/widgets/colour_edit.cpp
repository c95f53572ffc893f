/*
 * Marks the edit with a red frame and a tooltip while its text is not accepted as a colour,
 * checking again whenever the text or the enabled state changes.
 */
#include "ui/widgets/colour_edit.h"

#include "core/model/text.h"

#include <QEvent>

namespace pelvar {

ColourEdit::ColourEdit(QWidget* parent, ColourUse use)
    : FilteredEdit(&ColourCharAccepted, parent, kColorEditMaxLength), use_(use) {
    connect(this, &QLineEdit::textChanged, this, &ColourEdit::MarkIfNoColour);
}

void ColourEdit::changeEvent(QEvent* event) {
    FilteredEdit::changeEvent(event);
    // The style sheet set by MarkIfNoColour brings a StyleChange here, so only EnabledChange may
    // trigger the check.
    if (event->type() == QEvent::EnabledChange)
        MarkIfNoColour();
}

// A disabled edit (a scale row without definition) is empty, not wrong.
void ColourEdit::MarkIfNoColour() {
    const bool accepted =
        !isEnabled() || ColourTextAccepted(Utf8ToCp1251(text().toStdString()), use_);
    setToolTip(
        accepted ? QString()
                 : QString::fromUtf8(kWrongColourText.data(), qsizetype(kWrongColourText.size())));
    setStyleSheet(accepted ? QString()
                           : QStringLiteral("QLineEdit { border: 2px solid #D00000; }"));
}

} // namespace pelvar
