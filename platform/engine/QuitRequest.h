#pragma once
// The process-wide request to stop: one lock-free atomic flag, for the places that cannot wait
// for the frame loop to come round. The runner sets it from its signal handler and from its
// watchdog thread; the Lua host reads it in an instruction hook and stops a script that is
// still running (see LuaBind::LuaState). It is apart from Engine::RequestQuit, which asks the
// frame loop to end after the frame and stops no script.
//
// Any thread; Set is also safe inside a signal handler.
namespace engine {

class QuitRequest {
public:
    static void Set() noexcept;
    static bool IsSet() noexcept;
    // Withdraws the request (the runner, before its quit chain, so the scripts' quit
    // handlers run to their end; tests).
    static void Clear() noexcept;
};

}  // namespace engine
