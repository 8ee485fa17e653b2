#pragma once
// Bounded real-time polling for tests that wait on real threads or sockets: runs step (if
// any) and checks done until done holds or the bound passes.
#include <chrono>
#include <functional>
#include <thread>

namespace noxtest {

inline bool PollUntil(const std::function<bool()>& done, const std::function<void()>& step = {},
                      std::chrono::milliseconds bound = std::chrono::milliseconds(3000),
                      std::chrono::milliseconds interval = std::chrono::milliseconds(1)) {
    const auto deadline = std::chrono::steady_clock::now() + bound;
    while (!done()) {
        if (step) step();
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(interval);
    }
    return true;
}

}  // namespace noxtest
