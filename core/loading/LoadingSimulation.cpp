#include "core/loading/LoadingSimulation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

void LoadingSimulation::Start(float timer, Complete complete, Progress progress) {
    Dispose();
    engine::Component* host = host_.get();
    if (!host || host->IsDestroyed()) {
        engine::Debug::LogError("LoadingSimulation: no host component; the simulated progress does not start");
        return;
    }
    complete_ = std::move(complete);
    progress_ = std::move(progress);
    const float frame = engine::Time::deltaTime();
    // A frame of no duration (or a bad timer) gives one step; a huge ratio is capped.
    double frames = frame > 0.0f && std::isfinite(timer) && timer > 0.0f ? std::ceil(double(timer) / frame) : 0.0;
    frames = std::min(frames, double(std::numeric_limits<int32_t>::max() - 1));
    count_ = static_cast<int32_t>(frames) + 1;
    step_ = 1.0f / static_cast<float>(count_);
    running_ = true;
    task_ = host->StartRoutine(Run(this, ++generation_));
}

engine::Routine LoadingSimulation::Run(LoadingSimulation* self, uint64_t generation) {
    // The routine is stopped by Dispose (and the destructor), so self is alive whenever it
    // resumes. A callback may Dispose or Start again: it is called with inStep_ set, so the
    // routine is not stopped under itself, and the routine ends once its generation is over.
    co_await engine::NextFrame{};
    while (self->count_ > 0) {
        --self->count_;
        self->progressValue_ = std::min(self->progressValue_ + self->step_, 1.0f);
        if (Progress progress = self->progress_) {
            self->inStep_ = true;
            progress(self->progressValue_);
            self->inStep_ = false;
            if (self->generation_ != generation || !self->running_) co_return;
        }
        co_await engine::NextFrame{};
    }
    self->running_ = false;
    if (Complete complete = self->complete_) {
        self->inStep_ = true;
        complete();
        self->inStep_ = false;
    }
}

void LoadingSimulation::Dispose() {
    if (running_ && !inStep_)
        if (engine::Component* host = host_.get()) host->StopRoutine(task_);
    // Inside a callback the routine is the caller: it sees the new generation and ends itself.
    if (inStep_) ++generation_;
    running_ = false;
    complete_ = nullptr;
    progress_ = nullptr;
}
