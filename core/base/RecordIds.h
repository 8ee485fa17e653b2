#pragma once
// Small record ids for named-event objects and other records: unique within the process,
// never 0, from one counter. Thread-safe.
#include <cstdint>

class RecordIds {
public:
    // A new positive 32-bit id.
    static int32_t Next();
    // A new positive 64-bit id from the same counter.
    static int64_t NextLong();
};
