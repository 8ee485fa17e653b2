// The tick thread sleeps on a condition variable rather than a bare sleep, so Release wakes it
// at once and joins without waiting out the interval. It touches nothing but _serverTime and
// the flags.
#include "core/timers/AppClock.h"

#include <chrono>

#include "platform/engine/Log.h"

std::unique_ptr<AppClock> AppClock::_instance;

void AppClock::Initilize() {
    if (!_instance) _instance.reset(new AppClock());
}

void AppClock::InitilizeServerTime(int64_t time) {
    AppClock* clock = _instance.get();
    if (!clock) {
        engine::Debug::LogError("AppClock: server time " + std::to_string(time) + " before the clock was initialised");
        return;
    }
    clock->_serverTime.store(time);
    if (!clock->_isInit.load()) {
        clock->_isInit.store(true);
        clock->startThread();
    }
}

int64_t AppClock::GetTime() { return _instance ? _instance->_serverTime.load() : 0; }

void AppClock::Release() {
    if (!_instance) return;
    _instance->stopThread();
    _instance->_isInit.store(false);
    _instance.reset();
}

bool AppClock::Exists() { return _instance != nullptr; }

bool AppClock::IsTicking() { return _instance && _instance->_clockThread.joinable(); }

AppClock::~AppClock() { stopThread(); }

void AppClock::startThread() {
    if (_clockThread.joinable()) return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = false;
    }
    // Number formatting in this thread is the C locale's, which is culture-neutral ("en").
    _clockThread = std::thread([this] { tick(); });
}

void AppClock::stopThread() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    if (_clockThread.joinable()) _clockThread.join();
}

void AppClock::tick() {
    if (!_isInit.load()) return;
    std::unique_lock<std::mutex> lock(mutex_);
    while (true) {
        if (wake_.wait_for(lock, std::chrono::milliseconds(_interval), [this] { return stop_; })) return;
        bool running = _isInit.load();
        _serverTime.fetch_add(_interval);
        if (!running) return;
    }
}
