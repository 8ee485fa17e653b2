#include "entities/states/StateTimer.h"

#include <utility>

#include "core/timers/TimerMgr.h"

void StateTimer::Start(double seconds, std::function<void()> onEnd) {
    Cancel();
    if (!(seconds > 0)) {
        if (onEnd) onEnd();
        return;
    }
    id_ = VelaTimer::TimerMgr::SetCountDown(seconds, VelaTimer::CompleteHandler([this, end = std::move(onEnd)](int32_t) {
        id_ = -1;
        // The handler may start this timer again, which replaces the callable running now:
        // run a copy.
        std::function<void()> run = end;
        if (run) run();
    }));
    if (id_ <= 0) id_ = -1;
}

void StateTimer::Cancel() {
    if (id_ > 0) VelaTimer::TimerMgr::Remove(id_);
    id_ = -1;
}
