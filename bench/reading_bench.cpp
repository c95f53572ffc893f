// Reading a skin, from its bytes to the split item lists, for the synthetic skins of every version:
// the normalisation, the code ranges, the sorts and the duplicate removal must stay linear.
#include "bench/synthetic_skin.h"
#include "core/model/editor_state.h"
#include "core/reading/skin_reader.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void ReadSyntheticSkin(benchmark::State& state) {
    const int version = static_cast<int>(state.range(0));
    const std::string text =
        pelvar::bench::SyntheticSkin(version, static_cast<int>(state.range(1)), PELVAR_DATA_DIR);
    for (auto _ : state) {
        pelvar::EditorState model;
        model.SkinVersion = version;
        pelvar::ReadSkinText(model, text);
        benchmark::DoNotOptimize(model.SkinLines.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(1));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}

BENCHMARK(ReadSyntheticSkin)
    ->ArgsProduct({{11, 12, 13, 14}, {100000}})
    ->ArgNames({"version", "lines"})
    ->MinWarmUpTime(0.5) // the first runs would pay for the growth of a fresh heap
    ->Unit(benchmark::kMillisecond);

} // namespace
