#pragma once
// The engine's log: levels, a stack text per entry and listeners that see every entry.
//
// Thread-safe. Entries are printed at once (under a lock) from any thread; listeners run on
// the main thread only: an entry logged on another thread is queued and handed to the
// listeners by DeliverPending(), which the frame loop calls at the start of each frame.
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Numbered as the client's log levels: Error 0, Assert 1, Warning 2, Log 3, Exception 4.
enum class LogType : int32_t { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

const char* LogTypeName(LogType type);

struct LogEntry {
    std::string message;
    std::string stackTrace;
    LogType type = LogType::Log;
};

using LogListener = std::function<void(const LogEntry&)>;

// Where a log call was made. Filled by compiler builtins that both GCC and clang have, so it
// does not depend on the standard library's source_location.
struct SourceLocation {
    const char* file = "";
    const char* function = "";
    int line = 0;
    static constexpr SourceLocation current(const char* file = __builtin_FILE(), const char* function = __builtin_FUNCTION(),
                                            int line = __builtin_LINE()) {
        return SourceLocation{file, function, line};
    }
};

class Debug {
public:
    static void Log(std::string_view message, SourceLocation where = SourceLocation::current());
    static void LogWarning(std::string_view message, SourceLocation where = SourceLocation::current());
    static void LogError(std::string_view message, SourceLocation where = SourceLocation::current());
    static void LogAssertion(std::string_view message, SourceLocation where = SourceLocation::current());
    static void LogException(const std::exception& error, SourceLocation where = SourceLocation::current());
    static void LogException(std::string_view message, SourceLocation where = SourceLocation::current());
    // Writes an entry with a stack text supplied by the caller (a Lua traceback, say).
    static void Write(LogType type, std::string_view message, std::string_view stackTrace);

    // Listeners are called on the main thread with every entry. Returns an id for RemoveListener.
    static int64_t AddListener(LogListener listener);
    static bool RemoveListener(int64_t id);

    // Printing to standard output ("[Level] message", one line per entry); on by default.
    static void SetPrintEnabled(bool enabled);
    // The thread whose entries reach listeners directly. The engine sets it at construction.
    static void SetMainThread();
    // Hands entries queued by other threads to the listeners. Main thread.
    static void DeliverPending();
    // Drops all listeners and queued entries (engine shutdown, tests).
    static void Reset();
};

}  // namespace engine
