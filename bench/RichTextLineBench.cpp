// Rich-text line breaking over 10,000 chat lines of 200 characters (ASCII, ideographs and a face
// code every 20 characters) broken to a 300-pixel line, against a baseline in the same run that
// only decodes the same lines and sums their advances. Items per second are lines per second.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/BenchRatio.h"
#include "core/text/Utf8.h"
#include "platform/engine/Engine.h"
#include "platform/engine/assets/Font.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/ui/HyperText.h"
#include "resources/maps/UIPluginFactory.h"
#include "ui/NoxUIPluginFactory.h"
#include "ui/VelaRichText.h"

namespace {

constexpr int kLines = 10000;

std::shared_ptr<engine::Font> MakeFont() {
    auto font = std::make_shared<engine::Font>("chat", 20.0f, 10.0f);
    for (char32_t c = 0x20; c < 0x7F; ++c) font->SetAdvance(c, 6.0f + static_cast<float>(c % 5));
    for (char32_t c = 0x4E00; c < 0x4E00 + 64; ++c) font->SetAdvance(c, 20.0f);
    return font;
}

// 200 characters a line: 19 of text then a face code (4 characters), and so on.
std::vector<std::string> MakeLines() {
    std::vector<std::string> lines;
    lines.reserve(kLines);
    for (int l = 0; l < kLines; ++l) {
        std::string s;
        int chars = 0;
        for (int i = 0; chars < 200; ++i) {
            if (i % 20 == 19 && chars + 4 <= 200) {
                s += "[微笑]";
                chars += 4;
            } else if ((i + l) % 3 == 0) {
                VelaUtils::Utf8::Append(s, 0x4E00 + static_cast<char32_t>((i * 7 + l) % 64));
                ++chars;
            } else {
                s.push_back(static_cast<char>('a' + (i + l) % 26));
                ++chars;
            }
        }
        lines.push_back(std::move(s));
    }
    return lines;
}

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
    float sum = 0;
    engine::CharacterInfo info;
    for (auto _ : state)
        for (const std::string& line : lines)
            for (size_t at = 0; at < line.size();) {
                const char32_t c = VelaUtils::Utf8::Next(line, at);
                if (font->GetCharacterInfo(c, info, 20)) sum += info.advance;
            }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_DecodeAndSumAdvances)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return noxbench::RunWithRatios(argc, argv, {{"BM_InsertTextReturnFlag", "BM_DecodeAndSumAdvances"}});
}
