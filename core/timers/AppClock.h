#pragma once
// The server clock: the last server time received, advanced by a tick thread in steps of
// 100 ms per 100 ms slept until the next server time corrects it. Process-wide.
//
// Initilize, InitilizeServerTime and Release run on the main thread; GetTime on any thread,
// also while Release runs. The time is one process-wide atomic 64-bit value outside the
// instance (the tick adds with one atomic add), so GetTime never reads the instance. Release
// stops the tick thread by flag and joins it, then sets the time back to 0, then drops the
// instance: a read racing Release gives the last time or 0.
//
// A single instance: created by Initilize, released by Release.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

class AppClock {
public:
    static constexpr int32_t kInterval = 100;  // ms per tick

    // Creates the instance once (clock stopped).
    static void Initilize();
    // Sets the server time (ms). The first call also starts the tick thread; later calls only
    // set the time. Without an instance: logged and ignored.
    static void InitilizeServerTime(int64_t time);
    // The current server time in ms; 0 without an instance.
    static int64_t GetTime();
    // Stops the tick thread, clears the flag and drops the instance; nothing without one.
    static void Release();
    // The clock, or null before Initilize and after Release. Main thread.
    static AppClock* Instance() { return instance_.get(); }
    // Whether the tick thread is running.
    static bool IsTicking();

    ~AppClock();

private:
    AppClock() = default;
    void startThread();
    void stopThread();
    void tick();

    std::atomic<bool> isInit_{false};
    int32_t interval_ = kInterval;
    std::thread clockThread_;
    std::mutex mutex_;  // guards stop_, with wake_
    std::condition_variable wake_;
    bool stop_ = false;

    static std::unique_ptr<AppClock> instance_;  // main thread
    // The server time in ms; 0 whenever there is no instance.
    static std::atomic<int64_t> serverTime_;
};
