/*
 * Builds the Russian phrases by which messages name a file, with quoting done in Named and a
 * separate wording for a file without a name.
 */
#include "core/model/message_place.h"

namespace pelvar {

namespace {

std::string Named(std::string_view what, std::string_view file) {
    return std::string(what) + " \"" + std::string(file) + "\"";
}

} // namespace

std::string FilePlace(std::string_view file, std::optional<size_t> line) {
    if (file.empty())
        return line ? "Строка " + std::to_string(*line) : "Файл";
    std::string place = Named("Файл", file);
    if (line)
        place += ", строка " + std::to_string(*line);
    return place;
}

std::string FilePlaceOfKind(std::string_view kind, std::string_view file) {
    return Named("Файл " + std::string(kind), file);
}

// The closing full stop is added here, so what comes without one.
std::string FileSentence(std::string_view file, std::string_view what) {
    const std::string start = file.empty() ? "В файле " : FilePlace(file) + ": ";
    return start + std::string(what) + ".";
}

} // namespace pelvar
