#pragma once

#include "ui/filtered_edit.h"

namespace pelvar {

// An edit for a word of a value that reports a click into it; it takes no "#" and no control
// characters.
class ClickEdit : public FilteredEdit {
    Q_OBJECT
public:
    explicit ClickEdit(QWidget* parent = nullptr) : FilteredEdit(&ValueCharAccepted, parent) {}

signals:
    void Clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override {
        FilteredEdit::mousePressEvent(event);
        emit Clicked();
    }
};

} // namespace pelvar
