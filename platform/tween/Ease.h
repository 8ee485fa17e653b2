#pragma once
// Easing curves: each maps progress 0..1 to eased progress, 0 at 0 and 1 at 1.
#include <cstdint>

namespace tween {

enum class Ease : int32_t {
    Linear = 1,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    OutBack,
    OutBounce,
};

// Unknown values ease linearly.
float Evaluate(Ease ease, float t);

}  // namespace tween
