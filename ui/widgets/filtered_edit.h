#pragma once

#include <QLineEdit>

class QMenu;

namespace pelvar {

// A one-line edit that lets in only the characters its filter accepts, and at most maxTyped of
// them, however they come: typed, pasted (keys, context menu, middle button), dropped or composed
// by an input method. The program itself may still show any text.
class FilteredEdit : public QLineEdit {
    Q_OBJECT
public:
    using Filter = bool (*)(QChar);

    explicit FilteredEdit(Filter accepted, QWidget* parent = nullptr, int maxTyped = kNoTypedLimit);

    // The standard context menu, its Paste inserting as typing does.
    QMenu* CreateContextMenu();

    // The characters of text that the filter lets through.
    QString Filtered(const QString& text) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    static constexpr int kNoTypedLimit = 32767; // QLineEdit's own limit

    // How many more characters fit when the selection is replaced.
    qsizetype Room() const;
    // Inserts the characters of text that typing would let through, as far as they fit.
    void InsertTyped(const QString& text);

    Filter accepted_;
    int maxTyped_;
};

// The filters of the edit boxes: a comment refuses line breaks and other control characters, a
// word of a value also "#" and blanks (as the skin file needs them); a colour code takes
// hexadecimal digits.
bool CommentCharAccepted(QChar c);
bool WordCharAccepted(QChar c);
bool ColorCharAccepted(QChar c);

} // namespace pelvar
