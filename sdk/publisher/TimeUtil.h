#pragma once
// The publisher client's Unix clock. Main thread or any thread (the engine's wall clock is
// thread-safe).
#include <cstdint>

namespace Quillon {

class TimeUtil {
public:
    // Milliseconds since 1970-01-01 00:00 UTC on the engine's wall clock (simulated in tests).
    static int64_t CurrentTimeMillis();
};

}  // namespace Quillon
