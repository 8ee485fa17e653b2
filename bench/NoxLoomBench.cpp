// The launcher's main-thread action queue under load: four producer threads queue actions
// while the main thread drains once per frame, until every action has run. Reported: actions
// per second end to end, the main thread's heap allocations per frame in steady state (the
// drain's own work; the lists are warmed by one batch first) and all allocations per action.
// The baseline is the plain form of the same queue in the same run: one mutex-guarded vector
// that each frame swaps into a fresh local vector.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <new>
#include <thread>
#include <vector>

#include "BenchRatio.h"
#include "launcher/version/NoxLoom.h"
#include "platform/engine/Engine.h"
#include "platform/engine/scene/GameObject.h"

namespace {
std::atomic<int64_t> gAllocations{0};
std::atomic<int64_t> gMainAllocations{0};
thread_local bool tCounting = false;  // set on the main thread while it drains
}  // namespace

// Counting replacements of the global allocation functions (malloc-backed on purpose).
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t n) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (tCounting) gMainAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {
constexpr int kProducers = 4;
constexpr int kPerProducer = 20000;
// A frame every 100 us of real time: short beside a real frame, long enough that each drain
// takes a batch (a drain in a tight loop would mostly measure the lock hand-over of 1 or 2
// actions a frame).
constexpr auto kFrame = std::chrono::microseconds(100);

// The live queue, with its per-frame drain callable from the benchmark loop.
class BenchLoom : public VelaLauncher::Version::NoxLoom {
public:
    void Drain() { Update(); }
};

// One batch: the producers queue kPerProducer actions each; frames drain until all ran.
// Returns the frames it took; mainAllocs gets the main thread's allocations while draining.
template <class Queue, class Drain>
int64_t RunBatch(Queue&& queue, Drain&& drain, int64_t& executed, int64_t& mainAllocs) {
    const int64_t target = executed + int64_t(kProducers) * kPerProducer;
    std::vector<std::thread> producers;
    for (int t = 0; t < kProducers; ++t)
        producers.emplace_back([&] {
            for (int n = 0; n < kPerProducer; ++n) queue([&executed] { ++executed; });
        });
    int64_t frames = 0;
    const int64_t before = gMainAllocations.load();
    auto next = std::chrono::steady_clock::now();
    while (executed < target) {
        next += kFrame;
        while (std::chrono::steady_clock::now() < next) {
        }
        tCounting = true;
        drain();
        tCounting = false;
        ++frames;
    }
    mainAllocs = gMainAllocations.load() - before;
    for (auto& p : producers) p.join();
    return frames;
}

void Report(benchmark::State& state, int64_t actions, int64_t frames, int64_t mainAllocs, int64_t allocs) {
    state.SetItemsProcessed(actions);
    state.counters["main allocs/frame"] = frames ? double(mainAllocs) / double(frames) : 0.0;
    state.counters["allocs/action"] = double(allocs) / double(actions);
    state.counters["frames"] = benchmark::Counter(double(frames), benchmark::Counter::kAvgIterations);
}

void BM_NoxLoomDrain4Producers(benchmark::State& state) {
    engine::EngineOptions options;
    options.printLog = false;
    engine::Engine e(options);
    auto* loom = engine::GameObject::Create("_NoxLoom")->AddComponent<BenchLoom>();
    auto queue = [](std::function<void()> a) { VelaLauncher::Version::NoxLoom::QueueOnMainThread(std::move(a)); };
    auto drain = [loom] { loom->Drain(); };
    int64_t executed = 0, mainAllocs = 0;
    RunBatch(queue, drain, executed, mainAllocs);  // warms the lists' capacity
    int64_t actions = 0, frames = 0, steadyAllocs = 0, allocs = 0;
    for (auto _ : state) {
        const int64_t before = gAllocations.load();
        frames += RunBatch(queue, drain, executed, mainAllocs);
        allocs += gAllocations.load() - before;
        steadyAllocs += mainAllocs;
        actions += int64_t(kProducers) * kPerProducer;
    }
    Report(state, actions, frames, steadyAllocs, allocs);
    VelaLauncher::Version::NoxLoom::Release();
}
BENCHMARK(BM_NoxLoomDrain4Producers)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_BaselineMutexVectorSwap4Producers(benchmark::State& state) {
    std::mutex mutex;
    std::vector<std::function<void()>> pending;
    auto queue = [&](std::function<void()> a) {
        std::lock_guard lock(mutex);
        pending.push_back(std::move(a));
    };
    auto drain = [&] {
        std::vector<std::function<void()>> batch;
        {
            std::lock_guard lock(mutex);
            batch.swap(pending);
        }
        for (auto& f : batch) f();
    };
    int64_t executed = 0, mainAllocs = 0;
    RunBatch(queue, drain, executed, mainAllocs);
    int64_t actions = 0, frames = 0, steadyAllocs = 0, allocs = 0;
    for (auto _ : state) {
        const int64_t before = gAllocations.load();
        frames += RunBatch(queue, drain, executed, mainAllocs);
        allocs += gAllocations.load() - before;
        steadyAllocs += mainAllocs;
        actions += int64_t(kProducers) * kPerProducer;
    }
    Report(state, actions, frames, steadyAllocs, allocs);
}
BENCHMARK(BM_BaselineMutexVectorSwap4Producers)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return noxbench::RunWithRatios(argc, argv,
                                   {{"BM_NoxLoomDrain4Producers", "BM_BaselineMutexVectorSwap4Producers"}});
}
