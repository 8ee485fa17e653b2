#pragma once
// Small record ids: int32 values that are unique within the process and never 0. One source
// for every record and event object that needs such an id. Any thread.
#include <cstdint>

namespace VelaUtils {

class RecordId {
public:
    // The next id: 1, 2, 3, ... (after 2^32 ids the values repeat, 0 skipped).
    static int32_t Next();
};

}  // namespace VelaUtils
