#pragma once
// A time-driven progress generator for screens with nothing real to report: Start(timer)
// spreads 0..1 over about timer seconds of frames (ceiling(timer / frame duration) + 1 steps,
// one per frame after a first frame of waiting), calling the progress callback with each value
// and the completion callback after the last. A frame duration of 0 (or a timer of 0 or less)
// gives one step to 1. The value is not reset by Start: a second Start continues from the value
// reached. The task runs on the host component given at construction (the application's main
// component) and stops with it. Main thread.
#include <cstdint>
#include <functional>

#include "platform/engine/Routine.h"
#include "platform/engine/scene/Component.h"

class LoadingSimulation {
public:
    using Complete = std::function<void()>;
    using Progress = std::function<void(float)>;

    explicit LoadingSimulation(engine::Component* host) : host_(host) {}
    ~LoadingSimulation() { Dispose(); }
    LoadingSimulation(const LoadingSimulation&) = delete;
    LoadingSimulation& operator=(const LoadingSimulation&) = delete;

    // Replaces a running task. Without a live host nothing starts (logged).
    void Start(float timer, Complete complete, Progress progress);
    // Stops the task and drops both callbacks.
    void Dispose();

    float progressValue() const { return progressValue_; }
    int32_t count() const { return count_; }
    bool running() const { return running_; }

private:
    static engine::Routine Run(LoadingSimulation* self, uint64_t generation);

    engine::Ref<engine::Component> host_;
    engine::RoutineHandle task_{};
    bool running_ = false;
    bool inStep_ = false;
    uint64_t generation_ = 0;
    int32_t count_ = 0;
    float step_ = 0.0f;
    float progressValue_ = 0.0f;
    Complete complete_;
    Progress progress_;
};
