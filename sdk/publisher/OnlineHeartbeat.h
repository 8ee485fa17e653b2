#pragma once
// The online heartbeat: an "online" request, then a wait of the reply's data.interval seconds
// when it was accepted (resultCode 200 and an interval above 0), else 120 s, then the next
// heartbeat, for the life of the process. Every failure (no answer, an error status, a reply
// that cannot be read) waits 120 s and goes on. Runs on the task host, which survives scene
// loads. Main thread.
#include <string>

#include "platform/engine/Routine.h"

namespace Quillon {

class OnlineHeartbeat {
public:
    static constexpr int32_t kDefaultIntervalSeconds = 120;

    static OnlineHeartbeat* Instance();
    // Starts the heartbeat once; later calls do nothing.
    void Start();
    bool started() const { return started_; }
    // Forgets that it was started (tests; the running task stays with its host).
    void Clear() { started_ = false; }

    // The wait after a reply: data.interval of an accepted decoded reply text, else 120.
    static int32_t IntervalOf(const std::string& decodedReply);

private:
    OnlineHeartbeat() = default;
    static engine::Routine run();

    bool started_ = false;
};

}  // namespace Quillon
