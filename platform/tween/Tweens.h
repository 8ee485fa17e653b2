#pragma once
// Ready-made tweens, started on the manager: moves, scale and rotation of a transform, colour
// and fade of a graphic, and plain value tweens. Each holds its target weakly and stops
// (without completing) once the target is destroyed. Value tweens round what they write to
// whole numbers when set to snap (SetSnapping). Main thread.
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

namespace engine {
class Graphic;
class Material;
class Transform;
}  // namespace engine

namespace tween {

// How a rotation tween reaches its angles: Fast takes the shortest way to the end rotation;
// FastBeyond360 turns each Euler angle the whole way (0 to 720 turns twice); WorldAxisAdd and
// LocalAxisAdd add the angles to the start rotation, about the world or the object's own axes.
enum class RotateMode : int32_t { Fast = 0, FastBeyond360 = 1, WorldAxisAdd = 2, LocalAxisAdd = 3 };

class Tweens {
public:
    static std::shared_ptr<ValueTween<engine::Vector3>> Move(engine::Transform* target, engine::Vector3 to, float duration);
    static std::shared_ptr<ValueTween<engine::Vector3>> LocalMove(engine::Transform* target, engine::Vector3 to, float duration);
    static std::shared_ptr<ValueTween<engine::Vector3>> Scale(engine::Transform* target, engine::Vector3 to, float duration);
    // Local Euler angles, lerped per axis (so 0 to 360 turns once round).
    static std::shared_ptr<ValueTween<engine::Vector3>> Rotate(engine::Transform* target, engine::Vector3 toEuler, float duration);
    // The local rotation to (or by) Euler angles, in the given mode.
    static std::shared_ptr<ValueTween<float>> LocalRotate(engine::Transform* target, engine::Vector3 euler, float duration,
                                                          RotateMode mode);
    // The local x only.
    static std::shared_ptr<ValueTween<float>> LocalMoveX(engine::Transform* target, float to, float duration);
    // A material colour by property name; the material is held weakly.
    static std::shared_ptr<ValueTween<engine::Color>> MaterialColour(engine::Material* target,
                                                                     const std::string& property, engine::Color to,
                                                                     float duration);
    static std::shared_ptr<ValueTween<engine::Color>> Colour(engine::Graphic* target, engine::Color to, float duration);
    static std::shared_ptr<ValueTween<float>> Fade(engine::Graphic* target, float toAlpha, float duration);
    static std::shared_ptr<ValueTween<float>> Value(float from, float to, float duration, std::function<void(float)> onValue);
    static std::shared_ptr<Sequence> NewSequence();
    // One world axis (0 x, 1 y, 2 z) of the position.
    static std::shared_ptr<ValueTween<float>> MoveAxis(engine::Transform* target, int axis, float to, float duration);
    // A jump to `pos` in world space: x and z run linearly over `duration`; y rises to
    // max(start y, pos.y) + `height` over the first 55 % with ease `rise` and falls to pos.y
    // over the last 45 %, InSine; `onJumpDown` (when given) runs at 90 %. The start height is
    // read now. Shared by the jump of the roles and the scripts' RoleJumpTo.
    // A jump to `to` in world space made of `numJumps` equal hops (at least one): the straight
    // line from the start runs with the tween's ease, and each hop lifts the object along a
    // parabola whose top is `jumpPower` above that line, landing on it at the hop's end.
    static std::shared_ptr<ValueTween<engine::Vector3>> Jump(engine::Transform* target, engine::Vector3 to,
                                                             float jumpPower, int numJumps, float duration);
    static std::shared_ptr<Sequence> JumpTo(engine::Transform* target, engine::Vector3 pos, Ease rise, float duration,
                                            std::function<void()> onJumpDown, float height = 20);
};

}  // namespace tween
