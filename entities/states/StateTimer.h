#pragma once
// One count-down of a state on the timer service. Starting it again replaces the running one;
// Cancel, the destructor and the end itself forget the id, so an end that was cancelled never
// reaches the state, and a state destroyed with its machine leaves no timer behind. The end
// handler may start the timer again or cancel it. Main thread.
#include <cstdint>
#include <functional>

class StateTimer {
public:
    StateTimer() = default;
    StateTimer(const StateTimer&) = delete;
    StateTimer& operator=(const StateTimer&) = delete;
    ~StateTimer() { Cancel(); }

    // onEnd after seconds; at once (inside this call) when seconds is not above 0. Without the
    // timer service nothing is started (the service logs it) and Running stays false.
    void Start(double seconds, std::function<void()> onEnd);
    void Cancel();
    bool Running() const { return id_ > 0; }
    // The service's id of the running count-down; -1 when none runs.
    int32_t Id() const { return id_; }

private:
    int32_t id_ = -1;
};
