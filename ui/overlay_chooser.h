#pragma once

#include <QWidget>

class QComboBox;
class QLineEdit;

namespace pelvar {

// A drop-down list with a read-only text box laid over it, narrower by the arrow's width: the box
// shows the current word (which may be none of the items) and only the list's arrow shows.
class OverlayChooser : public QWidget {
    Q_OBJECT
public:
    OverlayChooser(QWidget* parent, const QString& listName, const QString& boxName, int width);

    QComboBox* List() const { return list_; }
    QLineEdit* Box() const { return box_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    static constexpr int kArrowWidth = 18;

    QComboBox* list_;
    QLineEdit* box_;
};

} // namespace pelvar
