// The tick thread sleeps on a condition variable rather than a bare sleep, so Release wakes it
// at once and joins without waiting out the interval. It touches nothing but serverTime_ and
// the flags.
#include "core/timers/AppClock.h"

#include <chrono>

#include "platform/engine/Log.h"

// The time is defined first so that it outlives an instance still alive at process exit,
// whose destructor joins the tick thread.
std::atomic<int64_t> AppClock::serverTime_{0};
std::unique_ptr<AppClock> AppClock::instance_;

void AppClock::Initilize() {
    if (!instance_) instance_.reset(new AppClock());
}

void AppClock::InitilizeServerTime(int64_t time) {
    AppClock* clock = instance_.get();
    if (!clock) {
        engine::Debug::LogError("AppClock: server time " + std::to_string(time) + " before the clock was initialised");
        return;
    }
    serverTime_.store(time);
    if (!clock->isInit_.load()) {
        clock->isInit_.store(true);
        clock->startThread();
    }
}

int64_t AppClock::GetTime() { return serverTime_.load(); }

void AppClock::Release() {
    if (!instance_) return;
    instance_->stopThread();  // joined: nothing adds to the time any more
    instance_->isInit_.store(false);
    serverTime_.store(0);
    instance_.reset();
}

bool AppClock::IsTicking() { return instance_ && instance_->clockThread_.joinable(); }

AppClock::~AppClock() { stopThread(); }

void AppClock::startThread() {
    if (clockThread_.joinable()) return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = false;
    }
    // Number formatting in this thread is the C locale's, which is culture-neutral ("en").
    clockThread_ = std::thread([this] { tick(); });
}

void AppClock::stopThread() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    if (clockThread_.joinable()) clockThread_.join();
}

void AppClock::tick() {
    if (!isInit_.load()) return;
    std::unique_lock<std::mutex> lock(mutex_);
    while (true) {
        if (wake_.wait_for(lock, std::chrono::milliseconds(interval_), [this] { return stop_; })) return;
        bool running = isInit_.load();
        serverTime_.fetch_add(interval_);
        if (!running) return;
    }
}
