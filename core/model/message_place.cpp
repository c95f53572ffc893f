#include "core/model/message_place.h"

namespace pelvar {

std::string FilePlace(std::string_view file, std::optional<size_t> line) {
    if (file.empty())
        return line ? "Строка " + std::to_string(*line) : "Файл";
    std::string place = "Файл \"" + std::string(file) + "\"";
    if (line)
        place += ", строка " + std::to_string(*line);
    return place;
}

std::string FileSentence(std::string_view file, std::string_view what) {
    const std::string start = file.empty() ? "В файле " : FilePlace(file) + ": ";
    return start + std::string(what) + ".";
}

} // namespace pelvar
