/*
 * A spin box that can also hold text that is no plain number in its range; holdsText_ tells
 * whether text_ or the number counts.
 */
#include "ui/widgets/spin_edit.h"

#include "core/editing/panel_reactions.h"

#include <QLineEdit>

namespace pelvar {

namespace {

constexpr int kMaximum = 10000;

} // namespace

SpinEdit::SpinEdit(QWidget* parent) : QSpinBox(parent) {
    setRange(0, kMaximum);
    lineEdit()->setReadOnly(true);
}

void SpinEdit::SetValueText(const QString& text) {
    bool isNumber = false;
    const int number = text.toInt(&isNumber);
    // "007" parses as 7 but would not be written back the same, so it is held as text.
    const bool fits =
        isNumber && number >= 0 && number <= kMaximum && text == QString::number(number);
    // Set before setValue, because textFromValue reads both fields.
    holdsText_ = !fits;
    text_ = text;
    setValue(qBound(0, isNumber ? number : 0, kMaximum));
    lineEdit()->setText(textFromValue(value()));
}

QString SpinEdit::ValueText() const {
    return holdsText_ ? text_ : QString::number(value());
}

void SpinEdit::stepBy(int steps) {
    std::string text = ValueText().toStdString();
    // SpinStep gets only a direction, so larger steps repeat it.
    for (int step = 0; step < std::abs(steps); ++step)
        text = SpinStep(text, steps > 0 ? 1 : -1);
    SetValueText(QString::fromStdString(text));
    emit Stepped();
}

QString SpinEdit::textFromValue(int value) const {
    return holdsText_ ? text_ : QString::number(value);
}

} // namespace pelvar
