/*
 * Reads the tab-indented layout file for the skin's version and turns it into the parameter tree.
 * ReadCleanLayout drops blanks, comments, leaves whose key the skin lacks and the folders this
 * empties. BuildTree makes the nodes from the result and MapTreeToCatalogue the entry index of
 * each line, so position k means the same line in both as long as the state they clean against is
 * unchanged. TreeLayoutKeys and TreeLayoutLeaves work on the uncleaned lines instead.
 */
#include "core/model/tree_layout.h"

#include "core/model/errors.h"
#include "core/model/item_text.h"
#include "core/model/message_place.h"
#include "core/model/screen_variants.h"
#include "core/model/tables.h"
#include "core/model/text.h"
#include "core/model/text_file.h"
#include "core/model/words.h"

#include <algorithm>

namespace pelvar {
namespace {

// Depth is the number of leading tabs; a line of nothing but tabs counts them all.
int Depth(const std::string& line) {
    const size_t first = line.find_first_not_of('\t');
    return static_cast<int>(first == std::string::npos ? line.size() : first);
}

bool HasSeparator(std::string_view line) {
    return line.find(TreeKeySeparator) != std::string_view::npos;
}

// The line must hold the separator, so callers test HasSeparator first. Otherwise npos plus the
// separator's 5 characters would wrap round to offset 4 and give a wrong text.
std::string TextAfterSeparator(std::string_view line) {
    return std::string(line.substr(line.find(TreeKeySeparator) + TreeKeySeparator.size()));
}

template <class Drop> void DropLinesFromTheEnd(std::vector<std::string>& lines, Drop drop) {
    // Going backwards, an erase shifts only lines that have already been tested.
    for (size_t i = lines.size(); i-- > 0;)
        if (drop(TrimSpaces(lines[i])))
            lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i));
}

bool IsObject(const TRecItem& entry) {
    return entry.ItsPolygon || entry.ItsPolyline || entry.ItsPoint;
}

// For each key, whether IsKeyPresent holds: the names of all parameter keys are looked for in one
// pass over SkinLines, which a large file makes long.
std::vector<bool> PresentKeys(const EditorState& state, const std::vector<std::string>& keys) {
    std::vector<bool> present(keys.size(), false);
    std::vector<std::string_view> names;
    std::vector<size_t> askers;
    const std::vector<int> entries = FindEntriesByKeys(state, keys);
    for (size_t k = 0; k < keys.size(); ++k) {
        const int index = entries[k];
        // Index 0 means that no entry has this key, so it stays not present.
        if (index == 0)
            continue;
        const TRecItem& entry = state.ItemsForEditing[static_cast<size_t>(index)];
        // Object entries count as present once the catalogue has them; other entries must have
        // their name found in SkinLines.
        if (IsObject(entry)) {
            present[k] = true;
        } else {
            names.push_back(entry.NAME);
            // names is shorter than keys, so askers remembers which key each name was collected
            // for and carries the answer back to its place.
            askers.push_back(k);
        }
    }
    const std::vector<int> found = FindKeys(state.SkinLines, names, 0, state.SkinLines.size());
    for (size_t n = 0; n < names.size(); ++n)
        present[askers[n]] = found[n] >= 0;
    return present;
}

// Drops the leaves whose key is not present.
void DropAbsentLeaves(const EditorState& state, std::vector<std::string>& lines) {
    std::vector<std::string> keys;
    for (const std::string& line : lines) {
        const std::string text = TrimSpaces(line);
        // Folders get an empty key so that keys and present keep the same indexes as lines.
        keys.push_back(HasSeparator(text) ? TextAfterSeparator(text) : std::string());
    }
    const std::vector<bool> present = PresentKeys(state, keys);
    size_t kept = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (HasSeparator(lines[i]) && !present[i])
            continue;
        // Kept lines move down over the dropped ones in a single pass. The test avoids moving a
        // string onto itself.
        if (kept != i)
            lines[kept] = std::move(lines[i]);
        ++kept;
    }
    lines.resize(kept);
}

// A folder is empty when the line below it is no deeper; deleting upwards also takes folders
// whose only children were empty folders.
void DropEmptyFolders(std::vector<std::string>& lines) {
    // The last line has nothing below it and is not tested here; with a single line there is no
    // pair to compare.
    if (lines.size() < 2)
        return;
    int below = Depth(lines.back());
    for (size_t i = lines.size() - 1; i-- > 0;) {
        const int depth = Depth(lines[i]);
        // After an erase, below still describes the next surviving line. With folders at depths 0,
        // 1 and 0 above a leaf at depth 1, the third stays and sets below to 0; the second (1 >=
        // 0) and then the first (0 >= 0) go.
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
    // Cleaning comes before the count, so comments and absent leaves do not use up the kTreeSize
    // limit.
    CleanTreeLayout(state, lines);
    // Surplus nodes would have no place in the tree map.
    if (lines.size() > static_cast<size_t>(kTreeSize))
        throw PelvarError(FilePlaceOfKind("дерева параметров", TreeLayoutFileName(state)) +
                          " содержит " + std::to_string(lines.size()) +
                          " узлов, а программа допускает не более " + std::to_string(kTreeSize) +
                          ".");
    return lines;
}

// A leaf's caption: the trimmed text before the separator.
std::string LeafCaption(const std::string& line) {
    const std::string text = TrimSpaces(line);
    return text.substr(0, text.find(TreeKeySeparator));
}

// A node indented deeper than one level below the node before it hangs at the next possible level.
TreeNode MakeNode(const std::string& treeLine, int previousDepth) {
    const int tabs = Depth(treeLine);
    // All tabs are cut from the caption, but the depth is capped: three tabs after a node at depth
    // 0 give depth 1. The first node comes with previousDepth -1 and so lands at 0.
    return {treeLine.substr(static_cast<size_t>(tabs)), std::min(tabs, previousDepth + 1)};
}

} // namespace

std::string TreeLayoutFileName(const EditorState& state) {
    // Versions 11 to 14 map to slots 0 to 3, so 13 picks "tv13.cfg"; other versions are refused
    // before the table is indexed.
    const int slot = state.SkinVersion - 11;
    if (slot < 0 || slot >= static_cast<int>(TreeLayoutFileNames.size()))
        throw PelvarError("Для версии файла " + std::to_string(state.SkinVersion) +
                          " нет файла дерева параметров.");
    // The name is appended directly, so DataDir has to end with its own path separator.
    return state.DataDir + std::string(TreeLayoutFileNames[static_cast<size_t>(slot)]);
}

bool IsKeyPresent(const EditorState& state, const std::string& key) {
    return PresentKeys(state, {key}).front();
}

void CleanTreeLayout(const EditorState& state, std::vector<std::string>& lines) {
    // The order matters. Blanks and comments go first, since either would be taken for a folder or
    // a leaf by the steps that look at indentation and separators. Leaves go before folders,
    // because dropping them is what leaves folders empty.
    DropLinesFromTheEnd(lines, [](const std::string& text) { return text.empty(); });
    DropLinesFromTheEnd(
        lines, [](const std::string& text) { return !text.empty() && text.front() == '#'; });
    DropAbsentLeaves(state, lines);
    // Top-level folders at the end have no line below them, and DropEmptyFolders does not test the
    // last line, so they are removed here first.
    while (!lines.empty() && Depth(lines.back()) == 0 && !HasSeparator(lines.back()))
        lines.pop_back();
    DropEmptyFolders(lines);
}

void BuildTree(EditorState& state) {
    std::vector<TreeNode> nodes;
    int previousDepth = -1;
    for (const std::string& line : ReadCleanLayout(state)) {
        std::string treeLine = line;
        if (HasSeparator(line))
            treeLine = LeafCaption(line);
        // The depth is counted on the text that LeafCaption returns, so leading tabs must survive
        // its trimming.
        nodes.push_back(MakeNode(treeLine, previousDepth));
        // The capped depth is carried on, not the tab count, so the next node is measured against
        // where this one really hangs.
        previousDepth = nodes.back().depth;
    }
    // The nodes are gathered aside and moved in at the end: a layout that cannot be read throws
    // earlier and leaves the present tree as it was.
    state.TreeNodes = std::move(nodes);
}

void MapTreeToCatalogue(EditorState& state) {
    // Read before anything is reset, so a refused layout leaves TreeItemIndex and the defaults
    // untouched.
    const std::vector<std::string> lines = ReadCleanLayout(state);
    state.TreeItemIndex.fill(0);
    SelectDefaults(state);
    std::vector<std::string> keys;
    // The empty text stands in for a folder and keeps entries parallel to lines; the folder's own
    // slot stays 0.
    for (const std::string& line : lines)
        keys.push_back(HasSeparator(line) ? LeafKey(line) : "");
    const std::vector<int> entries = FindEntriesByKeys(state, keys);
    for (size_t k = 0; k < lines.size(); ++k)
        if (HasSeparator(lines[k]))
            state.TreeItemIndex[k] = entries[k];
}

std::vector<std::string> TreeLayoutKeys(const EditorState& state) {
    std::vector<std::string> keys;
    // Without cleaning, keys that the current skin lacks are listed as well.
    for (const std::string& line : ReadLayoutLines(state))
        if (HasSeparator(line))
            keys.push_back(LeafKey(line));
    return keys;
}

std::vector<LayoutLeaf> TreeLayoutLeaves(const EditorState& state) {
    std::vector<LayoutLeaf> leaves;
    for (const std::string& line : ReadLayoutLines(state)) {
        const std::string text = TrimSpaces(line);
        // A text that holds the separator is not empty, so front() is valid once the first test
        // has passed.
        if (HasSeparator(text) && text.front() != '#') {
            const std::string caption = LeafCaption(text);
            leaves.push_back({caption.substr(static_cast<size_t>(Depth(caption))), LeafKey(text)});
        }
    }
    return leaves;
}

} // namespace pelvar
