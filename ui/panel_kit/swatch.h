#pragma once

#include <string>

class QLabel;

namespace pelvar {

// A swatch is a label without text whose background shows a colour word's colour.
// text is a colour word in code page 1251; a text that is no valid colour clears the swatch.
void ShowSwatch(QLabel& label, const std::string& text);
// The panel shows through.
void ClearSwatch(QLabel& label);

} // namespace pelvar
