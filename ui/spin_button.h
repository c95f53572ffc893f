#pragma once

#include <QWidget>

class QToolButton;

namespace pelvar {

// A pair of up and down arrow buttons beside a metres edit.
class SpinButton : public QWidget {
    Q_OBJECT
public:
    explicit SpinButton(QWidget* parent = nullptr);

    QToolButton* TopButton() const { return top_; }
    QToolButton* BottomButton() const { return bottom_; }

signals:
    void TopClick();
    void BottomClick();

private:
    QToolButton* top_;
    QToolButton* bottom_;
};

} // namespace pelvar
