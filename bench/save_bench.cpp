// Load plus save of synthetic skins: reading, binding, preparing and writing must grow with the
// file's size, not with its square.
#include "core/model/editor_state.h"
#include "core/reading/binding.h"
#include "core/reading/skin_reader.h"
#include "core/writing/skin_writer.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

using namespace pelvar;

// Fills a row of zeros from the right, four bits a digit: Hex(26, 5) gives "0001a". Bits above the
// requested digits are dropped.
std::string Hex(int code, int digits) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text(static_cast<size_t>(digits), '0');
    for (int i = digits - 1; i >= 0; --i, code >>= 4)
        text[static_cast<size_t>(i)] = kDigits[code & 15];
    return text;
}

// A version-1.3 skin of about `lines` lines: a tenth general parameters, then polygons, polylines
// and points; neighbouring objects come in equal pairs, so half of them join into runs.
std::string SyntheticSkin(int lines) {
    std::string text = "NAVITEL Skin Version 1.3\r\n# synthetic\r\n";
    // The integer divisions make the size approximate: 10000 lines give 1000 parameters and 3000
    // objects in each section, and the two header lines and three section names bring the file to
    // 10005.
    const int general = lines / 10;
    const int objects = (lines - general) / 3;
    for (int i = 0; i < general; ++i)
        text += "Param" + std::to_string(i) + " " + Hex(i, 6) + " # parameter\r\n";
    // The pairs come from i / 2 in the loops below: codes 2 and 3 both get colour 000001, codes 4
    // and 5 both get 000002. Code 1 stands alone with 000000.
    text += "POLYGONS\r\n";
    for (int i = 1; i <= objects; ++i)
        text += Hex(i, 5) + " 0 -1 " + Hex(i / 2, 6) + " 000000 FFFFFF\r\n";
    text += "POLYLINES\r\n";
    // The width is 1 + ((i / 2) % 7), so it runs from 1 to 7 and changes from pair to pair: codes
    // 12 and 13 get 7, codes 14 and 15 start again at 1.
    for (int i = 1; i <= objects; ++i)
        text += Hex(i, 5) + " 0 solid " + std::to_string(1 + i / 2 % 7) +
                " FFA040 1 A05000 medium 000000 FFFFFF false # line\r\n";
    text += "POINTS\r\n";
    // Points differ in their code only; all share one definition.
    for (int i = 1; i <= objects; ++i)
        text += Hex(i, 5) + " 0 5 000000 FFFFFF\r\n";
    return text;
}

// SpecialLoad is set for polygons and polylines alike; with both flags left out the entry is a
// general parameter or a section name.
TRecItem Entry(const std::string& name, bool polygon = false, bool polyline = false) {
    TRecItem entry;
    entry.NAME = name;
    entry.NAMECFG = name;
    entry.SpecialLoad = polygon || polyline;
    entry.ItsPolygon = polygon;
    entry.ItsPolyline = polyline;
    return entry;
}

// A small catalogue: a few parameters, polygons and polylines of the synthetic file, one absent.
void SetSmallCatalogue(EditorState& state) {
    ResetCatalogue(state);
    const std::vector<TRecItem> entries = {Entry("Param0"),
                                           Entry("Param1"),
                                           Entry("Missing"),
                                           Entry("polygons"),
                                           Entry("00001", true),
                                           Entry("00002", true),
                                           Entry("7", true),
                                           Entry("polylines"),
                                           Entry("00001", false, true),
                                           Entry("00003", false, true),
                                           Entry("2a", false, true),
                                           Entry("points")};
    // Entries are numbered from 1, so the first goes to slot 1 and "Missing", the third in the
    // list, to slot 3, which LoadAndSave edits by that number.
    for (size_t i = 0; i < entries.size(); ++i)
        state.ItemsForEditing[i + 1] = entries[i];
}

void LoadAndSave(benchmark::State& bench) {
    const std::string text = SyntheticSkin(static_cast<int>(bench.range(0)));
    const std::string path =
        (std::filesystem::temp_directory_path() / "pelvar-save-bench.skin").string();
    // Each pass starts from a fresh state, so neither bindings nor edits carry over. The text is
    // built only once, outside the timing.
    for (auto _ : bench) {
        EditorState state;
        InitEditorState(state);
        // The text goes straight to ReadSkinText, so the version is set by hand and has to agree
        // with the 1.3 in the text's first line.
        state.SkinVersion = 13;
        ReadSkinText(state, text);
        SetSmallCatalogue(state);
        BindGenericEntries(state);
        BindPolygonEntries(state);
        BindPolylineEntries(state);
        // Slot 3 is "Missing", a name the text has no line for, so the save also meets an edited
        // entry that was not in the file.
        state.ItemsForEditing[3].Values[1] = "edited";
        state.SaveFileName = path;
        SaveSkinFile(state);
    }
    std::filesystem::remove(path);
    bench.SetItemsProcessed(bench.iterations() * bench.range(0));
}

// The sizes are ten times apart: linear work takes about ten times as long and keeps the items per
// second level, while quadratic work would take about a hundred times as long.
BENCHMARK(LoadAndSave)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
