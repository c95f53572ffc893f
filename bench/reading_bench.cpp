// Reading a skin must stay close to linear in its size: the sorts and the duplicate removal are
// the parts that would grow faster.
#include "core/model/editor_state.h"
#include "core/reading/skin_reader.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace {

std::string Hex(int value, int digits) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%0*x", digits, static_cast<unsigned>(value));
    return buffer;
}

// A version-1.4 skin of about lineCount lines: general parameters with comments and repeats,
// polygons with code ranges, polylines with scale lines in no order, points; all in shuffled
// code order so that the sorts have work to do.
std::string SyntheticSkin(int lineCount) {
    std::string text = "NAVITEL Skin Version 1.4\r\nNAVITELSKINVERSION 1.4\r\n";
    const int general = lineCount * 4 / 10;
    for (int i = 0; i < general; ++i) {
        const int name = i % 10 == 9 ? i - 5 : i; // every tenth line repeats an earlier name
        text += "Param" + std::to_string(name) + "\t" + Hex(i * 7919 % 0xFFFFFF, 6) +
                " 2 # comment " + std::to_string(i) + "\r\n";
        if (i % 100 == 0)
            text += "# a comment line\r\n\r\n";
    }
    text += "POLYGONS\r\n";
    for (int i = 0; i < lineCount * 2 / 10; ++i) {
        const int code = i * 37 % 0xF0;
        const std::string end = i % 50 == 0 ? Hex(code + 3, 2) : "0";
        text += Hex(code, 2) + " " + end + " -1 EDE6D6 000000 FFFFFF\r\n";
    }
    text += "POLYLINES\r\n";
    for (int i = 0; i < lineCount * 3 / 10; ++i) {
        const int code = i * 131 % 0x1000;
        const std::string scale = i % 4 == 0 ? "" : " " + std::to_string(i % 29 + 1);
        text += Hex(code, 1) + " 0 solid 4/12m FFA040 1 A05000 small 000000 FFFFFF false none" +
                scale + "\r\n";
    }
    text += "POINTS\r\n";
    for (int i = 0; i < lineCount / 10; ++i)
        text += Hex(i * 4099 % 0x10000, 4) + " 0 5 000000 FFFFFF\r\n";
    return text;
}

void ReadSyntheticSkin(benchmark::State& state) {
    const std::string text = SyntheticSkin(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        pelvar::EditorState model;
        model.SkinVersion = 14;
        pelvar::ReadSkinText(model, text);
        benchmark::DoNotOptimize(model.SkinLines.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}

BENCHMARK(ReadSyntheticSkin)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
