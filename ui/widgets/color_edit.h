#pragma once

#include "core/editing/panel_reactions.h"
#include "ui/widgets/filtered_edit.h"

namespace pelvar {

// A one-line edit for a colour code: the user can type only hexadecimal digits, at most six,
// while the program may still show a colour name such as "dkmagenta". A text that is no colour
// (a name typed into, "whit0") gets a red frame and the tooltip "Неправильный цвет"; the apply
// does not store it.
class ColorEdit : public FilteredEdit {
    Q_OBJECT
public:
    explicit ColorEdit(QWidget* parent = nullptr, ColorUse use = ColorUse::Color);

    // Whether the apply stores the text: a colour, or nothing to store (disabled).
    bool HoldsColor() const;

signals:
    // The user left the edit while it held no colour: the value keeps its colour.
    void LeftWithoutColor();

protected:
    void changeEvent(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void MarkIfNoColor();

    ColorUse use_;
};

} // namespace pelvar
