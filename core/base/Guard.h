#pragma once
// Runs a callback and contains what it throws, with one message form for the whole system.
//
// Run calls the callable once. When it returns, Run returns true. When it throws, the caller's
// prefix followed directly by the description is logged as an engine error: the exception's
// what() for a std::exception, "unknown exception" for anything else ("FrameTimerPool Call
// error=boom"); Run then returns false and nothing escapes. The entry's stack text names the caller of Run. Any thread (the engine's log hands
// entries of other threads to its listeners on the main thread).
//
// Inside an engine log listener (the log back end's own listeners), the entry is printed but
// not handed to the listeners again: the engine's log does not re-enter its listeners, so a
// listener that throws on every message cannot loop.
#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "platform/engine/Log.h"

class Guard {
public:
    // [prefix]: the text the message starts with, naming the call site and ending where the
    // description follows ("FrameTimerPool Call error=", "Navmesh Error - ").
    template <class Fn>
    static bool Run(std::string_view prefix, Fn&& fn, engine::SourceLocation at = engine::SourceLocation::current()) {
        try {
            std::forward<Fn>(fn)();
            return true;
        } catch (const std::exception& e) {
            Report(prefix, e.what(), at);
        } catch (...) {
            Report(prefix, nullptr, at);
        }
        return false;
    }

    // The text Run logs: the prefix followed by what, or by "unknown exception" for a null what.
    static std::string Message(std::string_view prefix, const char* what);

private:
    // Logs the message as an engine error. Never throws: when even that fails, one line goes to
    // standard error instead.
    static void Report(std::string_view prefix, const char* what, engine::SourceLocation at) noexcept;
};
