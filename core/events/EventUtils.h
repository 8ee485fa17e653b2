#pragma once
// Ids for the named-event objects: unique within the process, never 0. Thread-safe.
#include <cstdint>

class EventUtils {
public:
    static int32_t UniqueID();
};
