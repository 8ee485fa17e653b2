#pragma once
// The timer service's callback types; all are called on the main thread.
#include <cstdint>

#include "core/base/Delegate.h"

namespace VelaTimer {

// Completion of a deadline or count-down timer: (id).
using CompleteHandler = Delegate<void(int32_t)>;
// A repeating tick: (id, time left to the id's deadline in the pool's unit, or 0).
using EveryHandler = Delegate<void(int32_t, int32_t)>;
// A per-frame callback.
using FixFrameHandle = Delegate<void()>;

}  // namespace VelaTimer
