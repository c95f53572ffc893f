// Any bytes read as the tree layout of a loaded file: the tree is built or refused with a
// message, and what is built is a proper tree whose leaves all name parameters the file has.
//
// Input: a byte choosing the sample file (versions 1.1 to 1.4), then the layout file.
#include "core/model/errors.h"
#include "core/model/text_file.h"
#include "core/model/tree_layout.h"
#include "fuzz/fuzz_support.h"

namespace {

using namespace pelvar;
using fuzz::Require;

void RequireProperTree(const EditorState& state) {
    Require(state.TreeNodes.size() <= static_cast<size_t>(kTreeSize));
    int previous = -1;
    for (size_t k = 0; k < state.TreeNodes.size(); ++k) {
        const int depth = state.TreeNodes[k].depth;
        Require(depth >= 0 && depth <= previous + 1);
        previous = depth;
        const int entry = state.TreeItemIndex[k];
        Require(entry >= 0 && entry <= CatalogueCount(state));
        if (entry > 0)
            Require(IsKeyPresent(state, state.ItemsForEditing[static_cast<size_t>(entry)].NAMECFG));
    }
    for (size_t k = state.TreeNodes.size(); k < state.TreeItemIndex.size(); ++k)
        Require(state.TreeItemIndex[k] == 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    EditorState state = fuzz::OpenedSample(data[0]);
    const std::string_view layout(reinterpret_cast<const char*>(data) + 1, size - 1);

    std::vector<std::string> lines = SplitLines(layout);
    CleanTreeLayout(state, lines);
    std::vector<std::string> again = lines;
    CleanTreeLayout(state, again);
    Require(again == lines);

    state.DataDir = fuzz::WorkDir();
    fuzz::WriteBytes(TreeLayoutFileName(state), layout);
    const std::vector<TreeNode> before = state.TreeNodes;
    try {
        BuildTree(state);
        MapTreeToCatalogue(state);
    } catch (const PelvarError&) {
        Require(lines.size() > static_cast<size_t>(kTreeSize));
        Require(state.TreeNodes.size() == before.size());
        return 0;
    }
    Require(state.TreeNodes.size() == lines.size());
    RequireProperTree(state);
    return 0;
}
