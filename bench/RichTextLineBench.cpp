// Rich-text line breaking over 10,000 chat lines of 200 characters (ASCII, ideographs and a face
// code every 20 characters) broken to a 300-pixel line, against a baseline in the same run that
// only decodes the same lines and sums their advances. Items per second are lines per second.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/BenchRatio.h"
#include "bench/ChatLines.h"
#include "core/text/Utf8.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/Font.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/ui/HyperText.h"
#include "resources/maps/UIPluginFactory.h"
#include "ui/NoxUIPluginFactory.h"
#include "ui/VelaRichText.h"

namespace {

using noxbench::kLines;
using noxbench::MakeFont;
using noxbench::MakeLines;

void BM_InsertTextReturnFlag(benchmark::State& state) {
    engine::EngineOptions options;
    engine::Engine engine(options);
    VelaUI::UIPluginFactory::Register(Ext::UI::NoxUIPluginFactory::Instance());
    engine::GameObject* go = engine::GameObject::Create("chat");
    auto* label = go->AddComponent<engine::HyperText>();
    label->SetFont(MakeFont());
    label->SetFontSize(20);
    VelaUI::VelaRichText* rich = VelaUI::VelaRichText::create(go);
    const std::vector<std::string> lines = MakeLines();
    size_t bytes = 0;
    for (auto _ : state)
        for (const std::string& line : lines) bytes += rich->InsertTextReturnFlag(30, 300, line).size();
    benchmark::DoNotOptimize(bytes);
    state.SetItemsProcessed(state.iterations() * kLines);
    VelaUI::UIPluginFactory::Register(nullptr);
}
BENCHMARK(BM_InsertTextReturnFlag)->Unit(benchmark::kMillisecond);

void BM_DecodeAndSumAdvances(benchmark::State& state) {
    const std::shared_ptr<engine::Font> font = MakeFont();
    const std::vector<std::string> lines = MakeLines();
    for (auto _ : state) benchmark::DoNotOptimize(noxbench::SumAdvances(lines, *font));
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_DecodeAndSumAdvances)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return noxbench::RunWithRatios(argc, argv, {{"BM_InsertTextReturnFlag", "BM_DecodeAndSumAdvances"}});
}
