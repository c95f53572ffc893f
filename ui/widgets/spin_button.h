#pragma once

#include <QWidget>

class QToolButton;

namespace pelvar {

// A pair of up and down arrow buttons beside a metres edit. The buttons take no focus; the
// edit's Up and Down keys click them, so Tab stops once, at the edit.
class SpinButton : public QWidget {
    Q_OBJECT
public:
    explicit SpinButton(QWidget* parent = nullptr);

    QToolButton* TopButton() const { return top_; }
    QToolButton* BottomButton() const { return bottom_; }

    // The Up and Down keys of edit click the top and bottom button.
    void TakeArrowKeysOf(QWidget* edit);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void TopClick();
    void BottomClick();

private:
    QToolButton* top_;
    QToolButton* bottom_;
};

} // namespace pelvar
