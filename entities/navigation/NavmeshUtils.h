#pragma once
#include <cstdint>

class NavmeshUtils {
public:
    // Whole UTC milliseconds since 1970-01-01 from the engine's wall clock. Any thread.
    static int64_t GetTimeStamp();
};
