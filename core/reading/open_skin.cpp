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

// A copy of the state without what the load replaces: the file model and the catalogue. Copying a
// large file's items only to drop them would cost as much as reading them.
EditorState CopyWithoutFile(EditorState& state) {
    ItemList skinLines = std::move(state.SkinLines);
    ItemList params = std::move(state.ParamsList);
    ItemList polygons = std::move(state.PolygonsList);
    ItemList polylines = std::move(state.PolylinesList);
    ItemList points = std::move(state.PointsList);
    std::vector<TRecItem> catalogue = std::move(state.ItemsForEditing);
    EditorState copy = state;
    state.SkinLines = std::move(skinLines);
    state.ParamsList = std::move(params);
    state.PolygonsList = std::move(polygons);
    state.PolylinesList = std::move(polylines);
    state.PointsList = std::move(points);
    state.ItemsForEditing = std::move(catalogue);
    return copy;
}

} // namespace

bool OpenSkinFile(EditorState& state, Prompts& prompts, const std::string& path) {
    // Reading and the catalogue load build the lists and entries anew, so the copy shares nothing
    // that the load changes.
    EditorState loaded = CopyWithoutFile(state);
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
