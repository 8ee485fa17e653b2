/*
 * Sends log entries to standard output and to registered listeners, with one mutex-guarded state
 * behind it. The Log calls add a stack text and meet in Write, which prints under the lock and
 * then calls the listeners on the main thread or queues the entry on another. DeliverPending later
 * hands out the queue in the order of logging. Listeners run without the lock, because the mutex
 * is not recursive and a listener may call Debug itself.
 */
#include "platform/engine/Log.h"

#include <cstdio>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;  // guards every field below
    std::vector<std::pair<int64_t, LogListener>> listeners;
    std::vector<LogEntry> pending;  // entries from other threads, for the listeners
    int64_t nextId = 1;
    bool print = true;
    // The state is built on first use, so until SetMainThread is called this is the thread that
    // first touched the log.
    std::thread::id mainThread = std::this_thread::get_id();
    bool delivering = false;
};

LogState& State() {
    static LogState state;
    return state;
}

std::string StackText(const SourceLocation& where) {
    std::string text = "  at ";
    text += where.function;
    text += " (";
    text += where.file;
    text += ":";
    text += std::to_string(where.line);
    text += ")";
    return text;
}

void CallListeners(const LogEntry& entry) {
    LogState& s = State();
    std::vector<std::pair<int64_t, LogListener>> copy;
    {
        std::lock_guard lock(s.mutex);
        if (s.delivering) return;  // a listener that logs does not reach the listeners again
        s.delivering = true;
        // Listeners are called from a copy, so one may add or remove listeners while it runs. The
        // change counts from the next entry; a listener removed during this one is still called
        // for it.
        copy = s.listeners;
    }
    for (auto& [id, fn] : copy) {
        // A throwing listener must not take the logger down with it, nor the other listeners;
        // what it threw goes to standard error (logging it would reach the listeners again).
        try {
            fn(entry);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "[Error] log listener %lld error=%s\n", static_cast<long long>(id), e.what());
        } catch (...) {
            std::fprintf(stderr, "[Error] log listener %lld error=unknown exception\n", static_cast<long long>(id));
        }
    }
    std::lock_guard lock(s.mutex);
    s.delivering = false;
}

}  // namespace

const char* LogTypeName(LogType type) {
    switch (type) {
        case LogType::Error: return "Error";
        case LogType::Assert: return "Assert";
        case LogType::Warning: return "Warning";
        case LogType::Log: return "Log";
        case LogType::Exception: return "Exception";
    }
    return "Log";
}

void Debug::Write(LogType type, std::string_view message, std::string_view stackTrace) {
    LogEntry entry{std::string(message), std::string(stackTrace), type};
    LogState& s = State();
    bool onMain;
    {
        std::lock_guard lock(s.mutex);
        if (s.print) {
            // The message is a view without a terminator, so its length is passed along.
            std::fprintf(stdout, "[%s] %.*s\n", LogTypeName(type), static_cast<int>(message.size()), message.data());
            // Standard output may be buffered; flushing here gets errors out even if the process
            // dies soon after.
            if (type == LogType::Error || type == LogType::Exception) std::fflush(stdout);
        }
        onMain = std::this_thread::get_id() == s.mainThread;
        if (!onMain) {
            // The entry is moved away here, so this branch must return before CallListeners would
            // use it.
            s.pending.push_back(std::move(entry));
            return;
        }
    }
    CallListeners(entry);
}

void Debug::Log(std::string_view message, SourceLocation where) { Write(LogType::Log, message, StackText(where)); }
void Debug::LogWarning(std::string_view message, SourceLocation where) { Write(LogType::Warning, message, StackText(where)); }
void Debug::LogError(std::string_view message, SourceLocation where) { Write(LogType::Error, message, StackText(where)); }
void Debug::LogAssertion(std::string_view message, SourceLocation where) { Write(LogType::Assert, message, StackText(where)); }
void Debug::LogException(const std::exception& error, SourceLocation where) {
    Write(LogType::Exception, error.what(), StackText(where));
}
void Debug::LogException(std::string_view message, SourceLocation where) {
    Write(LogType::Exception, message, StackText(where));
}

int64_t Debug::AddListener(LogListener listener) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    int64_t id = s.nextId++;
    s.listeners.emplace_back(id, std::move(listener));
    return id;
}

bool Debug::RemoveListener(int64_t id) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    for (auto it = s.listeners.begin(); it != s.listeners.end(); ++it) {
        if (it->first == id) {
            s.listeners.erase(it);
            return true;
        }
    }
    return false;
}

void Debug::SetPrintEnabled(bool enabled) {
    std::lock_guard lock(State().mutex);
    State().print = enabled;
}

void Debug::SetMainThread() {
    std::lock_guard lock(State().mutex);
    State().mainThread = std::this_thread::get_id();
}

void Debug::DeliverPending() {
    std::vector<LogEntry> entries;
    {
        std::lock_guard lock(State().mutex);
        // The swap empties the queue in one step and lets the lock go before listeners run.
        // Entries that other threads add meanwhile wait for the next call.
        entries.swap(State().pending);
    }
    for (const LogEntry& entry : entries) CallListeners(entry);
}

// nextId is not reset, so an id from before cannot remove a listener added afterwards. The print
// setting and the main thread stay too.
void Debug::Reset() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.listeners.clear();
    s.pending.clear();
}

}  // namespace engine
