// Every object the map page draws has its entry in the catalogue of every version: the page reads
// its look from there, so a scene key that a catalogue lacks would draw nothing.
#include "core/model/catalogue.h"
#include "core/model/editor_state.h"
#include "core/preview/map_scene.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace pelvar {
namespace {

TEST(SceneKeys, EachCatalogueHoldsEveryObjectOfTheMapScene) {
    std::set<std::string> keys;
    for (const SceneRow& row : MapScene())
        keys.insert(std::string(row.key));
    ASSERT_FALSE(keys.empty());
    for (int version : {11, 12, 13, 14}) {
        EditorState state;
        state.DataDir = PELVAR_DATA_DIR;
        state.SkinVersion = version;
        LoadCatalogue(state);
        for (const std::string& key : keys) {
            const int index = FindEntryByKey(state, key);
            ASSERT_NE(index, 0) << key << " missing from " << version << ".ini";
            const TRecItem& entry = state.ItemsForEditing[static_cast<size_t>(index)];
            const bool polygon = key.front() == 'p';
            EXPECT_EQ(entry.ItsPolygon, polygon) << key << " in " << version << ".ini";
            EXPECT_EQ(entry.ItsPolyline, !polygon) << key << " in " << version << ".ini";
        }
    }
}

} // namespace
} // namespace pelvar
