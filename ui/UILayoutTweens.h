#pragma once
// The two tweens the UI controls start on layout, with the scripts' ease numbers (1 linear,
// 27 out-back, ...): a grid layout's cell size and a rect transform's anchored 3D position.
// The Lua tween facade's rows of the same name forward here, so both start them alike. A
// duration of 0 still goes through the tween manager: the value is set on the next update.
// Main thread.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/engine/math/Vector.h"

namespace engine {
class GridLayoutGroup;
class RectTransform;
}  // namespace engine
namespace tween {
class Tween;
}

namespace VelaUI {

class UILayoutTweens {
public:
    // Nothing (null) for a null target.
    static std::shared_ptr<tween::Tween> CellSize(engine::GridLayoutGroup* grid, engine::Vector2 end, float duration,
                                                  int32_t easeType, std::function<void()> onComplete = nullptr);
    static std::shared_ptr<tween::Tween> AnchorPos3D(engine::RectTransform* rect, engine::Vector3 end, float duration,
                                                     int32_t easeType, bool snapping,
                                                     std::function<void()> onComplete = nullptr);
};

}  // namespace VelaUI
