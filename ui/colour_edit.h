#pragma once

#include "ui/filtered_edit.h"

namespace pelvar {

// A one-line edit for a colour code: the user can type only hexadecimal digits, at most six,
// while the program may still show a colour name such as "dkmagenta".
class ColourEdit : public FilteredEdit {
    Q_OBJECT
public:
    explicit ColourEdit(QWidget* parent = nullptr);
};

} // namespace pelvar
