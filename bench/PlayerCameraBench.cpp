// The player camera's work per frame in a scene of 500 colliders: the active handler's input
// step (touch filter, follow step) and its placement (line cast against the collision layers,
// the occlusion ray cast, the fade call), with the occlusion ray hitting an already faded box
// and missing every box. Time per iteration is time per frame; "frame_share_%" is that time as
// a share of a 33 ms frame (aim: under 0.3 %, 0.1 ms) and "allocs" the allocations counted by
// the counting allocator of this program over all iterations (aim: 0; the *_10000 runs do
// exactly 10,000 frames). Then SetOcclusion on an already faded box and Resume with nothing
// faded (aim: constant time, no allocation). BM_CameraFrameWithoutColliders is the hit frame in
// a scene of the box alone, to tell the camera's own time from that of the physics queries.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <random>

#include "CountingNew.h"
#include "core/scene/LayerHelper.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/SphereCollider.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "world/camera/PlayerCameraWidget.h"
#include "world/scene/OcclusionBoxHelper.h"
#include "world/scene/OcclusionFileReader.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 30.0;

double FrameShare(std::chrono::steady_clock::time_point start, int64_t runs) {
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return runs > 0 ? seconds / static_cast<double>(runs) / kFrameSeconds * 100.0 : 0.0;
}

class StillTarget : public IPlayerCameraTarget {
public:
    engine::Vector3 Forward() const override { return engine::Vector3::forward(); }
    engine::Vector3 Position() const override { return {0, 0, 0}; }
    engine::Quaternion Rotation() const override { return engine::Quaternion::identity(); }
    bool IsDispose() const override { return false; }
};

// 500 colliders on the game's layers scattered round a clear corridor in which the camera
// looks at the target; one occlusion box, on the camera's ray (hit) or beside it (miss).
struct Scene {
    engine::Engine engine{[] {
        engine::Debug::SetPrintEnabled(false);
        engine::EngineOptions o;
        o.printLog = false;
        return o;
    }()};
    StillTarget target;
    PlayerCameraWidget* camera = nullptr;
    engine::Transform* box = nullptr;

    explicit Scene(bool boxOnTheRay, int colliders = 500) {
        std::mt19937 rng(11);
        std::uniform_real_distribution<float> pos(-100, 100), h(0, 10), size(0.5f, 4);
        const int32_t layers[] = {LayerHelper::Default(), LayerHelper::Ground(), LayerHelper::BlockCameraMask(),
                                  LayerHelper::OcclusionMask(), LayerHelper::Role()};
        for (int i = 0; i < colliders; ++i) {
            engine::Vector3 at(pos(rng), h(rng), pos(rng));
            if (std::abs(at.x) < 6) at.x += at.x < 0 ? -6 : 6;  // keep the corridor clear
            engine::GameObject* go = engine::GameObject::Create("c");
            go->transform()->SetPosition(at);
            go->SetLayer(layers[i % 5]);
            if (i % 2) go->AddComponent<engine::BoxCollider>()->SetSize({size(rng), size(rng), size(rng)});
            else go->AddComponent<engine::SphereCollider>()->SetRadius(size(rng) / 2);
        }
        engine::GameObject::Create("roof")->AddComponent<engine::MeshRenderer>()->SetSharedMaterials(
            {std::make_shared<engine::Material>("Standard")});
        const engine::Vector3 boxAt = boxOnTheRay ? engine::Vector3(0, 1, -3) : engine::Vector3(3, 1, -3);
        OcclusionBoxHelper::LoadOcclusData(OcclusionFileReader::Write({{boxAt, {2, 4, 0.5f}, {{"roof", {}}}}}));
        OcclusionBoxHelper::Initilize();
        box = engine::GameObject::Find("OcclusRoot")->transform()->GetChild(0);

        engine::GameObject* object = engine::GameObject::Create("MainCamera");
        object->AddComponent<engine::Camera>();
        camera = object->AddComponent<PlayerCameraWidget>();
        camera->initilize();
        camera->Angle = {0, 0};
        camera->LookAtTargetImm(&target);
        engine.RunFrames(40);  // settled, and the box's fade done
    }
    ~Scene() { OcclusionBoxHelper::Clear(); }
};

void RunCameraFrames(benchmark::State& state, bool hit, int colliders = 500) {
    Scene scene(hit, colliders);
    CameraHandler* handler = scene.camera->activeHandler();
    // One frame first: what the first call of a frame makes once (lazily built statics) is
    // not a per-frame cost.
    handler->Update();
    handler->LateUpdate();
    const int64_t before = noxbench::gAllocations.load();
    int64_t frames = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        handler->Update();
        handler->LateUpdate();
        ++frames;
    }
    const int64_t allocations = noxbench::gAllocations.load() - before;  // before the counters' own entries
    state.counters["frame_share_%"] = FrameShare(start, frames);
    state.counters["allocs"] = static_cast<double>(allocations);
    state.counters["box_faded"] = OcclusionBoxHelper::IsFaded(scene.box);
}

void BM_CameraFrameOcclusionHitsFadedBox(benchmark::State& state) { RunCameraFrames(state, true); }
void BM_CameraFrameOcclusionMisses(benchmark::State& state) { RunCameraFrames(state, false); }
// The same frame without the 500 colliders: the camera's own share, apart from the brute-force
// physics queries.
void BM_CameraFrameWithoutColliders(benchmark::State& state) { RunCameraFrames(state, true, 0); }
BENCHMARK(BM_CameraFrameOcclusionHitsFadedBox);
BENCHMARK(BM_CameraFrameOcclusionMisses);
BENCHMARK(BM_CameraFrameWithoutColliders);
BENCHMARK(BM_CameraFrameOcclusionHitsFadedBox)->Name("BM_CameraFrameOcclusionHitsFadedBox_10000")->Iterations(10000);
BENCHMARK(BM_CameraFrameOcclusionMisses)->Name("BM_CameraFrameOcclusionMisses_10000")->Iterations(10000);

void BM_SetOcclusionOnFadedBox(benchmark::State& state) {
    Scene scene(true);
    const int64_t before = noxbench::gAllocations.load();
    for (auto _ : state) OcclusionBoxHelper::SetOcclusion(scene.box);
    state.counters["allocs"] = static_cast<double>(noxbench::gAllocations.load() - before);
}
BENCHMARK(BM_SetOcclusionOnFadedBox);

void BM_ResumeWithNothingFaded(benchmark::State& state) {
    Scene scene(false);
    const int64_t before = noxbench::gAllocations.load();
    for (auto _ : state) OcclusionBoxHelper::Resume();
    state.counters["allocs"] = static_cast<double>(noxbench::gAllocations.load() - before);
}
BENCHMARK(BM_ResumeWithNothingFaded);

}  // namespace

BENCHMARK_MAIN();
