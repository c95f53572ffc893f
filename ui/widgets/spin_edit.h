#pragma once

#include <QSpinBox>

namespace pelvar {

// An arrow-only number field, 0 to 10000. It shows the text it was given even when that is no
// number in range (a file may hold anything there) and returns that text unchanged until the
// user steps it, so looking at a value never rewrites it.
class SpinEdit : public QSpinBox {
    Q_OBJECT
public:
    explicit SpinEdit(QWidget* parent = nullptr);

    void SetValueText(const QString& text);
    QString ValueText() const;

    void stepBy(int steps) override;

signals:
    // The user stepped the value by one, up or down.
    void Stepped();

protected:
    QString textFromValue(int value) const override;

private:
    bool holdsText_ = false; // the given text is no number the box can hold
    QString text_;
};

} // namespace pelvar
