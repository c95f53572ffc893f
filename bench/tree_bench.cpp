// The editor's parameter tree on synthetic skins of 100,000 lines: one keystroke in the filter
// box (the nodes shown and hidden in place), and adding a parameter with its undo (the tree built
// twice, with the marks), each painted in the window shown offscreen.
#include "bench/open_dialogs.h"
#include "bench/separate_settings.h"
#include "bench/synthetic_skin.h"
#include "ui/main_window/main_form.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

using namespace pelvar;

// Answers the open dialog with the skin, keeps the offered screen variant, and in the dialog of
// parameters to add presses "Добавить" on the first row; every other dialog counts as a failure.
class TreeDialogs : public bench::OpenDialogs {
public:
    using OpenDialogs::OpenDialogs;

    void RunModal(QDialog& dialog) override {
        if (auto* add = dialog.findChild<QPushButton*>(QStringLiteral("AddButton")))
            add->click();
        else
            ++unexpected;
    }
};

// The synthetic skin without the lines of the dialogs' parameters, which can then be added.
std::string SkinLackingDialogParameters(int version) {
    const std::string skin = bench::SyntheticSkin(version, 100000, PELVAR_DATA_DIR);
    std::string kept;
    kept.reserve(skin.size());
    for (size_t start = 0; start < skin.size();) {
        const size_t end = std::min(skin.find('\n', start), skin.size() - 1) + 1;
        if (skin.compare(start, 3, "Dlg") != 0)
            kept.append(skin, start, end - start);
        start = end;
    }
    return kept;
}

// The editor shown (offscreen) with the skin loaded; each step is painted before the next.
struct Editor {
    explicit Editor(int version) {
        path = std::filesystem::temp_directory_path() /
               ("pelvar-tree-bench-" + std::to_string(version) + ".skin");
        std::ofstream(path, std::ios::binary) << SkinLackingDialogParameters(version);
        auto owned = std::make_unique<TreeDialogs>(QString::fromStdString(path.string()));
        dialogs = owned.get();
        form = std::make_unique<MainForm>(std::move(owned));
        form->show();
        form->OnLoadChosen();
        QApplication::processEvents();
    }
    ~Editor() { std::filesystem::remove(path); }
    bool Fine() const { return dialogs->unexpected == 0 && form->State().FileLoaded; }

    std::filesystem::path path;
    TreeDialogs* dialogs;
    std::unique_ptr<MainForm> form;
};

// Typing a word letter by letter, then clearing the box: one keystroke per iteration.
void FilterKeystroke(benchmark::State& bench) {
    Editor editor(static_cast<int>(bench.range(0)));
    auto* box = editor.form->findChild<QLineEdit*>(QStringLiteral("TreeFilter"));
    const QString word = QStringLiteral("цвет");
    int typed = 0;
    for (auto _ : bench) {
        typed = (typed + 1) % (word.size() + 1);
        box->setText(word.left(typed));
        QApplication::processEvents();
    }
    if (!editor.Fine())
        bench.SkipWithError("the editor asked something unexpected");
}

void AddParameterAndUndo(benchmark::State& bench) {
    Editor editor(static_cast<int>(bench.range(0)));
    for (auto _ : bench) {
        editor.form->OnAddParameterChosen();
        QApplication::processEvents();
        editor.form->OnUndoChosen();
        QApplication::processEvents();
    }
    if (!editor.Fine())
        bench.SkipWithError("the editor asked something unexpected");
}

BENCHMARK(FilterKeystroke)
    ->ArgsProduct({{12, 14}})
    ->ArgNames({"version"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(AddParameterAndUndo)
    ->ArgsProduct({{12, 14}})
    ->ArgNames({"version"})
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    const SeparateSettings settings;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
