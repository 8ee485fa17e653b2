#pragma once
// The local wall clock that UI code and the client's timers read: milliseconds since
// 1970-01-01 00:00 of the local clock (UTC shifted by the machine's zone offset, no further
// conversion), as a double. It follows the engine's wall clock, so it is simulated in tests.
// Thread-safe.
#include <cstdint>

namespace engine {

class UIClock {
public:
    // Local milliseconds since 1970-01-01 00:00, now.
    static double GetNowTime();
    // The local clock's offset from UTC at the given UTC milliseconds.
    static int64_t LocalOffsetMilliseconds(int64_t utcMilliseconds);
};

}  // namespace engine
