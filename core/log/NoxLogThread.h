#pragma once
// The log upload thread: keeps the pending log entries (engine errors and exceptions, and the
// previous run's leftovers) and posts them, packed into one report, to the log-upload service.
//
// Report: the entries as a JSON array of strings, gzip-compressed and Base64-encoded into the
// "msg" field of a JSON envelope (msg, time, channelId, version, model, playerId, memory, in
// that order), and the envelope passed through the keyed text scrambler
// (GameUtil::passport_encrypt with AppConfig's encryptKey, which is never logged).
//
// The thread checks once per check period (1 s) and uploads when more than the upload
// interval has passed since the last upload, or at once when asked (Flush, UpLoadLogs). An
// upload that fails (no connection, time-out, a status outside 2xx) puts its entries back at
// the front of the list for a later pass; past maxPending the oldest entries are dropped,
// with a logged warning that counts them.
//
// Threads: the static operations are main-thread only; the pending list, the flags and the
// envelope texts are shared with the upload thread under their locks. Release stops and joins
// the thread (an upload under way ends within its 1 s time-out). Initialize names Stop to the
// engine that runs, which stops the thread before it goes if the quit chain has not. A pass
// that throws is logged ("NoxLogThread pass error=<what>") and the thread goes on.
//
// A single instance: created by Initialize, released by Release (NoxLog's Dispose does both
// ends; tests may also build their own instances and step them).
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Ext::Monitor::Log {

class NoxLogThread {
public:
    static constexpr int32_t kCheckPeriodMs = 1000;
    static constexpr size_t kMaxPending = 1000;

    // Timing and bounds of the thread; the defaults are the client's.
    struct Tuning {
        int32_t checkPeriodMs = kCheckPeriodMs;
        size_t maxPending = kMaxPending;
    };

    struct Settings {
        int32_t uploadInterval = 600000;  // ms
        std::string uploadUrl;
        std::string channel;
        std::string version;
        std::string model;
        std::string memorySize;
        std::string encryptKey;  // a secret: never logged
        Tuning tuning;
        // UTC milliseconds since 1970 for this thread. Empty: the wall clock of the engine that
        // runs at construction (the thread holds a share of that clock, so it may go on after
        // the engine), else the system clock.
        std::function<int64_t()> clock;
    };

    // --- the one instance (main thread; each is a no-op without an instance) ---------------
    // Creates the instance and starts the thread; a second call does nothing. The scrambler key
    // is AppConfig's encryptKey (empty, with a logged error, without an AppConfig).
    static void Initialize(int32_t uploadInterval, const std::string& url, const std::string& channel,
                           const std::string& version, const std::string& model, const std::string& memorySize);
    static void Initialize(int32_t uploadInterval, const std::string& url, const std::string& channel,
                           const std::string& version, const std::string& model, const std::string& memorySize,
                           Tuning tuning);
    // Queues condition + "\n" + stack trace unless an equal entry is pending.
    static void AddExcption(const std::string& condition, const std::string& stackTrace);
    // Appends every entry (no duplicate test) and asks for an upload; nothing for an empty list.
    static void UpLoadLogs(const std::vector<std::string>& entries);
    static void Flush();
    static void SetPlayerId(const std::string& playerId);
    static void ReSetInfo(const std::string& channel, const std::string& version);
    // A copy of the pending entries, oldest first.
    static std::vector<std::string> GetExcption();
    // Ends the thread and waits for it; the instance and its pending entries stay.
    static void Stop();
    // Stop, then forgets the instance; nothing without one.
    static void Release();
    // The instance, or null before Initialize and after Release.
    static NoxLogThread* Instance() { return instance_.get(); }

    // --- the report ----------------------------------------------------------------------
    // The entries as a JSON array of strings (properly escaped).
    static std::string EntryArray(const std::vector<std::string>& entries);
    // The envelope JSON; text values escaped, characters outside ASCII as \u escapes so the
    // 7-bit scrambler keeps them.
    static std::string EnvelopeText(const std::string& msg, int64_t timeSeconds, const std::string& channel,
                                    const std::string& version, const std::string& model, const std::string& playerId,
                                    const std::string& memory);

    // --- one instance (tests may build their own and drive Step without a thread) ----------
    explicit NoxLogThread(Settings settings);
    NoxLogThread(const NoxLogThread&) = delete;
    NoxLogThread& operator=(const NoxLogThread&) = delete;
    ~NoxLogThread();  // stopThread

    void start();
    void stopThread();
    bool running() const { return thread_.joinable(); }

    enum class StepResult { NotDue, NothingPending, Sent, Failed };
    // One check of the loop at nowMs: uploads when asked or when more than the interval has
    // passed since the last upload; then the last-upload time becomes the clock's time.
    StepResult Step(int64_t nowMs);
    // The request body for these entries at nowMs: scrambled envelope text.
    std::string BuildBody(const std::vector<std::string>& entries, int64_t nowMs) const;

    void addException(const std::string& condition, const std::string& stackTrace);
    void upLoad(const std::vector<std::string>& entries);
    void requestSend();
    void setPlayerId(const std::string& playerId);
    void setInfo(const std::string& channel, const std::string& version);
    std::vector<std::string> pending() const;
    std::string playerId() const;

private:
    void run();
    StepResult send(int64_t nowMs);
    // Puts failed entries back in front of the list, then applies the cap. Returns the number
    // of entries dropped. Caller holds stackMutex_.
    size_t requeueLocked(std::vector<std::string> failed);
    size_t capLocked();
    void logDropped(size_t dropped) const;

    Settings settings_;

    mutable std::mutex stackMutex_;
    std::vector<std::string> stack_;  // guarded by stackMutex_: the pending entries, oldest first

    mutable std::mutex infoMutex_;
    std::string channel_, version_;  // guarded by infoMutex_
    std::string playerId_ = "-1";    // guarded by infoMutex_

    std::mutex wakeMutex_;  // with wake_: ends the wait between checks early
    std::condition_variable wake_;
    std::atomic<bool> isSendNow_{false};
    std::atomic<bool> isDispose_{false};
    std::atomic<int64_t> uploadTime_{0};  // ms; 0 until the first upload pass
    std::thread thread_;

    // The quit chain releases it (NoxLog's Dispose); one still alive at process exit stops and
    // joins its thread in the destructor.
    static std::unique_ptr<NoxLogThread> instance_;
};

}  // namespace Ext::Monitor::Log
