#include "core/model/catalogue.h"

#include "core/model/errors.h"
#include "core/model/ini_file.h"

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

} // namespace

std::string CatalogueFileName(const std::string& dataDir, int version) {
    return dataDir + std::to_string(version) + ".ini";
}

std::string CatalogueFileName(const EditorState& state) {
    return CatalogueFileName(state.DataDir, state.SkinVersion);
}

void LoadCatalogue(EditorState& state) {
    const std::string path = CatalogueFileName(state);
    const IniFile ini = IniFile::Load(path);
    const std::vector<std::string> sections = ini.SectionNames();
    // Surplus sections would have no entry to go to; half a catalogue would mislead the user.
    if (sections.size() > static_cast<size_t>(kCatalogueSize))
        throw PelvarError("Файл каталога параметров \"" + path + "\" содержит " +
                          std::to_string(sections.size()) +
                          " разделов, а программа допускает не более " +
                          std::to_string(kCatalogueSize) + ".");
    ResetCatalogue(state);
    for (size_t i = 0; i < sections.size(); ++i)
        state.ItemsForEditing[i + 1] = ReadEntry(ini, sections[i]);
}

} // namespace pelvar
