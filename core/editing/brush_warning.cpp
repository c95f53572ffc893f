/*
 * Composes the two brush warnings from shared pieces, both ending with the notice that the index
 * becomes -2.
 */
#include "core/editing/brush_warning.h"

#include "core/editing/caption.h"

namespace pelvar {
namespace {

std::string BeyondListText(const std::string& brush, int largest) {
    // Only the source literals need Caption; the brush word is appended as it comes, and digits
    // are the same bytes in UTF-8 and cp1251.
    return Caption("больше, чем в списке шаблонов!\n\rИндекс = ") + brush +
           Caption(", Макс. в списке = ") + std::to_string(largest);
}

std::string ResetText() {
    return Caption("\n\rИндекс будет установлен равным -2 (Нет заливки)");
}

} // namespace

std::string LoadedBrushWarning(const std::string& brush, std::optional<int> largest) {
    std::string text = Caption("В загруженном конфигурационном файле\n\r"
                               "индекс для шаблона кисти заливки выбранного полигона\n\r");
    // Without a largest brush there is no limit to quote, so only the word itself is shown.
    if (largest)
        text += BeyondListText(brush, *largest);
    else
        text += Caption("не является допустимым!\n\rИндекс = ") + brush;
    return text + ResetText();
}

std::string RebuiltListBrushWarning(const std::string& brush, int largest) {
    return Caption("Индекс для шаблона кисти заливки выбранного полигона\n\r") +
           BeyondListText(brush, largest) + ResetText();
}

} // namespace pelvar
