// Camera paths, two figures:
//   - one animator stepped per frame on a Bezier path of 50 control points with 50 entries in
//     each of the six lists (orientations, fields of view, tilts, speeds, events, delays; the
//     delays of time 0.0001 s so the camera keeps moving), looping so it never ends. Time per
//     iteration is time per frame; "frame_share_%" is that time as a share of a 33 ms frame
//     (aim: under 0.3 %), "allocs_per_frame" the allocations a frame makes (aim: 0).
//   - RecalculateStoredValues on a 2,000-unit path (20 Bezier curves of 100 units), which
//     stores about 20,000 samples; "frame_share_%" as above (aim: under 30 %, 10 ms).
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <string>

#include "CountingNew.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/scene/GameObject.h"
#include "world/camerapath/CameraPath.h"
#include "world/camerapath/CameraPathAnimator.h"
#include "world/camerapath/CameraPathDelayList.h"
#include "world/camerapath/CameraPathEventList.h"
#include "world/camerapath/CameraPathFOVList.h"
#include "world/camerapath/CameraPathOrientationList.h"
#include "world/camerapath/CameraPathSpeedList.h"
#include "world/camerapath/CameraPathTiltList.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 30.0;

// Wall time per run since start, as a percentage of a 33 ms frame.
double FrameShare(std::chrono::steady_clock::time_point start, int64_t runs) {
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return runs > 0 ? seconds / static_cast<double>(runs) / kFrameSeconds * 100.0 : 0.0;
}

engine::EngineOptions QuietOptions() {
    engine::Debug::SetPrintEnabled(false);
    engine::EngineOptions options;
    options.printLog = false;
    return options;
}

CameraPath* MakePath(int points, float spacing) {
    engine::GameObject* object = engine::GameObject::Create("cpa_bench");
    auto* path = object->AddComponent<CameraPath>();
    for (int i = 0; i < points; ++i) {
        auto* p = object->AddComponent<CameraPathControlPoint>();
        p->SetPosition({spacing * static_cast<float>(i), (i % 3) * 2.0f, (i % 2) ? 5.0f : -5.0f});
        p->SetForwardControlPoint({spacing * 0.3f, 0, 0});
        path->AddPoint(p);
    }
    path->RecalculateStoredValues();
    return path;
}

template <class T>
T* Entry(CameraPath* path, CameraPathPointList* list, int i, int n) {
    T* e = path->gameObject()->AddComponent<T>();
    list->AddPoint(e, (static_cast<float>(i) + 0.5f) / static_cast<float>(n));
    return e;
}

void BM_AnimatorFrameOnFiftyPointsAndFiftyEntriesPerList(benchmark::State& state) {
    engine::Engine engine(QuietOptions());
    engine::GameObject* cameraObject = engine::GameObject::Create("Cam");
    cameraObject->AddComponent<engine::Camera>();
    CameraPath* path = MakePath(50, 10);
    const std::string eventName("passed");
    // The three lists hold one entry per control point already; the other three get 50.
    for (int i = 0; i < 50; ++i) {
        path->orientationList()->GetPoint(i)->rotation = engine::Quaternion::Euler(0, 7.0f * i, (i % 5) * 3.0f);
        path->fovList()->GetPoint(i)->FOV = 40.0f + static_cast<float>(i % 7) * 5;
        path->tiltList()->GetPoint(i)->tilt = static_cast<float>(i % 4);
        Entry<CameraPathSpeed>(path, path->speedList(), i, 50)->SetSpeed(20.0f + static_cast<float>(i % 5));
        Entry<CameraPathEvent>(path, path->eventList(), i, 50)->eventName = eventName;
        Entry<CameraPathDelay>(path, path->delayList(), i, 50)->time = 0.0001f;
    }
    path->RecalculateStoredValues();
    auto* animator = path->gameObject()->AddComponent<CameraPathAnimator>();
    animator->playOnStart = false;
    animator->animationObject = cameraObject->transform();
    animator->animationMode = CameraPathAnimator::animationModes::loop;
    int64_t customEvents = 0;
    animator->AnimationCustomEvent.Add([&](const std::string&) { ++customEvents; });
    animator->Play();
    for (int i = 0; i < 100; ++i) animator->Step(static_cast<float>(kFrameSeconds));  // warm up
    const int64_t before = noxbench::gAllocations.load();
    int64_t frames = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        animator->Step(static_cast<float>(kFrameSeconds));
        ++frames;
    }
    const int64_t allocations = noxbench::gAllocations.load() - before;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    state.counters["frame_share_%"] = FrameShare(start, frames);
    benchmark::DoNotOptimize(customEvents);
}
BENCHMARK(BM_AnimatorFrameOnFiftyPointsAndFiftyEntriesPerList);

void BM_RecalculateStoredValuesOnATwoThousandUnitPath(benchmark::State& state) {
    engine::Engine engine(QuietOptions());
    CameraPath* path = MakePath(21, 100);
    int64_t runs = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        path->RecalculateStoredValues();
        benchmark::DoNotOptimize(path->pathLength());
        ++runs;
    }
    state.counters["samples"] = path->storedValueArraySize();
    state.counters["length"] = path->pathLength();
    state.counters["frame_share_%"] = FrameShare(start, runs);
}
BENCHMARK(BM_RecalculateStoredValuesOnATwoThousandUnitPath)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
