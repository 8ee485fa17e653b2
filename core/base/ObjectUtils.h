#pragma once
// Record ids from the one process-wide counter (RecordIds): unique within the process, never 0,
// positive. Thread-safe.
#include <cstdint>

class ObjectUtils {
public:
    static int32_t UniqueID();
    static int64_t UniqueLID();
};
