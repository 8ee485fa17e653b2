#pragma once
// Easing curves: each maps progress 0..1 to eased progress, 0 at 0 and 1 at 1 (Back and
// Elastic overshoot in between). The values are the ease ids the scripts pass.
//
// Unset takes the default ease (OutQuad). The Flash family blinks: Flash is |sin(3πt/2)|, up to
// 1 at a third, back to 0 at two thirds and up to 1 at the end; InFlash grows it by t,
// OutFlash lifts it by t (1 - (1 - t)(1 - Flash)), InOutFlash runs InFlash on the first half
// and OutFlash on the second. INTERNAL_Zero jumps to the end at once (1 for any t above 0).
// INTERNAL_Custom is the tween's own curve (Tween::SetCustomEase), linear without one.
#include <cstdint>

namespace tween {

enum class Ease : int32_t {
    Unset = 0,
    Linear = 1,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    Flash, InFlash, OutFlash, InOutFlash,
    INTERNAL_Zero = 36,
    INTERNAL_Custom = 37,
};

constexpr Ease kDefaultEase = Ease::OutQuad;

// The ease of a script's id: ids outside 0..37 are linear.
Ease EaseFromId(int32_t id);

// Unknown values and INTERNAL_Custom (no curve here) ease linearly.
float Evaluate(Ease ease, float t);

}  // namespace tween
