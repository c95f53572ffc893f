// Any bytes read as a parameter catalogue: the INI reader answers every question it is asked,
// and the catalogue load either refuses the file with a message or holds one entry per section,
// in file order, with the values the reader gives.
#include "core/model/catalogue.h"
#include "core/model/errors.h"
#include "core/model/ini_file.h"
#include "fuzz/fuzz_support.h"

namespace {

using namespace pelvar;
using fuzz::Require;

bool HasOuterBlank(const std::string& text) {
    return !text.empty() && (text.front() == ' ' || text.front() == '\t' || text.back() == ' ' ||
                             text.back() == '\t');
}

void RequireSameEntry(const IniFile& ini, const std::string& section, const TRecItem& entry) {
    Require(entry.NAMECFG == section);
    Require(entry.NAME == ini.ReadText(section, "NAME", ""));
    Require(entry.TYPEITEM == ini.ReadInteger(section, "TYPEITEM", 0));
    Require(entry.SpecialLoad == ini.ReadBool(section, "SpecialLoad", false));
    Require(entry.ItsPolyline == (ini.ReadInteger(section, "ItsPolyline", 0) != 0));
    Require(!HasOuterBlank(entry.NAME) && !HasOuterBlank(entry.DefaultValueVGA));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const IniFile ini(text);
    const std::vector<std::string> sections = ini.SectionNames();
    for (const std::string& name : sections)
        Require(!HasOuterBlank(name));

    EditorState state = fuzz::NewState(true, false);
    state.DataDir = fuzz::WorkDir();
    state.SkinVersion = 12;
    fuzz::WriteBytes(CatalogueFileName(state), text);
    state.ItemsForEditing[1].NAME = "before";
    try {
        LoadCatalogue(state);
    } catch (const PelvarError&) {
        Require(sections.size() > static_cast<size_t>(kCatalogueSize));
        Require(state.ItemsForEditing[1].NAME == "before");
        return 0;
    }
    Require(sections.size() <= static_cast<size_t>(kCatalogueSize));
    // Repeated section names answer with the first of them, as the reader does.
    for (size_t i = 0; i < sections.size(); ++i)
        RequireSameEntry(ini, sections[i], state.ItemsForEditing[i + 1]);
    for (size_t i = sections.size() + 1; i < state.ItemsForEditing.size(); ++i)
        Require(state.ItemsForEditing[i].NAMECFG.empty() && state.ItemsForEditing[i].NAME.empty());
    return 0;
}
