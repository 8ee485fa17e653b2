#pragma once
// Ready-made tweens, started on the manager: moves, scale and rotation of a transform, colour
// and fade of a graphic, and plain value tweens. Each holds its target weakly and stops
// (without completing) once the target is destroyed. Main thread.
#include <functional>
#include <memory>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

namespace engine {
class Graphic;
class Transform;
}  // namespace engine

namespace tween {

class Tweens {
public:
    static std::shared_ptr<ValueTween<engine::Vector3>> Move(engine::Transform* target, engine::Vector3 to, float duration);
    static std::shared_ptr<ValueTween<engine::Vector3>> LocalMove(engine::Transform* target, engine::Vector3 to, float duration);
    static std::shared_ptr<ValueTween<engine::Vector3>> Scale(engine::Transform* target, engine::Vector3 to, float duration);
    // Local Euler angles, lerped per axis (so 0 to 360 turns once round).
    static std::shared_ptr<ValueTween<engine::Vector3>> Rotate(engine::Transform* target, engine::Vector3 toEuler, float duration);
    static std::shared_ptr<ValueTween<engine::Color>> Colour(engine::Graphic* target, engine::Color to, float duration);
    static std::shared_ptr<ValueTween<float>> Fade(engine::Graphic* target, float toAlpha, float duration);
    static std::shared_ptr<ValueTween<float>> Value(float from, float to, float duration, std::function<void(float)> onValue);
    static std::shared_ptr<Sequence> NewSequence();
};

}  // namespace tween
