#pragma once

#include "core/editing/panel_reactions.h"

#include <QLineEdit>

class QMenu;

namespace pelvar {

// A one-line edit for a colour code: the user can type only hexadecimal digits, at most six,
// while the program may still show a colour name such as "dkmagenta". A text that is no colour
// (a name typed into, "whit0") gets a red frame and the tooltip "Неправильный цвет"; the apply
// does not store it.
class ColourEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit ColourEdit(QWidget* parent = nullptr, ColourUse use = ColourUse::Colour);

    // The standard context menu, its Paste inserting as typing does.
    QMenu* CreateContextMenu();

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Inserts the characters of text that typing would let through, as far as they fit.
    void InsertTyped(const QString& text);
    void MarkIfNoColour();

    ColourUse use_;
};

} // namespace pelvar
