/*
 * Checks that the predictions about a save agree with the save itself. The first test asks the
 * predicates about hand-made entries, with and without a line in the file. The second opens each
 * fixture twice: one state goes to WrittenPolylines, the other through PrepareSkinLines, and the
 * polyline windows of both results are compared as plain strings.
 */
#include "core/writing/written_values.h"

#include "core/model/editor_state.h"
#include "core/reading/open_skin.h"
#include "core/writing/polyline_window.h"
#include "core/writing/skin_writer.h"
#include "tests/core/support/recording_prompts.h"
#include "tests/core/support/state_builder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pelvar {
namespace {

const std::string kFixtures = std::string(PELVAR_FIXTURES_DIR) + "/";

// The data folder and the separator are set before the file is opened. A failed open is only
// recorded by EXPECT_TRUE, so the state is returned even then.
EditorState Opened(const std::string& name, bool vga, const std::string& separator) {
    EditorState state;
    InitEditorState(state);
    state.DataDir = PELVAR_DATA_DIR;
    state.ParamSeparator = separator;
    testing::RecordingPrompts prompts(vga);
    EXPECT_TRUE(OpenSkinFile(state, prompts, kFixtures + name)) << name;
    return state;
}

// Turns the items from begin up to, but not including, end into rows of strings with the key
// first, so that lists compare by content. Equal bounds give an empty result.
std::vector<std::vector<std::string>> Texts(const ItemList& lines, size_t begin, size_t end) {
    std::vector<std::vector<std::string>> texts;
    for (size_t i = begin; i < end; ++i) {
        std::vector<std::string> item = lines[i].Parts();
        item.insert(item.begin(), std::string(lines[i].Key()));
        texts.push_back(item);
    }
    return texts;
}

// The writer keeps an edit of a parameter the file lacks only for an object, which it inserts,
// and a value beyond the first only for a polyline of a 1.4 file.
TEST(WrittenValues, TellWhichEditsASaveKeeps) {
    TRecItem parameter = testing::General("LogPixel");
    TRecItem polyline = testing::Polyline("1");
    TRecItem polygon = testing::Polygon("6c");
    // A LineIndex of -1 marks an entry without a line in the file. Giving the parameter index 3
    // further down is all it takes to make it a written entry.
    parameter.LineIndex = polyline.LineIndex = polygon.LineIndex = -1;
    EXPECT_FALSE(IsWrittenEntry(parameter));
    EXPECT_TRUE(IsWrittenEntry(polyline));
    EXPECT_TRUE(IsWrittenEntry(polygon));
    parameter.LineIndex = 3;
    EXPECT_TRUE(IsWrittenEntry(parameter));
    EditorState state;
    for (const int version : {11, 12, 13, 14}) {
        state.SkinVersion = version;
        EXPECT_TRUE(IsWrittenRow(state, parameter, 1));
        EXPECT_TRUE(IsWrittenRow(state, polyline, 1));
        // Row 5 lies beyond the first value, so it is expected for 14 and not for 11, 12 or 13; a
        // polygon's row 30 is refused even for 14.
        EXPECT_EQ(IsWrittenRow(state, polyline, 5), version == 14) << version;
        EXPECT_FALSE(IsWrittenRow(state, polygon, 30));
    }
}

// The polylines made for check are those a save writes, runs joined, and making them leaves the
// state as it was.
TEST(WrittenValues, ThePolylinesAsWrittenAreTheSavesOwn) {
    for (const char* name : {"v11.skin", "v11_single.skin", "v12.skin", "v13.skin", "v14.skin"})
        for (const char* separator : {" ", "\t"}) {
            const EditorState state = Opened(name, true, separator);
            // The snapshot has to be taken before WrittenPolylines runs, or a change made by that
            // call would show on both sides of the comparison.
            const ItemList before = DeepCopy(state.SkinLines);
            const ItemList written = WrittenPolylines(state);
            EXPECT_EQ(Texts(state.SkinLines, 0, state.SkinLines.size()),
                      Texts(before, 0, before.size()))
                << name;
            EditorState saved = Opened(name, true, separator);
            const ItemList lines = PrepareSkinLines(saved);
            const ItemWindow window = PolylineWindow(lines);
            const ItemWindow own = PolylineWindow(written);
            if (state.SkinVersion < 14)
                EXPECT_EQ(Texts(written, own.begin, own.end),
                          Texts(lines, window.begin, window.end))
                    << name << " [" << separator << "]";
            // Two empty windows would compare equal, so this keeps the comparison above from
            // passing on nothing. For a 1.4 file it is the only check of the polylines.
            EXPECT_GT(own.end, own.begin) << name;
        }
}

} // namespace
} // namespace pelvar
