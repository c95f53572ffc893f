// One refresh of the editor's problems list on synthetic skins: the copy of the model the window's
// thread makes, the check and its rows that run beside it, the whole refresh from a change to the
// rows shown, and the tracing of the file's lines that each load and save adds once.
#include "bench/synthetic_skin.h"
#include "core/checking/traced_lines.h"
#include "core/model/prompts.h"
#include "core/reading/open_skin.h"
#include "ui/main_window/problems_dock.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

using namespace pelvar;

class QuietPrompts : public Prompts {
public:
    void ShowError(const std::string&) override {}
    void ShowWarning(const std::string&) override {}
    void ShowInformation(const std::string&) override {}
    bool ChooseVGA(bool currentVGA) override { return currentVGA; }
};

// A loaded synthetic skin of that version and size; its file stays while the bench runs.
struct LoadedSkin {
    LoadedSkin(int version, int lines)
        : path((std::filesystem::temp_directory_path() /
                ("pelvar-problems-bench-" + std::to_string(version) + "-" + std::to_string(lines) +
                 ".skin"))
                   .string()) {
        std::ofstream(path, std::ios::binary)
            << bench::SyntheticSkin(version, lines, PELVAR_DATA_DIR);
        InitEditorState(state);
        state.DataDir = PELVAR_DATA_DIR;
        QuietPrompts prompts;
        loaded = OpenSkinFile(state, prompts, path);
    }
    ~LoadedSkin() { std::filesystem::remove(path); }

    std::string path;
    EditorState state;
    bool loaded = false;
};

// The copy of the model that a refresh hands to the check: the only part on the window's thread.
void CopyModel(benchmark::State& bench) {
    const LoadedSkin skin(static_cast<int>(bench.range(0)), static_cast<int>(bench.range(1)));
    for (auto _ : bench) {
        const auto copy = std::make_shared<const EditorState>(skin.state);
        benchmark::DoNotOptimize(copy.get());
    }
    if (!skin.loaded)
        bench.SkipWithError("the skin did not load");
}

// From a change of the model to the rows shown: the copy, the check and its rows beside the
// window's thread, the rows put into the list.
void Refresh(benchmark::State& bench) {
    const LoadedSkin skin(static_cast<int>(bench.range(0)), static_cast<int>(bench.range(1)));
    ProblemsDock dock(nullptr, skin.state);
    dock.FileRead(skin.path);
    dock.Settle(); // the lines traced once, as after the load
    for (auto _ : bench) {
        dock.ModelChanged();
        dock.Settle();
    }
    bench.counters["findings"] = dock.Model().rowCount();
    if (!skin.loaded || dock.Model().rowCount() == 0)
        bench.SkipWithError("the skin did not load or gave no findings");
}

// The tracing of the file's lines, once per load and save.
void TraceLines(benchmark::State& bench) {
    const LoadedSkin skin(static_cast<int>(bench.range(0)), static_cast<int>(bench.range(1)));
    for (auto _ : bench) {
        const TracedLines lines = TracedLines::OfFile(skin.state, skin.path);
        benchmark::DoNotOptimize(lines.Origins().get());
    }
    if (!skin.loaded)
        bench.SkipWithError("the skin did not load");
}

BENCHMARK(CopyModel)
    ->ArgsProduct({{12, 13, 14}, {100000}})
    ->ArgNames({"version", "lines"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Refresh)
    ->ArgsProduct({{12, 13, 14}, {100000}})
    ->ArgNames({"version", "lines"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(TraceLines)
    ->ArgsProduct({{12, 13, 14}, {100000}})
    ->ArgNames({"version", "lines"})
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
