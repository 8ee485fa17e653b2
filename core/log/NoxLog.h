#pragma once
// The client's one log back end. It filters LogUtils messages by the configured level and
// writes them to the engine's log; it listens to the engine's log, hands every error and
// exception to the upload thread (NoxLogThread) and passes every message on to its own
// listeners; and at quit it keeps the entries not yet uploaded in a cache file that the next
// start sends.
//
// Cache file (little-endian, VelaCommon::Utils::ByteArray): int32 count, then count entries,
// each an int32 byte length and the UTF-8 bytes of condition + "\n" + stack trace, oldest
// first.
//
// The upload thread runs only on Android, iOS and Windows player builds; elsewhere errors are
// still passed to the listeners, but nothing is queued, uploaded or cached. Main thread.
//
// A single instance: created by Initialize, released by Release. A listener that throws is
// logged ("NoxLog listener error=<what>") and the others still run; the entry goes to the
// engine's log, which does not hand it to its listeners again, so a listener that throws on
// every message cannot loop.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/log/ILog.h"

namespace Ext::Monitor::Log {

class NoxLog : public VelaCommon::Log::Interface::ILog {
public:
    using LogListener = VelaCommon::Log::Interface::LogListener;
    using LogItems = VelaCommon::Log::Interface::LogItems;

    static constexpr int32_t kDevelopUploadInterval = 5000;   // ms
    static constexpr int32_t kUploadInterval = 600000;        // ms

    // Creates the back end once (a second call does nothing, whatever its arguments) and starts
    // it: subscribes to the engine's log and, on an uploading platform, starts the upload
    // thread and sends the previous run's cache file. Needs a running engine.
    static void Initialize(const std::string& uploadUrl, const std::string& channelId, const std::string& version,
                           bool isDevelop, int32_t logLevel, const std::string& logFile, const std::string& deviceModel,
                           const std::string& memorySize);
    // The back end, or null before Initialize and after Release.
    static VelaCommon::Log::Interface::ILog* GetLogPlugin() { return instance_.get(); }
    static NoxLog* Instance() { return instance_.get(); }
    static void SetPlayerId(const std::string& playerId);
    static void ReSetInfo(const std::string& channelId, const std::string& version);
    // Drops the back end: disposes it, leaves the engine's log and LogUtils (tests; the
    // client keeps it until the process ends). Nothing without one.
    static void Release();

    // The whole message: the items' texts joined by "  ,  ", a nil item written as "null".
    static std::string MessageText(const LogItems& items);
    // The cache file's bytes for these entries, and the entries read back from such bytes.
    // A damaged file gives the entries read before the damage (ok false).
    static std::vector<uint8_t> EncodeCache(const std::vector<std::string>& entries);
    static std::vector<std::string> DecodeCache(const std::vector<uint8_t>& bytes, bool* ok = nullptr);

    ~NoxLog() override;

    void RegisterLogListener(const LogListener& listener) override;
    void RemoveLogListener(const LogListener& listener) override;
    void Log(const LogItems& items) override;
    void LogWarnning(const LogItems& items) override;
    void LogError(const LogItems& items) override;
    void Flush() override;
    // Stops the upload thread (waiting for an upload under way), then writes the entries still
    // pending to the cache file and drops the thread. Idempotent.
    void Dispose() override;

    bool CanOutPut(int32_t level) const { return logLevel_ >= level; }
    bool isDevelop() const { return isDevelop_; }
    int32_t logLevel() const { return logLevel_; }
    const std::string& logFile() const { return logFile_; }

private:
    NoxLog() = default;
    void LogCallback(const engine::LogEntry& entry);
    void Broadcast(const engine::LogEntry& entry);
    void UpLoadCache();
    void SaveToCache();

    DelegateList<void(const std::string&, const std::string&, engine::LogType)> handler_;
    bool isDevelop_ = false;
    int32_t logLevel_ = 0;
    std::string logFile_;
    int64_t engineListener_ = 0;
    bool broadcasting_ = false;  // a listener's own logging does not reach the listeners again

    // The engine's log reaches the instance through Instance() and Release leaves the engine's
    // log, so the destructor (Release, or the process exit for a client that keeps it to the
    // end) never touches the engine's log, which may be gone by then.
    static std::unique_ptr<NoxLog> instance_;
};

}  // namespace Ext::Monitor::Log
