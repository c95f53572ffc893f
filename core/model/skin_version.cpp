#include "core/model/skin_version.h"

#include "core/model/errors.h"
#include "core/model/letter_case.h"
#include "core/model/line_reader.h"
#include "core/model/message_place.h"
#include "core/model/text.h"

#include <string>

namespace pelvar {
namespace {

// "1.3" gives 13; a text that is not three characters with a point in the middle gives -1, and
// characters around the point that make no integer end the command with a message naming the
// file, the line and the text.
int VersionNumber(std::string_view text, size_t lineNumber, const std::string& path) {
    if (text.size() != 3 || text[1] != '.')
        return -1;
    if (const std::optional<int32_t> number = ParseDecimal(std::string{text[0], text[2]}))
        return *number;
    throw PelvarError(FilePlace(path, lineNumber) + ": номер версии \"" + Cp1251ToUtf8(text) +
                      "\" не является числом вида \"1.3\".");
}

} // namespace

std::string VersionName(int version) {
    return std::to_string(version / 10) + "." + std::to_string(version % 10);
}

std::optional<std::string> VersionKeywordText(std::string_view text) {
    std::string converted;
    for (char c : text)
        if (c != ' ')
            converted += UpperChar(c);
    if (converted.find(kVersionKeyword) == std::string::npos)
        return std::nullopt;
    return converted;
}

int SkinVersionOfText(std::string_view text, const std::string& path) {
    // Only the lines up to the version line are read.
    LineReader reader(text);
    size_t number = 0;
    for (std::string_view line; reader.Next(line);) {
        ++number;
        if (const std::optional<std::string> converted = VersionKeywordText(line))
            return VersionNumber(std::string_view(*converted).substr(kVersionKeyword.size()),
                                 number, path);
    }
    return -1;
}

} // namespace pelvar
