#pragma once
// The value of an animation type: 0 for every type (the controllers key nothing on it yet).
#include <cstdint>

class AnimatorValue {
public:
    static int32_t GetValue(int32_t /*type*/) { return 0; }
};
