#pragma once

#include "core/model/editor_state.h"

#include <string>
#include <vector>

namespace pelvar {

// The tree layout file of the state's version: DataDir + "tv11.cfg" and so on (UTF-8 path).
std::string TreeLayoutFileName(const EditorState& state);

// The catalogue has an entry of that key (letter case ignored) that is a section object or whose
// NAME names an item of SkinLines.
bool IsKeyPresent(const EditorState& state, const std::string& key);

// Drops blank lines, comment lines, leaves whose key is not present and folders left empty.
void CleanTreeLayout(const EditorState& state, std::vector<std::string>& lines);

// Fills state.TreeNodes from the cleaned tree layout file. A missing file or one of more nodes than
// the tree holds ends the command (PelvarError) and leaves TreeNodes as it was.
void BuildTree(EditorState& state);

// Fills TreeItemIndex from the cleaned tree layout file and selects each entry's default for the
// chosen screen variant. Fails as BuildTree does.
void MapTreeToCatalogue(EditorState& state);

// The keys of every leaf of the tree layout file, whether the opened file has the parameter or
// not, in file order. Fails as BuildTree does.
std::vector<std::string> TreeLayoutKeys(const EditorState& state);

// A leaf of the tree layout file: its caption and the key of the entry it edits (cp1251).
struct LayoutLeaf {
    std::string caption;
    std::string key;
};

// Every leaf of the tree layout file that is no comment, whether the opened file has the
// parameter or not, in file order. Fails as BuildTree does.
std::vector<LayoutLeaf> TreeLayoutLeaves(const EditorState& state);

} // namespace pelvar
