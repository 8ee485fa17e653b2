#pragma once
// The memory collector's entry. The stand-in has no managed heap: Collect does nothing but
// count its calls, so callers that collect after a scene change can be checked. Main thread.
#include <cstdint>

namespace engine {

class GC {
public:
    static void Collect() { ++count_; }
    static int64_t collectCount() { return count_; }

private:
    static inline int64_t count_ = 0;
};

}  // namespace engine
