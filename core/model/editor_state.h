#pragma once

#include "core/model/item.h"

#include <array>
#include <string>
#include <vector>

namespace pelvar {

constexpr int kCatalogueSize = 1000; // entries 1..1000
constexpr int kTreeSize = 1001;      // tree nodes 0..1000
constexpr int kValueCount = 30; // Values[1..30]; [k] for a 1.4 scale row, [30] the default line

// One catalogue entry: one editable parameter or section object. Text fields are cp1251 bytes.
struct TRecItem {
    std::string NAME;    // the name as the skin file writes it; empty ends the catalogue
    std::string NAMECFG; // the entry key, its section name in the catalogue file
    int TYPEITEM = 0;    // editor kind 1..9, 0 for none
    int LineIndex = -1;  // index of the bound item in SkinLines, -1 when the file lacks it
    std::string DefaultValue;
    std::string DefaultValueVGA;
    std::string DefaultValueQVGA;
    std::array<std::string, kValueCount + 1> Values; // 1-based; [0] unused
    bool SpecialLoad = false;
    bool Edited = false;
    std::string Comment;
    // A 1.4 polyline's comment of each scale row's definition line, 1-based like Values; the
    // highest row's line carries Comment instead, so its element stays empty (scale_rows.h).
    std::array<std::string, kValueCount + 1> RowComments;
    bool SpecFor11 = false;
    std::string ValueQVGA;
    std::string ValueVGA;
    bool ItsPolygon = false;
    bool ItsPolyline = false;
    bool ItsPoint = false;
};

// One node of the cleaned tree layout, in depth-first order; its entry is TreeItemIndex[k].
struct TreeNode {
    std::string caption; // cp1251
    int depth = 0;       // leading TABs of its layout line
};

// The whole editor state; the editor owns one, each test its own.
struct EditorState {
    // A state for a load to fill, without catalogue entries until then: the load builds its own
    // catalogue, and empty entries made here would cost megabytes of fresh memory for nothing.
    // Nothing but a load may read such a state before one succeeds.
    struct ForLoading {};

    EditorState() = default;
    explicit EditorState(ForLoading) : ItemsForEditing() {}

    std::string OpenFileDir; // with trailing path delimiter
    std::string OpenFileName;
    std::string SaveFileName;
    std::string OpenFileShortName;
    bool FileModified = false;
    bool FileLoaded = false;

    ItemList SkinLines;
    ItemList OutputLines;
    ItemList PolygonsList;
    ItemList PointsList;
    ItemList PolylinesList;
    ItemList ParamsList;

    // Index 0 never names an entry.
    std::vector<TRecItem> ItemsForEditing = std::vector<TRecItem>(kCatalogueSize + 1);
    std::array<int, kTreeSize> TreeItemIndex{};
    std::vector<TreeNode> TreeNodes;

    int SkinVersion = 0;
    bool UseVGA = true;
    bool StandardBrushes = true;
    std::string BrushesFileName;
    std::string ParamSeparator = " ";
    bool ShowPreview = true;

    int PolygonsLine = 0;
    int PolylinesLine = 0;
    int PointsLine = 0;
    int PreviewScale = 1;

    // Folder of the catalogue and tree layout files, with trailing delimiter (UTF-8 path).
    std::string DataDir;
};

void InitEditorState(EditorState& state);
void DoneEditorState(EditorState& state);
void CreateSectionLists(EditorState& state);
void FreeSectionLists(EditorState& state);
void ResetCatalogue(EditorState& state);

// Index of the first entry whose NAMECFG equals key, letter case ignored; 0 for none.
int FindEntryByKey(const EditorState& state, const std::string& key);
// The same for many keys at once, the catalogue walked once.
std::vector<int> FindEntriesByKeys(const EditorState& state, const std::vector<std::string>& keys);

// Number of catalogue entries: the entries before the first one with an empty NAME.
int CatalogueCount(const EditorState& state);

} // namespace pelvar
