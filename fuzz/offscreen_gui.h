// The GUI application that drawing with fonts and decoding pictures need, without a display.
#pragma once

namespace pelvar::fuzz {

// Creates it once, on Qt's offscreen platform, with Qt's and libpng's notes silenced: a hostile
// picture makes many of them and they say nothing the harness checks.
void StartOffscreenGui();

} // namespace pelvar::fuzz
