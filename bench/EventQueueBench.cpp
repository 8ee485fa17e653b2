// Named events dispatched from 4 threads at once and drained by the main thread's frames:
// events per second end to end and heap allocations per event. The baseline queues the same
// payload as a std::function under one mutex and runs it on the main thread.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <deque>
#include <functional>
#include <mutex>
#include <new>
#include <thread>
#include <vector>

#include "CountingNew.h"
#include "core/events/TriggerEvent.h"
#include "core/events/VelaEventTrigger.h"
#include "platform/engine/Engine.h"

namespace {
// Both benchmarks start the same number of producer threads in each iteration, consume on the
// calling thread until a known amount has arrived, then join the producers. The two-int payload
// makes each event worth 2, so a plain counter tells when the round is complete. Time and
// allocations therefore cover thread start-up, queueing and delivery together, and the two results
// can be compared directly.
constexpr int kThreads = 4;

void BM_EventDispatch4ThreadsAndDrain(benchmark::State& state) {
    const int perThread = static_cast<int>(state.range(0));
    engine::EngineOptions options;
    options.printLog = false;
    engine::Engine e(options);
    VelaEvent::VelaEventTrigger::Initilize();
    TriggerEvent table;
    int64_t delivered = 0;
    table.AddListener("bench", [&](const VelaEvent::TriggerEventArgs& a) { delivered += a.Length(); });
    int64_t allocations = 0, events = 0;
    for (auto _ : state) {
        delivered = 0;
        // Read before the threads exist, so the few allocations for starting them are spread over
        // the events too.
        int64_t before = noxbench::gAllocations.load();
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t)
            threads.emplace_back([&, t] {
                for (int n = 0; n < perThread; ++n) table.Dispatch("bench", VelaEvent::EventData{t, n});
            });
        // With 10,000 events per thread this is 4 * 10,000 * 2 = 80,000. The loop below has no
        // other exit, so it relies on every event reaching the listener.
        const int64_t total = int64_t(kThreads) * perThread * 2;
        while (delivered < total) e.Step();
        for (auto& th : threads) th.join();
        allocations += noxbench::gAllocations.load() - before;
        events += int64_t(kThreads) * perThread;
    }
    state.SetItemsProcessed(events);
    state.counters["allocs/event"] = double(allocations) / double(events);
    VelaEvent::VelaEventTrigger::Release();
}
// Wall time is used because much of the work happens on the producer threads, which the main
// thread's CPU time would leave out.
BENCHMARK(BM_EventDispatch4ThreadsAndDrain)->Arg(10000)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_BaselineMutexQueue4Threads(benchmark::State& state) {
    const int perThread = static_cast<int>(state.range(0));
    std::mutex mutex;
    std::deque<std::function<void()>> queue;
    int64_t allocations = 0, events = 0;
    for (auto _ : state) {
        int64_t delivered = 0;
        int64_t before = noxbench::gAllocations.load();
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t)
            threads.emplace_back([&, t] {
                for (int n = 0; n < perThread; ++n) {
                    std::vector<int> payload{t, n};
                    // The payload is built before the lock, but the closure's copy of it is made
                    // while the lock is held.
                    std::lock_guard lock(mutex);
                    queue.emplace_back([&delivered, payload] { delivered += int64_t(payload.size()); });
                }
            });
        const int64_t total = int64_t(kThreads) * perThread * 2;
        while (delivered < total) {
            std::deque<std::function<void()>> batch;
            {
                // Only the swap needs the lock. The functions run after it is released, so
                // producers can keep queueing meanwhile, and delivered is touched by this thread
                // alone.
                std::lock_guard lock(mutex);
                batch.swap(queue);
            }
            for (auto& f : batch) f();
        }
        for (auto& th : threads) th.join();
        allocations += noxbench::gAllocations.load() - before;
        events += int64_t(kThreads) * perThread;
    }
    state.SetItemsProcessed(events);
    state.counters["allocs/event"] = double(allocations) / double(events);
}
BENCHMARK(BM_BaselineMutexQueue4Threads)->Arg(10000)->UseRealTime()->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
