// The editor's open command without a window: from the open dialog's answer to the tree filled,
// for synthetic skins of every version, and for skins of a million distinct lines, each of which
// stays an item. The main window is built but never shown; its dialogs answer the open dialog
// with the skin and keep the offered screen variant. Besides the time, each run of a new editor
// counts the file's size, the peak memory the open took beyond what the editor held before, and
// what it holds once the file is shown.
#include "bench/open_dialogs.h"
#include "bench/separate_settings.h"
#include "bench/synthetic_skin.h"
#include "ui/main_window/main_form.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QTreeWidget>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <memory>
#include <string>

namespace {

using namespace pelvar;

// The skin of the benchmark's arguments: version, lines, and 1 for distinct lines.
std::string WriteSkin(const benchmark::State& run) {
    const int version = static_cast<int>(run.range(0));
    const int lines = static_cast<int>(run.range(1));
    const bool distinct = run.range(2) != 0;
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() /
        ("pelvar-open-bench-" + std::to_string(version) + "-" + std::to_string(lines) +
         (distinct ? "-distinct" : "") + ".skin");
    std::ofstream(path, std::ios::binary)
        << bench::SyntheticSkin(version, lines, PELVAR_DATA_DIR,
                                distinct ? bench::SkinLines::Distinct : bench::SkinLines::Repeated);
    return path.string();
}

// A line of /proc/self/status in kilobytes ("VmRSS", "VmHWM").
long StatusKb(const std::string& name) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(name + ":"))
            return std::stol(line.substr(name.size() + 1));
    return -1;
}

// The resident memory now, and the peak from here on (the kernel's peak mark is reset). What the
// heap holds free goes back to the system first: the next open would otherwise take its memory
// without raising the resident size, and seem to need none.
long ResetPeakKb() {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
    return StatusKb("VmRSS");
}

struct Editor {
    explicit Editor(const std::string& path) {
        auto owned = std::make_unique<bench::OpenDialogs>(QString::fromStdString(path));
        dialogs = owned.get();
        form = std::make_unique<MainForm>(std::move(owned));
    }
    bool Opened() const {
        return dialogs->unexpected == 0 && form->State().FileLoaded &&
               form->findChild<QTreeWidget*>()->topLevelItemCount() > 0;
    }

    bench::OpenDialogs* dialogs;
    std::unique_ptr<MainForm> form;
};

// Opening a file while another one is loaded: the previous model goes as well.
void OpenOverAnotherFile(benchmark::State& bench) {
    const std::string path = WriteSkin(bench);
    Editor editor(path);
    editor.form->OnLoadChosen();
    for (auto _ : bench)
        editor.form->OnLoadChosen();
    if (!editor.Opened())
        bench.SkipWithError("the load command did not show the file");
    std::filesystem::remove(path);
}

// The first file of a new editor.
void OpenIntoNewEditor(benchmark::State& bench) {
    const std::string path = WriteSkin(bench);
    long peakKb = 0;
    long heldKb = 0; // what the editor holds once the file is shown
    for (auto _ : bench) {
        bench.PauseTiming();
        auto editor = std::make_unique<Editor>(path);
        const long beforeKb = ResetPeakKb();
        bench.ResumeTiming();
        editor->form->OnLoadChosen();
        bench.PauseTiming();
        peakKb = std::max(peakKb, StatusKb("VmHWM") - beforeKb);
        heldKb = std::max(heldKb, StatusKb("VmRSS") - beforeKb);
        if (!editor->Opened())
            bench.SkipWithError("the load command did not show the file");
        editor.reset();
        bench.ResumeTiming();
    }
    const double fileMb = static_cast<double>(std::filesystem::file_size(path)) / (1 << 20);
    bench.counters["file_MB"] = fileMb;
    bench.counters["peak_MB"] = static_cast<double>(peakKb) / 1024;
    bench.counters["peak/file"] = static_cast<double>(peakKb) / 1024 / fileMb;
    bench.counters["held_MB"] = static_cast<double>(heldKb) / 1024;
    std::filesystem::remove(path);
}

BENCHMARK(OpenOverAnotherFile)
    ->ArgsProduct({{11, 12, 13, 14}, {100000}, {0}})
    ->ArgNames({"version", "lines", "distinct"})
    ->MinWarmUpTime(0.5) // the first runs would pay for the growth of a fresh heap
    ->Unit(benchmark::kMillisecond);
BENCHMARK(OpenIntoNewEditor)
    ->ArgsProduct({{11, 12, 13, 14}, {100000}, {0}})
    ->ArgNames({"version", "lines", "distinct"})
    ->MinWarmUpTime(0.5) // the first runs would pay for the growth of a fresh heap
    ->Unit(benchmark::kMillisecond);
// A million lines, every one kept: the goal is 0.3 s and 4 times the file's size.
BENCHMARK(OpenIntoNewEditor)
    ->ArgsProduct({{11, 12, 13, 14}, {1000000}, {1}})
    ->ArgNames({"version", "lines", "distinct"})
    ->MinWarmUpTime(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // No window is shown; the offscreen platform needs no display.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    const SeparateSettings settings;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
