// Load plus save as "pelvar-cli save" does them, for the synthetic skins of every version: the open
// command's whole load sequence (reading, catalogue, tree, binding), then the save command's
// preparation and writing. bench/compare_sort.sh holds the same against sort.
#include "bench/synthetic_skin.h"
#include "core/model/editor_state.h"
#include "core/model/prompts.h"
#include "core/reading/open_skin.h"
#include "core/writing/skin_writer.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using namespace pelvar;

// The CLI's answers: no message is expected, and the chooser keeps VGA.
class QuietPrompts : public Prompts {
public:
    void ShowError(const std::string&) override {}
    void ShowWarning(const std::string&) override {}
    void ShowInformation(const std::string&) override {}
    bool ChooseVGA(bool) override { return true; }
};

std::string WriteSkin(int version, int lines) {
    const std::string path =
        (std::filesystem::temp_directory_path() /
         ("pelvar-bench-" + std::to_string(version) + "-" + std::to_string(lines) + ".skin"))
            .string();
    std::ofstream(path, std::ios::binary) << bench::SyntheticSkin(version, lines, PELVAR_DATA_DIR);
    return path;
}

void LoadAndSave(benchmark::State& bench) {
    const std::string path =
        WriteSkin(static_cast<int>(bench.range(0)), static_cast<int>(bench.range(1)));
    const std::string output = path + ".saved";
    QuietPrompts prompts;
    for (auto _ : bench) {
        EditorState state;
        InitEditorState(state);
        state.DataDir = PELVAR_DATA_DIR;
        if (!OpenSkinFile(state, prompts, path))
            bench.SkipWithError("the synthetic skin was refused");
        state.SaveFileName = output;
        SaveSkinFile(state);
    }
    std::filesystem::remove(path);
    std::filesystem::remove(output);
    bench.SetItemsProcessed(bench.iterations() * bench.range(1));
}

BENCHMARK(LoadAndSave)
    ->ArgsProduct({{11, 12, 13, 14}, {100000}})
    ->ArgNames({"version", "lines"})
    ->MinWarmUpTime(0.5) // the first runs would pay for the growth of a fresh heap
    ->Unit(benchmark::kMillisecond);

} // namespace
