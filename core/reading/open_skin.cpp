#include "core/reading/open_skin.h"

#include "core/model/catalogue.h"
#include "core/model/errors.h"
#include "core/model/screen_variants.h"
#include "core/model/system_errors.h"
#include "core/model/tree_layout.h"
#include "core/reading/binding.h"
#include "core/reading/skin_reader.h"

#include <optional>
#include <utility>

namespace pelvar {
namespace {

void SetFileNames(EditorState& state, const std::string& path) {
    const size_t slash = path.find_last_of('/');
    const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    state.OpenFileName = path;
    state.OpenFileShortName = path.substr(nameStart);
    state.OpenFileDir = path.substr(0, nameStart);
}

// The file model and the catalogue, held out of the state while it is copied and put back
// whatever happens: the load replaces them, and copying a large file's items only to drop them
// would cost as much as reading them.
class FileModelAside {
public:
    explicit FileModelAside(EditorState& state)
        : state_(state), skinLines_(std::move(state.SkinLines)),
          params_(std::move(state.ParamsList)), polygons_(std::move(state.PolygonsList)),
          polylines_(std::move(state.PolylinesList)), points_(std::move(state.PointsList)),
          catalogue_(std::move(state.ItemsForEditing)) {}
    FileModelAside(const FileModelAside&) = delete;
    FileModelAside& operator=(const FileModelAside&) = delete;
    ~FileModelAside() {
        state_.SkinLines = std::move(skinLines_);
        state_.ParamsList = std::move(params_);
        state_.PolygonsList = std::move(polygons_);
        state_.PolylinesList = std::move(polylines_);
        state_.PointsList = std::move(points_);
        state_.ItemsForEditing = std::move(catalogue_);
    }

private:
    EditorState& state_;
    ItemList skinLines_, params_, polygons_, polylines_, points_;
    std::vector<TRecItem> catalogue_;
};

EditorState CopyWithoutFile(EditorState& state) {
    const FileModelAside aside(state);
    return state;
}

bool LoadInto(EditorState& state, Prompts& prompts, const std::string& path, LineOrigins* origins) {
    // Reading and the catalogue load build the lists and entries anew, so the copy shares nothing
    // that the load changes.
    EditorState loaded = CopyWithoutFile(state);
    SetFileNames(loaded, path);
    // Made only when asked for: an empty deque already takes memory.
    std::optional<LineOrigins> recorded;
    if (origins != nullptr)
        recorded.emplace();
    if (!LoadSkinFile(loaded, prompts, recorded ? &*recorded : nullptr))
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
    if (recorded)
        *origins = std::move(*recorded);
    return true;
}

} // namespace

bool OpenSkinFile(EditorState& state, Prompts& prompts, const std::string& path,
                  LineOrigins* origins) {
    try {
        return LoadInto(state, prompts, path, origins);
    } catch (const std::exception& error) {
        // The half-built copy is gone by now, and with it the memory it took.
        if (IsOutOfMemory(error))
            throw PelvarError(OutOfMemoryText(path));
        throw;
    }
}

} // namespace pelvar
