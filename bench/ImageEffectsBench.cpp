// Image passes on one 1280 x 720 camera: a bloom at High with two blur iterations, a blur and
// a glow, one engine frame per iteration (the render step with the three effects' passes and
// their temporary textures). "frame_share_%" is the time of a frame as a share of a 33 ms
// frame (aim: under 1 %), "allocs_per_frame" the allocations a frame makes after the first
// (aim: 0), "materials_made" the materials made after the first frame (aim: 0), and
// "temporaries_borrowed" what the passes left borrowed (must be 0), "blits_per_frame" the
// copies a frame logs. The same engine frame
// with the camera alone is the baseline (the ratio printed at the end).
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <new>

#include "BenchRatio.h"
#include "CountingNew.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/RenderLog.h"
#include "platform/engine/render/RenderTexture.h"
#include "platform/engine/render/Shader.h"
#include "platform/engine/scene/GameObject.h"
#include "world/imageeffects/IE_Bloom.h"
#include "world/imageeffects/IE_Blur.h"
#include "world/imageeffects/IE_Glow.h"
#include "world/imageeffects/ImageEffectComponents.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 30.0;

engine::EngineOptions QuietOptions() {
    engine::Debug::SetPrintEnabled(false);
    engine::EngineOptions options;
    options.printLog = false;
    options.clock.frameStep = kFrameSeconds;
    return options;
}

void RunFrames(benchmark::State& state, bool effects) {
    engine::Engine engine(QuietOptions());
    engine::Screen::SetResolution(1280, 720, true);
    RegisterImageEffectShaders();
    engine::GameObject* object = engine::GameObject::Create("Main Camera");
    object->AddComponent<engine::Camera>();
    IE_Bloom* bloom = nullptr;
    IE_Glow* glow = nullptr;
    if (effects) {
        bloom = object->AddComponent<IE_Bloom>();
        bloom->resolution = IE_Bloom::Resolution::High;
        bloom->blurIterations = 2;
        object->AddComponent<IE_Blur>();
        glow = object->AddComponent<IE_Glow>();
        glow->compositeShader = std::make_shared<engine::Shader>("Bench/GlowCompose");
        glow->blurShader = std::make_shared<engine::Shader>("Bench/GlowBlur");
        glow->downsampleShader = std::make_shared<engine::Shader>("Bench/GlowDown");
    }
    engine.RunFrames(2);  // the first frames make the materials, textures and log records
    const engine::Material* bloomMaterial = bloom ? bloom->material() : nullptr;
    const engine::Material* glowMaterial = glow ? glow->blurMaterial() : nullptr;
    const int64_t before = noxbench::gAllocations.load();
    int64_t frames = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        engine.Step();
        ++frames;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.counters["allocs_per_frame"] = static_cast<double>(noxbench::gAllocations.load() - before) / static_cast<double>(frames);
    state.counters["materials_made"] =
        (bloom && bloom->material() != bloomMaterial ? 1 : 0) + (glow && glow->blurMaterial() != glowMaterial ? 1 : 0);
    state.counters["blits_per_frame"] = static_cast<double>(engine::RenderLog::blits().size());
    state.counters["temporaries_borrowed"] = engine::RenderTexture::temporaryInUse();
    state.counters["frame_share_%"] = seconds / static_cast<double>(frames) / kFrameSeconds * 100.0;
}

void BM_BloomBlurAndGlowOnA720pCamera(benchmark::State& state) { RunFrames(state, true); }
BENCHMARK(BM_BloomBlurAndGlowOnA720pCamera)->Unit(benchmark::kMicrosecond);

void BM_TheCameraAlone(benchmark::State& state) { RunFrames(state, false); }
BENCHMARK(BM_TheCameraAlone)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return noxbench::RunWithRatios(argc, argv, {{"BM_BloomBlurAndGlowOnA720pCamera", "BM_TheCameraAlone"}});
}
