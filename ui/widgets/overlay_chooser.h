#pragma once

#include <QWidget>

class QComboBox;
class QLineEdit;

namespace pelvar {

// A drop-down list with a read-only text box laid over it, narrower by the arrow's width: the box
// shows the current word (which may be none of the items) and only the list's arrow shows. The
// box takes the focus (Tab stops there and shows it) and hands the list's keys to the list: Up
// and Down choose the next item, F4, Alt+Down and Space open the list.
class OverlayChooser : public QWidget {
    Q_OBJECT
public:
    OverlayChooser(QWidget* parent, const QString& listName, const QString& boxName, int width);

    QComboBox* List() const { return list_; }
    QLineEdit* Box() const { return box_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static constexpr int kArrowWidth = 18;

    QComboBox* list_;
    QLineEdit* box_;
};

} // namespace pelvar
