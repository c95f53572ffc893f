#include "core/model/tree_layout.h"

#include "core/model/errors.h"
#include "core/model/screen_variants.h"
#include "core/model/tables.h"
#include "core/model/text.h"
#include "core/model/text_file.h"
#include "core/model/words.h"

#include <algorithm>

namespace pelvar {
namespace {

int Depth(const std::string& line) {
    const size_t first = line.find_first_not_of('\t');
    return static_cast<int>(first == std::string::npos ? line.size() : first);
}

bool HasSeparator(std::string_view line) {
    return line.find(TreeKeySeparator) != std::string_view::npos;
}

std::string TextAfterSeparator(std::string_view line) {
    return std::string(line.substr(line.find(TreeKeySeparator) + TreeKeySeparator.size()));
}

template <class Drop> void DropLinesFromTheEnd(std::vector<std::string>& lines, Drop drop) {
    for (size_t i = lines.size(); i-- > 0;)
        if (drop(TrimSpaces(lines[i])))
            lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i));
}

// A folder is empty when the line below it is no deeper; deleting upwards also takes folders
// whose only children were empty folders.
void DropEmptyFolders(std::vector<std::string>& lines) {
    if (lines.size() < 2)
        return;
    int below = Depth(lines.back());
    for (size_t i = lines.size() - 1; i-- > 0;) {
        const int depth = Depth(lines[i]);
        if (!HasSeparator(lines[i]) && depth >= below)
            lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i));
        else
            below = depth;
    }
}

std::vector<std::string> ReadLayoutLines(const EditorState& state) {
    const std::string path = TreeLayoutFileName(state);
    std::string reason;
    const auto bytes = ReadFileBytes(path, &reason);
    if (!bytes)
        throw PelvarError("Не удалось открыть файл дерева параметров \"" + path + "\": " + reason +
                          ".");
    return SplitLines(*bytes);
}

std::string LeafKey(std::string_view line) {
    return TrimRightSpaces(TextAfterSeparator(line));
}

std::vector<std::string> ReadCleanLayout(const EditorState& state) {
    std::vector<std::string> lines = ReadLayoutLines(state);
    CleanTreeLayout(state, lines);
    // Surplus nodes would have no place in the tree map.
    if (lines.size() > static_cast<size_t>(kTreeSize))
        throw PelvarError("Файл дерева параметров \"" + TreeLayoutFileName(state) + "\" содержит " +
                          std::to_string(lines.size()) + " узлов, а программа допускает не более " +
                          std::to_string(kTreeSize) + ".");
    return lines;
}

// A node indented deeper than one level below the node before it hangs at the next possible level.
TreeNode MakeNode(const std::string& treeLine, int previousDepth) {
    const int tabs = Depth(treeLine);
    return {treeLine.substr(static_cast<size_t>(tabs)), std::min(tabs, previousDepth + 1)};
}

} // namespace

std::string TreeLayoutFileName(const EditorState& state) {
    const int slot = state.SkinVersion - 11;
    if (slot < 0 || slot >= static_cast<int>(TreeLayoutFileNames.size()))
        throw PelvarError("Для версии файла " + std::to_string(state.SkinVersion) +
                          " нет файла дерева параметров.");
    return state.DataDir + std::string(TreeLayoutFileNames[static_cast<size_t>(slot)]);
}

bool IsKeyPresent(const EditorState& state, const std::string& key) {
    const int index = FindEntryByKey(state, key);
    if (index == 0)
        return false;
    const TRecItem& entry = state.ItemsForEditing[static_cast<size_t>(index)];
    if (entry.ItsPolygon || entry.ItsPolyline || entry.ItsPoint)
        return true;
    return std::any_of(state.SkinLines.begin(), state.SkinLines.end(),
                       [&entry](const Item& item) { return SameText(item.key, entry.NAME); });
}

void CleanTreeLayout(const EditorState& state, std::vector<std::string>& lines) {
    DropLinesFromTheEnd(lines, [](const std::string& text) { return text.empty(); });
    DropLinesFromTheEnd(
        lines, [](const std::string& text) { return !text.empty() && text.front() == '#'; });
    DropLinesFromTheEnd(lines, [&state](const std::string& text) {
        return HasSeparator(text) && !IsKeyPresent(state, TextAfterSeparator(text));
    });
    while (!lines.empty() && Depth(lines.back()) == 0 && !HasSeparator(lines.back()))
        lines.pop_back();
    DropEmptyFolders(lines);
}

void BuildTree(EditorState& state) {
    std::vector<TreeNode> nodes;
    int previousDepth = -1;
    for (const std::string& line : ReadCleanLayout(state)) {
        std::string treeLine = line;
        if (HasSeparator(line)) {
            const std::string text = TrimSpaces(line);
            treeLine = text.substr(0, text.find(TreeKeySeparator));
        }
        nodes.push_back(MakeNode(treeLine, previousDepth));
        previousDepth = nodes.back().depth;
    }
    state.TreeNodes = std::move(nodes);
}

void MapTreeToCatalogue(EditorState& state) {
    const std::vector<std::string> lines = ReadCleanLayout(state);
    state.TreeItemIndex.fill(0);
    SelectDefaults(state);
    for (size_t k = 0; k < lines.size(); ++k)
        if (HasSeparator(lines[k]))
            state.TreeItemIndex[k] = FindEntryByKey(state, LeafKey(lines[k]));
}

std::vector<std::string> TreeLayoutKeys(const EditorState& state) {
    std::vector<std::string> keys;
    for (const std::string& line : ReadLayoutLines(state))
        if (HasSeparator(line))
            keys.push_back(LeafKey(line));
    return keys;
}

} // namespace pelvar
