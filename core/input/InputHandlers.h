#pragma once
// The input service's callback types. All are called on the main thread.
#include <cstdint>
#include <string>
#include <vector>

#include "core/base/Delegate.h"
#include "platform/engine/Input.h"

// One finger of a multi-finger frame: id is the touch's index in the frame's touch list (not
// a finger id); x, y in screen pixels.
struct MulTouchData {
    int32_t id = 0;
    float x = 0, y = 0;
};

using OnTouchHandle = Delegate<void(float, float)>;
using OnMulTouchHandle = Delegate<void(int32_t, const std::vector<MulTouchData>&)>;
using OnMulTouchEndHandle = Delegate<void()>;
using OnScaleHandle = Delegate<void(float)>;
using OnKeyHandle = Delegate<void(engine::KeyCode)>;
using OnKeyHoldHandle = Delegate<void(engine::KeyCode)>;
using OnTouchDebugHandle = Delegate<void(const std::string&)>;
