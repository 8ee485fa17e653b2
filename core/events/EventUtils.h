#pragma once
// Ids for the named-event objects, from the one process-wide counter (RecordIds): unique within
// the process, never 0. Thread-safe.
#include <cstdint>

class EventUtils {
public:
    static int32_t UniqueID();
};
