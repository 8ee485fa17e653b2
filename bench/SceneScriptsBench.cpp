// Scene and UI scripts, two figures:
//   - Gradient.ModifyMesh with the outline on a 1,000-glyph text: 6,000 triangle-list vertices
//     in, 30,000 out (the refill of the helper with the text's own vertices before each pass is
//     not timed), against a plain copy of 30,000 vertices into a buffer made beforehand
//     (the ratio printed at the end; aim: within 3 times). "allocs_per_rebuild" counts the
//     allocations of a rebuild after the first (aim: 0, the buffers are reused).
//   - 1,000 sheet and frame animations on one engine (250 each of SpriteAnimation on a UI
//     image, SpriteAnimation3, SpriteAnimation4 cycling and ImageAnimation at 30 frames a
//     second), one engine frame per iteration. "frame_share_%" is the time of a frame as a
//     share of a 33 ms frame (aim: under 1 %), "allocs_per_frame" the allocations a frame
//     makes (aim: 0).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <vector>

#include "BenchRatio.h"
#include "CountingNew.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/render/Shader.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/VertexHelper.h"
#include "world/scripts/Gradient.h"
#include "world/scripts/ImageAnimation.h"
#include "world/scripts/SpriteAnimation.h"
#include "world/scripts/SpriteAnimation3.h"
#include "world/scripts/SpriteAnimation4.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 30.0;
constexpr int kGlyphs = 1000;

engine::EngineOptions QuietOptions() {
    engine::Debug::SetPrintEnabled(false);
    engine::EngineOptions options;
    options.printLog = false;
    return options;
}

// A line of glyph quads as a triangle list: six vertices per glyph, rising in steps so the
// gradient has a height to spread over.
std::vector<engine::UIVertex> GlyphStream() {
    std::vector<engine::UIVertex> out;
    out.reserve(kGlyphs * 6);
    for (int g = 0; g < kGlyphs; ++g) {
        const float x = static_cast<float>(g % 100) * 12.0f, y = static_cast<float>(g / 100) * 20.0f;
        const engine::Vector3 corners[4] = {{x, y, 0}, {x, y + 16, 0}, {x + 10, y + 16, 0}, {x + 10, y, 0}};
        for (int i : {0, 1, 2, 2, 3, 0}) {
            engine::UIVertex v;
            v.position = corners[i];
            v.color = {255, 255, 255, 200};
            out.push_back(v);
        }
    }
    return out;
}

void BM_GradientOutlineOnAThousandGlyphs(benchmark::State& state) {
    engine::Engine engine(QuietOptions());
    engine::GameObject* object = engine::GameObject::Create("Title");
    object->AddComponent<engine::Image>();
    auto* gradient = object->AddComponent<Gradient>();
    const std::vector<engine::UIVertex> glyphs = GlyphStream();
    engine::VertexHelper helper;
    auto rebuild = [&] {
        helper.Clear();
        helper.AddUIVertexTriangleStream(glyphs);
        gradient->ModifyMesh(helper);
    };
    rebuild();  // the first rebuild sizes the buffers
    const int64_t before = noxbench::gAllocations.load();
    int64_t runs = 0;
    for (auto _ : state) {
        // The graphic's own vertices come back before each pass; only ModifyMesh is timed.
        state.PauseTiming();
        helper.Clear();
        helper.AddUIVertexTriangleStream(glyphs);
        state.ResumeTiming();
        gradient->ModifyMesh(helper);
        benchmark::DoNotOptimize(helper.vertices().data());
        ++runs;
    }
    state.counters["allocs_per_rebuild"] = static_cast<double>(noxbench::gAllocations.load() - before) / static_cast<double>(runs);
    state.counters["vertices_out"] = helper.currentVertCount();
    state.SetItemsProcessed(state.iterations() * kGlyphs * 6);
}
BENCHMARK(BM_GradientOutlineOnAThousandGlyphs)->Unit(benchmark::kMicrosecond);

void BM_CopyOfThirtyThousandVertices(benchmark::State& state) {
    const std::vector<engine::UIVertex> glyphs = GlyphStream();
    std::vector<engine::UIVertex> source;
    for (int i = 0; i < 5; ++i) source.insert(source.end(), glyphs.begin(), glyphs.end());
    std::vector<engine::UIVertex> target(source.size());
    for (auto _ : state) {
        std::copy(source.begin(), source.end(), target.begin());
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kGlyphs * 6);
}
BENCHMARK(BM_CopyOfThirtyThousandVertices)->Unit(benchmark::kMicrosecond);

void BM_AThousandSheetAndFrameAnimationsPerFrame(benchmark::State& state) {
    engine::EngineOptions options = QuietOptions();
    options.clock.frameStep = kFrameSeconds;
    engine::Engine engine(options);
    auto shader = std::make_shared<engine::Shader>("FX/Sheet");
    std::vector<SpriteAssetInfor> frames;
    for (int i = 0; i < 8; ++i) {
        SpriteAssetInfor info;
        info.ID = i;
        info.sprite = std::make_shared<engine::Sprite>("frame");
        frames.push_back(info);
    }
    auto atlas = std::make_shared<UGUISpriteAsset>();
    atlas->listSpriteAssetInfor = frames;
    for (int i = 0; i < 250; ++i) {
        engine::GameObject* a = engine::GameObject::Create("Frames");
        a->AddComponent<engine::Image>();
        a->AddComponent<SpriteAnimation>()->SpriteFrames = frames;

        engine::GameObject* b = engine::GameObject::Create("Sheet3");
        b->SetActive(false);
        b->AddComponent<engine::SpriteRenderer>();
        auto* three = b->AddComponent<SpriteAnimation3>();
        three->ImageShader = shader;
        three->Cells = 8;
        three->Speed = 0.25f;
        b->SetActive(true);

        engine::GameObject* c = engine::GameObject::Create("Sheet4");
        c->SetActive(false);
        c->AddComponent<engine::Image>();
        auto* four = c->AddComponent<SpriteAnimation4>();
        four->ImageShader = shader;
        four->Cells = 8;
        four->Speed = 0.25f;
        four->isCycle = true;
        c->SetActive(true);

        engine::GameObject* d = engine::GameObject::Create("Atlas");
        d->AddComponent<engine::Image>();
        auto* image = d->AddComponent<ImageAnimation>();
        image->Assets = atlas;
        image->FPS = 30;
    }
    for (int i = 0; i < 60; ++i) engine.Step();  // warm up: starts, first rebuilds, routines under way
    const int64_t before = noxbench::gAllocations.load();
    int64_t steps = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        engine.Step();
        ++steps;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.counters["frame_share_%"] = seconds / static_cast<double>(steps) / kFrameSeconds * 100.0;
    state.counters["allocs_per_frame"] = static_cast<double>(noxbench::gAllocations.load() - before) / static_cast<double>(steps);
}
BENCHMARK(BM_AThousandSheetAndFrameAnimationsPerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return noxbench::RunWithRatios(argc, argv, {{"BM_GradientOutlineOnAThousandGlyphs", "BM_CopyOfThirtyThousandVertices"}});
}
