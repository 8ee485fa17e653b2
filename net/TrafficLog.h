#pragma once
// The debug log of the network's ordinary traffic: connection results, frames sent and
// received, heartbeat decisions. The engine's log has no debug level, so an entry is written
// at its plain Log level, and only while the switch is on (off by default: a busy connection
// would otherwise fill the log). Failures are not traffic: they stay errors where they happen.
// Any thread.
#include <atomic>
#include <string>

#include "platform/engine/Log.h"

namespace VelaNet {

class TrafficLog {
public:
    static void SetEnabled(bool enabled) { enabled_.store(enabled, std::memory_order_relaxed); }
    static bool Enabled() { return enabled_.load(std::memory_order_relaxed); }
    // While enabled: logs "[net] " + text() at Log level. text is called only then, so a
    // message costs nothing while the switch is off.
    template <class Text>
    static void Write(Text&& text, engine::SourceLocation where = engine::SourceLocation::current()) {
        if (Enabled()) engine::Debug::Log(std::string(kPrefix) + std::string(text()), where);
    }

    static constexpr const char* kPrefix = "[net] ";

private:
    static inline std::atomic<bool> enabled_{false};
};

}  // namespace VelaNet
