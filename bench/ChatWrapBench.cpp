// The scripts' chat wrapping (AppUIExtend.insertTextReturnFlag) over 10,000 chat lines of 200
// characters mixing ideographs, Latin letters and emoticon codes, wrapped to 300 pixels, against
// a plain walk in the same run that sums the glyph advances of the same characters. Items per
// second are lines per second.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/BenchRatio.h"
#include "bench/ChatLines.h"
#include "luaapi/AppUIExtend.h"
#include "platform/engine/Engine.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/ui/Text.h"

namespace {

void BM_ChatWrap(benchmark::State& state) {
    engine::EngineOptions options;
    engine::Engine engine(options);
    auto* text = engine::GameObject::Create("chat")->AddComponent<engine::Text>();
    text->SetFont(noxbench::MakeFont());
    text->SetFontSize(20);
    const std::vector<std::string> lines = noxbench::MakeLines();
    size_t bytes = 0;
    for (auto _ : state)
        for (const std::string& line : lines) bytes += AppUIExtend::insertTextReturnFlag(text, 30, 300, line).size();
    benchmark::DoNotOptimize(bytes);
    state.SetItemsProcessed(state.iterations() * noxbench::kLines);
}
BENCHMARK(BM_ChatWrap)->Unit(benchmark::kMillisecond);

void BM_SumGlyphAdvances(benchmark::State& state) {
    const auto font = noxbench::MakeFont();
    const std::vector<std::string> lines = noxbench::MakeLines();
    for (auto _ : state) benchmark::DoNotOptimize(noxbench::SumAdvances(lines, *font));
    state.SetItemsProcessed(state.iterations() * noxbench::kLines);
}
BENCHMARK(BM_SumGlyphAdvances)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return noxbench::RunWithRatios(argc, argv, {{"BM_ChatWrap", "BM_SumGlyphAdvances"}}); }
