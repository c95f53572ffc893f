#pragma once

#include <QLineEdit>

class QMenu;

namespace pelvar {

// A one-line edit for a colour code: the user can type only hexadecimal digits, at most six,
// while the program may still show a colour name such as "dkmagenta".
class ColourEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit ColourEdit(QWidget* parent = nullptr);

    // The standard context menu, its Paste inserting as typing does.
    QMenu* CreateContextMenu();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Inserts the characters of text that typing would let through, as far as they fit.
    void InsertTyped(const QString& text);
};

} // namespace pelvar
