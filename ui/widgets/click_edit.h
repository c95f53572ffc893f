#pragma once

#include "ui/widgets/filtered_edit.h"

namespace pelvar {

// An edit for one word of a value that reports a click into it; it takes no blank, no "#" and no
// control character.
class ClickEdit : public FilteredEdit {
    Q_OBJECT
public:
    explicit ClickEdit(QWidget* parent = nullptr) : FilteredEdit(&WordCharAccepted, parent) {}

signals:
    void Clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override {
        FilteredEdit::mousePressEvent(event);
        emit Clicked();
    }
};

} // namespace pelvar
