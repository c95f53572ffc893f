#include "core/model/catalogue.h"

#include "core/model/errors.h"
#include "core/model/ini_file.h"
#include "core/model/message_place.h"
#include "core/model/text_file.h"

#include <cerrno>

namespace pelvar {
namespace {

TRecItem ReadEntry(const IniFile& ini, const std::string& section) {
    TRecItem entry;
    entry.NAMECFG = section;
    entry.NAME = ini.ReadText(section, "NAME", "");
    entry.TYPEITEM = ini.ReadInteger(section, "TYPEITEM", 0);
    entry.DefaultValueVGA = ini.ReadText(section, "DefaultValueVGA", "");
    entry.DefaultValueQVGA = ini.ReadText(section, "DefaultValueQVGA", "");
    entry.SpecialLoad = ini.ReadBool(section, "SpecialLoad", false);
    entry.SpecFor11 = ini.ReadBool(section, "SpecFor11", false);
    entry.ItsPolygon = ini.ReadBool(section, "ItsPolygon", false);
    entry.ItsPolyline = ini.ReadBool(section, "ItsPolyline", false);
    entry.ItsPoint = ini.ReadBool(section, "ItsPoint", false);
    return entry;
}

// A missing catalogue reads as one without sections; a file that is there and cannot be read (no
// regular file, no permission, too large) is refused rather than taken for an empty one.
IniFile ReadCatalogueFile(const std::string& path) {
    std::string reason;
    int error = 0;
    const std::optional<std::string> bytes = ReadFileBytes(path, &reason, &error);
    if (bytes)
        return IniFile(*bytes);
    if (error == ENOENT)
        return IniFile();
    throw PelvarError("Не удалось прочитать файл каталога параметров \"" + path + "\": " + reason +
                      ".");
}

} // namespace

std::string CatalogueFileName(const std::string& dataDir, int version) {
    return dataDir + std::to_string(version) + ".ini";
}

std::string CatalogueFileName(const EditorState& state) {
    return CatalogueFileName(state.DataDir, state.SkinVersion);
}

void LoadCatalogue(EditorState& state) {
    const std::string path = CatalogueFileName(state);
    const IniFile ini = ReadCatalogueFile(path);
    const std::vector<std::string> sections = ini.SectionNames();
    // Surplus sections would have no entry to go to; half a catalogue would mislead the user.
    if (sections.size() > static_cast<size_t>(kCatalogueSize))
        throw PelvarError(FilePlaceOfKind("каталога параметров", path) + " содержит " +
                          std::to_string(sections.size()) +
                          " разделов, а программа допускает не более " +
                          std::to_string(kCatalogueSize) + ".");
    ResetCatalogue(state);
    for (size_t i = 0; i < sections.size(); ++i)
        state.ItemsForEditing[i + 1] = ReadEntry(ini, sections[i]);
}

} // namespace pelvar
