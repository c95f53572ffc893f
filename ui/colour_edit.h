#pragma once

#include <QLineEdit>

namespace pelvar {

// A one-line edit for a colour code: the user can type only hexadecimal digits, at most six,
// while the program may still show a colour name such as "dkmagenta".
class ColourEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit ColourEdit(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace pelvar
