#pragma once
// The launcher's main-thread action queue: any thread hands work to the engine's main thread,
// at once (the next frame) or after a delay of engine time, and runs work on the engine's
// worker pool with at most maxThreads such jobs at a time.
//
// NoxLoom is a component on its own scene object "_NoxLoom", made on the main thread by the
// first queue call there (or Initialize, Current, RunAsync) while the engine is playing. Each
// frame its Update takes the whole list of waiting actions and runs them in queue order, then
// the delayed actions that are due; an action queued meanwhile waits for the next frame, and
// an action that throws is logged while the rest of the list still runs. Release destroys the
// object and drops what it had queued; a later call makes a fresh one (there is never more
// than one live queue). Other threads may queue only while the object exists; their calls
// then fail (logged, false).
#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/scene/Component.h"

namespace VelaLauncher::Version {

class NoxLoom : public engine::Component {
public:
    using Action = std::function<void()>;

    // The most pool jobs of RunAsync running at once.
    static constexpr int32_t maxThreads = 8;

    // Main thread: Initialize, then the live component (null while the engine is not playing).
    static NoxLoom* Current();
    // Main thread: makes "_NoxLoom" with the component when there is none and the engine is
    // playing. Does nothing on other threads.
    static void Initialize();
    // Queues the action for the next frame. Any thread. False (logged) when there is no live
    // queue (another thread before the first main-thread call, or after Release) or no action.
    static bool QueueOnMainThread(Action action);
    // As above after `time` seconds of engine time: the action runs on the first frame whose
    // engine time is at least the time of the call plus `time` (another thread's call counts
    // from the start of the latest frame). A time of 0 is the call above.
    static bool QueueOnMainThread(Action action, float time);
    // Runs the action on the worker pool. Blocks the caller (1 ms naps) while maxThreads jobs
    // run; a slot is taken in one atomic step, so concurrent callers never exceed the bound.
    // The job's exception is logged and swallowed; its slot is freed however it ends. False
    // (logged) when the pool took no job. Any thread.
    static bool RunAsync(Action action);
    // Main thread: destroys the scene object when there is one and drops its queued actions.
    static void Release();
    // Pool jobs of RunAsync running (or queued) now.
    static int32_t RunningJobs() { return numThreads.load(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct DelayedQueueItem {
        double time = 0;  // engine time (s) at which the action is due
        Action action;
    };
    struct Queues;
    static Queues& queues();
    // Opens or closes the shared queues; closing drops what they hold.
    static void setOpen(bool open);
    // Runs one action, logging what it throws.
    static void runAction(Action& action);

    // Main thread: the lists of this frame, kept (with their capacity) from frame to frame.
    std::vector<Action> currentActions_;
    std::vector<DelayedQueueItem> currentDelayed_;

    static inline std::atomic<int32_t> numThreads{0};
    static inline NoxLoom* current_ = nullptr;  // main thread: the live component while enabled
    static inline NoxLoom* live_ = nullptr;     // main thread: the component that owns the queues
    static inline bool initialized = false;     // main thread: the scene object was made
};

}  // namespace VelaLauncher::Version
