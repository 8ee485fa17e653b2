#pragma once
// The interface of a log back end, the listener type and the log levels.
#include <cstdint>
#include <string>
#include <vector>

#include "core/base/Delegate.h"
#include "platform/engine/Log.h"
#include "platform/engine/Variant.h"

// Log types and levels: the same numbers as the engine's log types.
struct LogLevel {
    static constexpr int32_t Error = 0;
    static constexpr int32_t Assert = 1;
    static constexpr int32_t Warning = 2;
    static constexpr int32_t Log = 3;
    static constexpr int32_t Exception = 4;
};

namespace VelaCommon::Log::Interface {

// Sees every engine log message: condition text, stack-trace text and log type. Main thread.
using LogListener = Delegate<void(const std::string& condition, const std::string& stackTrace, engine::LogType type)>;
// The items of one message; a nil item is written as "null".
using LogItems = std::vector<engine::Variant>;

class ILog {
public:
    virtual ~ILog() = default;
    // A missing (empty) listener is ignored by both.
    virtual void RegisterLogListener(const LogListener& listener) = 0;
    virtual void RemoveLogListener(const LogListener& listener) = 0;
    virtual void Log(const LogItems& items) = 0;
    virtual void LogWarnning(const LogItems& items) = 0;
    virtual void LogError(const LogItems& items) = 0;
    // Asks for an upload now.
    virtual void Flush() = 0;
    // Saves the pending entries and stops the upload thread. Idempotent.
    virtual void Dispose() = 0;
};

}  // namespace VelaCommon::Log::Interface
