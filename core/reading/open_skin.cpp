#include "core/reading/open_skin.h"

#include "core/model/catalogue.h"
#include "core/model/screen_variants.h"
#include "core/model/tree_layout.h"
#include "core/reading/binding.h"
#include "core/reading/skin_reader.h"

namespace pelvar {
namespace {

void SetFileNames(EditorState& state, const std::string& path) {
    const size_t slash = path.find_last_of('/');
    const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    state.OpenFileName = path;
    state.OpenFileShortName = path.substr(nameStart);
    state.OpenFileDir = path.substr(0, nameStart);
}

} // namespace

bool OpenSkinFile(EditorState& state, Prompts& prompts, const std::string& path) {
    // Reading rebuilds the item lists with parts of their own, so the copy shares nothing that the
    // load changes.
    EditorState loaded = state;
    SetFileNames(loaded, path);
    if (!LoadSkinFile(loaded, prompts))
        return false;
    LoadCatalogue(loaded);
    BuildTree(loaded);
    MapTreeToCatalogue(loaded);
    if (loaded.SkinVersion == 11)
        ClearTwoVariantFlags(loaded);
    BindGenericEntries(loaded);
    BindPolygonEntries(loaded);
    BindPolylineEntries(loaded);
    loaded.FileLoaded = true;
    loaded.FileModified = false;
    state = std::move(loaded);
    return true;
}

} // namespace pelvar
