// Redrawing the map page follows every keystroke of an edit: it has to stay well within a frame.
#include "core/model/editor_state.h"
#include "core/model/prompts.h"
#include "core/reading/open_skin.h"
#include "render/brush_patterns.h"
#include "render/preview_pages.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <stdexcept>

namespace {

// Warnings and notices are dropped, but an error message is thrown as an exception, so its text is
// not lost.
class SilentPrompts : public pelvar::Prompts {
public:
    explicit SilentPrompts(bool vga) : vga_(vga) {}
    void ShowError(const std::string& message) override { throw std::runtime_error(message); }
    void ShowWarning(const std::string&) override {}
    void ShowInformation(const std::string&) override {}
    // Ignores the offered variant and answers with the one under test, which the benchmark's
    // argument chose.
    bool ChooseVGA(bool) override { return vga_; }

private:
    bool vga_;
};

// The version-1.3 fixture: every row of the scene draws, from the file or from its default.
pelvar::EditorState LoadedFixture(bool vga) {
    pelvar::EditorState state;
    pelvar::InitEditorState(state);
    state.DataDir = PELVAR_DATA_DIR;
    SilentPrompts prompts(vga);
    if (!pelvar::OpenSkinFile(state, prompts, PELVAR_FIXTURES_DIR "/v13.skin"))
        throw std::runtime_error("the fixture did not load");
    return state;
}

void BM_DrawMapPage(benchmark::State& bench) {
    const bool vga = bench.range(0) != 0;
    const pelvar::EditorState state = LoadedFixture(vga);
    const std::vector<QImage> brushes = pelvar::StandardBrushImages();
    QImage surface = pelvar::NewSurface(state);
    // The loaded model, the brush images and the surface are made once, ahead of the loop, so the
    // time is that of drawing alone. Each pass draws over the pixels of the one before.
    for (auto _ : bench) {
        pelvar::DrawMapPage(state, brushes, surface);
        // Keeps the compiler from treating the drawing as unused; constBits() gives the pixels
        // without the detach that bits() may cause.
        benchmark::DoNotOptimize(surface.constBits());
    }
    bench.SetLabel(vga ? "VGA" : "QVGA");
}
BENCHMARK(BM_DrawMapPage)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// The editor's redraw also keeps what each object covers, for the names under the mouse.
void BM_DrawMapPageWithObjects(benchmark::State& bench) {
    const bool vga = bench.range(0) != 0;
    const pelvar::EditorState state = LoadedFixture(vga);
    const std::vector<QImage> brushes = pelvar::StandardBrushImages();
    QImage surface = pelvar::NewSurface(state);
    pelvar::DrawnObjects drawn;
    for (auto _ : bench) {
        pelvar::DrawMapPage(state, brushes, surface, &drawn);
        benchmark::DoNotOptimize(drawn.data());
    }
    bench.SetLabel(vga ? "VGA" : "QVGA");
}
BENCHMARK(BM_DrawMapPageWithObjects)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Has to come before the QGuiApplication, which picks its platform while being built. The 0
    // leaves a value already set in the environment in force.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
