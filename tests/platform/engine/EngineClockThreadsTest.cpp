// Worker threads and the engine's clock: workers read the wall clock while engines are built
// and destroyed, and the engine stops the workers named to it before it goes. Run under
// ThreadSanitizer in CI (filter *Threads*).
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/GameObject.h"

namespace {

// A simulated start well before the machine's clock, and a bound no simulated run here reaches.
constexpr int64_t kStartMs = 1000000000000;  // 2001-09-09
constexpr int64_t kSimulatedBoundMs = kStartMs + 86400000;

engine::EngineOptions Options() {
    engine::EngineOptions options;
    options.clock.frameStep = 1.0 / 30.0;
    options.clock.wallClockStartMs = kStartMs;
    options.printLog = false;
    return options;
}

class EngineClockThreads : public ::testing::Test {
protected:
    void TearDown() override {
        engine::Debug::DeliverPending();
        engine::Debug::SetPrintEnabled(true);
    }
};

TEST_F(EngineClockThreads, WorkersReadTheWallClockWhileEnginesShutDownAndGo) {
    std::atomic<bool> stop{false};
    std::atomic<int64_t> reads{0}, beforeStart{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t)
        workers.emplace_back([&] {
            while (!stop.load()) {
                // Either the current engine's simulated clock or, between engines, the machine's.
                const int64_t ms = engine::Time::WallClockMilliseconds();
                const float seconds = engine::Time::realtimeSinceStartup();
                if (ms < kStartMs || seconds < 0) ++beforeStart;
                ++reads;
            }
        });
    for (int round = 0; round < 40; ++round) {
        auto eng = std::make_unique<engine::Engine>(Options());
        eng->RunFrames(2);
        // Every worker is reading while this engine lives and while it goes.
        const int64_t seen = reads.load();
        while (reads.load() < seen + 16) std::this_thread::yield();
        if (round % 2 == 0) eng->Shutdown();
        eng.reset();
    }
    stop = true;
    for (auto& w : workers) w.join();
    EXPECT_EQ(beforeStart.load(), 0);
    EXPECT_EQ(engine::Time::Current(), nullptr);
}

TEST_F(EngineClockThreads, AClockTakenByAWorkerOutlivesItsEngine) {
    auto eng = std::make_unique<engine::Engine>(Options());
    eng->RunFrames(3);
    std::shared_ptr<const engine::Clock> clock = engine::Time::CurrentShared();
    ASSERT_NE(clock, nullptr);
    EXPECT_EQ(clock.get(), &eng->clock());
    const int64_t last = clock->WallClockMilliseconds();
    EXPECT_EQ(last, kStartMs + 100);  // three frames of 1/30 s

    std::atomic<bool> go{false};
    int64_t afterEngine = 0;
    std::thread worker([&] {
        while (!go.load()) std::this_thread::yield();
        afterEngine = clock->WallClockMilliseconds();
    });
    eng.reset();
    go = true;
    worker.join();
    // The engine is gone; the worker's clock still reads, frozen where the engine left it.
    EXPECT_EQ(afterEngine, last);
    EXPECT_EQ(engine::Time::CurrentShared(), nullptr);
}

// A worker named to the engine: reads the wall clock until its stop joins it.
struct ClockReader {
    std::atomic<bool> stop{false};
    std::atomic<int64_t> reads{0};
    std::atomic<int64_t> outsideSimulated{0};
    std::thread thread;

    void Start() {
        thread = std::thread([this] {
            while (!stop.load()) {
                const int64_t ms = engine::Time::WallClockMilliseconds();
                if (ms < kStartMs || ms > kSimulatedBoundMs) ++outsideSimulated;
                ++reads;
            }
        });
    }
    void Stop() {
        stop = true;
        if (thread.joinable()) thread.join();
    }
};

// Notes when its quit and destroy callbacks run.
class QuitProbe : public engine::Component {
public:
    std::vector<std::string>* order = nullptr;

protected:
    void OnApplicationQuit() override { order->push_back("quit"); }
    void OnDestroy() override { order->push_back("destroy"); }
};

TEST_F(EngineClockThreads, TheEngineStopsItsWorkersOnceBeforeItGoes) {
    struct Case {
        const char* name;
        bool shutdownFirst;
    };
    for (const Case& c : {Case{"destroyed", false}, Case{"shut down, then destroyed", true}}) {
        SCOPED_TRACE(c.name);
        ClockReader reader;
        std::vector<std::string> stops;
        std::vector<std::string> order;
        {
            engine::Engine eng(Options());
            reader.Start();
            eng.SetWorkerStop("reader", [&] {
                stops.push_back("reader");
                order.push_back("worker stop");
                reader.Stop();
            });
            // A second stop under the same name replaces the first.
            eng.SetWorkerStop("other", [&] { stops.push_back("other, first"); });
            eng.SetWorkerStop("other", [&] { stops.push_back("other"); });
            engine::GameObject* object = eng.CreateGameObject("probe");
            object->AddComponent<QuitProbe>()->order = &order;
            eng.RunFrames(2);
            const int64_t seen = reader.reads.load();
            while (reader.reads.load() < seen + 16) std::this_thread::yield();
            if (c.shutdownFirst) {
                eng.Shutdown();
                EXPECT_FALSE(reader.thread.joinable());
            }
        }
        EXPECT_FALSE(reader.thread.joinable());
        std::sort(stops.begin(), stops.end());
        EXPECT_EQ(stops, (std::vector<std::string>{"other", "reader"}));
        // The components go first (their quit chain may release a service itself); the
        // worker never read a clock other than its engine's.
        EXPECT_EQ(order.back(), "worker stop");
        EXPECT_EQ(reader.outsideSimulated.load(), 0);
    }
}

}  // namespace
