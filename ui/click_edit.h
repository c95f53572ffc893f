#pragma once

#include <QLineEdit>

namespace pelvar {

// A plain edit that reports a click into it.
class ClickEdit : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

signals:
    void Clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override {
        QLineEdit::mousePressEvent(event);
        emit Clicked();
    }
};

} // namespace pelvar
