#pragma once
// A listener for the named steps of the start-up, module and quit chains, so the order in
// which the client starts and stops its services can be watched (tests, diagnostics). No
// listener by default: marking a step then costs one test. Main thread.
#include <functional>
#include <string_view>

class AppSteps {
public:
    using Listener = std::function<void(std::string_view step)>;
    static void SetListener(Listener listener) { listener_() = std::move(listener); }
    static void Mark(std::string_view step) {
        if (listener_()) listener_()(step);
    }

private:
    static Listener& listener_() {
        static Listener l;
        return l;
    }
};
