// The editor's open command without a window: from the open dialog's answer to the tree filled,
// for synthetic skins of every version. The main window is built but never shown; its dialogs
// answer the open dialog with the skin and keep the offered screen variant.
#include "bench/separate_settings.h"
#include "bench/synthetic_skin.h"
#include "ui/dialogs/dialogs.h"
#include "ui/main_window/main_form.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QTreeWidget>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

using namespace pelvar;

// Answers the open dialog with one file and counts every other dialog, which the load of a
// well-formed skin never opens.
class OpenDialogs : public Dialogs {
public:
    explicit OpenDialogs(QString path) : path_(std::move(path)) {}

    int unexpected = 0;

    std::optional<QString> ChooseOpenFile(QWidget*, const QString&) override { return path_; }
    std::optional<QString> ChooseSaveFile(QWidget*, const QString&, const QString&) override {
        return Unexpected<std::optional<QString>>();
    }
    std::optional<QString> ChooseImageFile(QWidget*, const QString&, const QString&) override {
        return Unexpected<std::optional<QString>>();
    }
    Answer AskYesNoCancel(QWidget*, const QString&) override {
        return Unexpected<Answer>(Answer::Cancel);
    }
    void ShowInformation(QWidget*, const QString&) override { ++unexpected; }
    void ShowWarning(QWidget*, const QString&) override { ++unexpected; }
    void ShowError(QWidget*, const QString&) override { ++unexpected; }
    void ShowMessage(QWidget*, const QString&) override { ++unexpected; }
    std::optional<QString> ChooseBrushesFile(QWidget*, const QString&) override {
        return Unexpected<std::optional<QString>>();
    }
    std::optional<QColor> ChooseColor(QWidget*, const QString&, const QColor&) override {
        return Unexpected<std::optional<QColor>>();
    }
    bool ChooseVGA(QWidget*, bool currentVGA) override { return currentVGA; }
    void RunModal(QDialog&) override { ++unexpected; }

private:
    template <typename T> T Unexpected(T answer = {}) {
        ++unexpected;
        return answer;
    }

    QString path_;
};

std::string WriteSkin(int version, int lines) {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() /
        ("pelvar-open-bench-" + std::to_string(version) + "-" + std::to_string(lines) + ".skin");
    std::ofstream(path, std::ios::binary) << bench::SyntheticSkin(version, lines, PELVAR_DATA_DIR);
    return path.string();
}

struct Editor {
    explicit Editor(const std::string& path) {
        auto owned = std::make_unique<OpenDialogs>(QString::fromStdString(path));
        dialogs = owned.get();
        form = std::make_unique<MainForm>(std::move(owned));
    }
    bool Opened() const {
        return dialogs->unexpected == 0 && form->State().FileLoaded &&
               form->findChild<QTreeWidget*>()->topLevelItemCount() > 0;
    }

    OpenDialogs* dialogs;
    std::unique_ptr<MainForm> form;
};

// Opening a file while another one is loaded: the previous model goes as well.
void OpenOverAnotherFile(benchmark::State& bench) {
    const std::string path =
        WriteSkin(static_cast<int>(bench.range(0)), static_cast<int>(bench.range(1)));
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
    const std::string path =
        WriteSkin(static_cast<int>(bench.range(0)), static_cast<int>(bench.range(1)));
    for (auto _ : bench) {
        bench.PauseTiming();
        auto editor = std::make_unique<Editor>(path);
        bench.ResumeTiming();
        editor->form->OnLoadChosen();
        bench.PauseTiming();
        if (!editor->Opened())
            bench.SkipWithError("the load command did not show the file");
        editor.reset();
        bench.ResumeTiming();
    }
    std::filesystem::remove(path);
}

BENCHMARK(OpenOverAnotherFile)
    ->ArgsProduct({{11, 12, 13, 14}, {100000}})
    ->ArgNames({"version", "lines"})
    ->MinWarmUpTime(0.5) // the first runs would pay for the growth of a fresh heap
    ->Unit(benchmark::kMillisecond);
BENCHMARK(OpenIntoNewEditor)
    ->ArgsProduct({{11, 12, 13, 14}, {100000}})
    ->ArgNames({"version", "lines"})
    ->MinWarmUpTime(0.5) // the first runs would pay for the growth of a fresh heap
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
