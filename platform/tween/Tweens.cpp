/*
 * Builds each tween out of small closures that read the start value, write a step and blend
 * between the two, then hands it to the manager. Most go through Start, which wraps the target in
 * a Ref and guards the closures with it; LocalRotate and Value assemble their own. The reading
 * closure runs when the tween begins and not when it is created, while the writing one runs at
 * every applied step. JumpTo combines several single-axis tweens into one sequence.
 */
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "platform/engine/math/Quaternion.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/scene/Object.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/tween/TweenManager.h"

namespace tween {
namespace {
using engine::Color;
using engine::Vector3;

// Unclamped, because eased progress can leave 0..1 with overshooting eases and incremental loops:
// from 0 to 10, halfway through the second incremental loop, progress is 1.5 and the value 15.
Vector3 LerpVector(const Vector3& a, const Vector3& b, float t) { return Vector3::LerpUnclamped(a, b, t); }
Color LerpColour(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
float LerpFloat(const float& a, const float& b, float t) { return a + (b - a) * t; }


Vector3 SnapVector(const Vector3& v) { return {SnapValue(v.x), SnapValue(v.y), SnapValue(v.z)}; }
float SnapFloat(const float& v) { return SnapValue(v); }
Color SnapColour(const Color& c) { return c; }  // colours are never rounded

// Chosen at compile time from the value type. A type other than Vector3, float or Color ends in
// the last branch and fails to compile, so a new value type needs its own branch here.
template <typename T>
typename ValueTween<T>::Snap SnapOf() {
    if constexpr (std::is_same_v<T, Vector3>) return SnapVector;
    else if constexpr (std::is_same_v<T, float>) return SnapFloat;
    else return SnapColour;
}

// Callers name only T; the target type and the closures are deduced.
template <typename T, typename O, typename Get, typename Set>
std::shared_ptr<ValueTween<T>> Start(O* target, T to, float duration, Get get, Set set,
                                             typename ValueTween<T>::Lerp lerp) {
    engine::Ref<O> ref(target);
    auto tween = std::make_shared<ValueTween<T>>(
        [ref, get]() -> T { return ref ? get(*ref.get()) : T{}; },
        [ref, set](const T& v) {
            // Step checks that the target lives before it applies anything, but Kill(true) and
            // Complete apply the end value without that check, so the closures test the reference
            // themselves.
            if (O* o = ref.get()) set(*o, v);
        },
        to, duration, std::move(lerp), [ref] { return ref.IsLive(); }, SnapOf<T>());
    // The tween is only queued here and takes its first step in a later Update, so the caller can
    // still set ease, delay or loops on the returned pointer.
    return TweenManager::Instance()->Add(std::move(tween));
}
}  // namespace

std::shared_ptr<ValueTween<Vector3>> Tweens::Move(engine::Transform* target, Vector3 to, float duration) {
    return Start<Vector3>(target, to, duration, [](engine::Transform& t) { return t.position(); },
                          [](engine::Transform& t, const Vector3& v) { t.SetPosition(v); }, LerpVector);
}

std::shared_ptr<ValueTween<Vector3>> Tweens::LocalMove(engine::Transform* target, Vector3 to, float duration) {
    return Start<Vector3>(target, to, duration, [](engine::Transform& t) { return t.localPosition(); },
                          [](engine::Transform& t, const Vector3& v) { t.SetLocalPosition(v); }, LerpVector);
}

std::shared_ptr<ValueTween<Vector3>> Tweens::Scale(engine::Transform* target, Vector3 to, float duration) {
    return Start<Vector3>(target, to, duration, [](engine::Transform& t) { return t.localScale(); },
                          [](engine::Transform& t, const Vector3& v) { t.SetLocalScale(v); }, LerpVector);
}

// The angles are blended as plain numbers, not along the shortest way: from 350 to 10 degrees the
// halfway value is 180.
std::shared_ptr<ValueTween<Vector3>> Tweens::Rotate(engine::Transform* target, Vector3 toEuler, float duration) {
    return Start<Vector3>(target, toEuler, duration, [](engine::Transform& t) { return t.localEulerAngles(); },
                          [](engine::Transform& t, const Vector3& v) { t.SetLocalEulerAngles(v); }, LerpVector);
}

std::shared_ptr<ValueTween<float>> Tweens::LocalRotate(engine::Transform* target, Vector3 euler, float duration,
                                                       RotateMode mode) {
    // One progress value 0..1 drives the rotation; the start rotation is read at Begin.
    engine::Ref<engine::Transform> ref(target);
    // Shared pointers, because the reading closure fills these at Begin and the writing closure
    // uses them at every step; captured by value, each closure would have its own copy.
    auto start = std::make_shared<engine::Quaternion>(engine::Quaternion::identity());
    auto startEuler = std::make_shared<Vector3>();
    auto tween = std::make_shared<ValueTween<float>>(
        [ref, start, startEuler]() -> float {
            if (engine::Transform* t = ref.get()) {
                *start = t->localRotation();
                *startEuler = t->localEulerAngles();
            }
            // With 0 as the start and 1 as the end, the blended value is the eased progress
            // itself.
            return 0.0f;
        },
        [ref, start, startEuler, euler, mode](const float& p) {
            engine::Transform* t = ref.get();
            if (!t) return;
            switch (mode) {
                case RotateMode::Fast:
                    t->SetLocalRotation(engine::Quaternion::Slerp(*start, engine::Quaternion::Euler(euler), p));
                    break;
                case RotateMode::FastBeyond360:
                    // Blending angles keeps whole turns: from 0 to 720 a quarter of the way is 180
                    // degrees, whereas a quaternion made from 720 is the same rotation as one made
                    // from 0.
                    t->SetLocalEulerAngles(Vector3::LerpUnclamped(*startEuler, euler, p));
                    break;
                // The angles are scaled before the quaternion is made, so additions beyond a full
                // turn are really turned through: 720 at progress 0.25 adds 180 degrees.
                case RotateMode::WorldAxisAdd: {
                    // About the parent's axes: the added turn goes before the start rotation.
                    t->SetLocalRotation(engine::Quaternion::Euler(euler * p) * *start);
                    break;
                }
                case RotateMode::LocalAxisAdd:
                    t->SetLocalRotation(*start * engine::Quaternion::Euler(euler * p));
                    break;
            }
        },
        1.0f, duration, LerpFloat, [ref] { return ref.IsLive(); });
    // No snap function is given to this tween: rounding its progress would leave only the start
    // and end rotations.
    return TweenManager::Instance()->Add(std::move(tween));
}

std::shared_ptr<ValueTween<float>> Tweens::LocalMoveX(engine::Transform* target, float to, float duration) {
    return Start<float>(target, to, duration, [](engine::Transform& t) { return t.localPosition().x; },
                        [](engine::Transform& t, const float& x) {
                            // The position is read afresh at each write, so changes made to y and
                            // z by other code during the tween are kept.
                            Vector3 p = t.localPosition();
                            p.x = x;
                            t.SetLocalPosition(p);
                        },
                        LerpFloat);
}

std::shared_ptr<ValueTween<Color>> Tweens::MaterialColour(engine::Material* target, const std::string& property,
                                                          Color to, float duration) {
    // The property name is captured by copy, since the closures outlive the caller's string.
    return Start<Color>(target, to, duration, [property](engine::Material& m) { return m.GetColor(property); },
                        [property](engine::Material& m, const Color& c) { m.SetColor(property, c); }, LerpColour);
}

std::shared_ptr<ValueTween<Color>> Tweens::Colour(engine::Graphic* target, Color to, float duration) {
    return Start<Color>(target, to, duration, [](engine::Graphic& g) { return g.color(); },
                        [](engine::Graphic& g, const Color& c) { g.SetColor(c); }, LerpColour);
}

std::shared_ptr<ValueTween<float>> Tweens::Fade(engine::Graphic* target, float toAlpha, float duration) {
    return Start<float>(target, toAlpha, duration, [](engine::Graphic& g) { return g.color().a; },
                        [](engine::Graphic& g, const float& a) {
                            // Only alpha is replaced, so the other channels may change while the
                            // fade runs.
                            Color c = g.color();
                            c.a = a;
                            g.SetColor(c);
                        },
                        LerpFloat);
}

// There is no target and so no liveness test: the tween runs until it completes or is killed. The
// start is the given number, also after a Restart.
std::shared_ptr<ValueTween<float>> Tweens::Value(float from, float to, float duration, std::function<void(float)> onValue) {
    auto tween = std::make_shared<ValueTween<float>>(
        [from] { return from; },
        [onValue = std::move(onValue)](const float& v) {
            if (onValue) onValue(v);
        },
        to, duration, LerpFloat);
    return TweenManager::Instance()->Add(std::move(tween));
}

// The sequence is queued while still empty; parts inserted before the next Update are in place for
// its first step.
std::shared_ptr<Sequence> Tweens::NewSequence() { return TweenManager::Instance()->Add(std::make_shared<Sequence>()); }

std::shared_ptr<ValueTween<float>> Tweens::MoveAxis(engine::Transform* target, int axis, float to, float duration) {
    // Out-of-range axes are clamped: -1 becomes x and 5 becomes z.
    axis = axis < 0 ? 0 : (axis > 2 ? 2 : axis);
    return Start<float>(target, to, duration,
                        [axis](engine::Transform& t) {
                            const Vector3 p = t.position();
                            return axis == 0 ? p.x : (axis == 1 ? p.y : p.z);
                        },
                        [axis](engine::Transform& t, const float& v) {
                            // Writing one axis into the current position lets tweens on different
                            // axes run on the same transform at once, which JumpTo relies on.
                            Vector3 p = t.position();
                            (axis == 0 ? p.x : (axis == 1 ? p.y : p.z)) = v;
                            t.SetPosition(p);
                        },
                        LerpFloat);
}

std::shared_ptr<ValueTween<Vector3>> Tweens::Jump(engine::Transform* target, Vector3 to, float jumpPower,
                                                  int numJumps, float duration) {
    const int hops = numJumps < 1 ? 1 : numJumps;
    auto lerp = [jumpPower, hops](const Vector3& a, const Vector3& b, float t) {
        Vector3 p = Vector3::LerpUnclamped(a, b, t);
        // Progress outside the open range gets no lift, so an overshooting ease follows the bare
        // line instead of starting another hop.
        if (t > 0 && t < 1) {
            const float scaled = t * static_cast<float>(hops);
            // The fraction is the progress within the current hop, and 4h(1-h) is 0 at both ends
            // and 1 in the middle. With two hops, progress 0.25 gives h = 0.5 and the full
            // jumpPower, and 0.5 gives h = 0, back on the line.
            const float hop = scaled - std::floor(scaled);
            p.y += jumpPower * 4.0f * hop * (1.0f - hop);
        }
        return p;
    };
    return Start<Vector3>(target, to, duration, [](engine::Transform& t) { return t.position(); },
                          [](engine::Transform& t, const Vector3& v) { t.SetPosition(v); }, lerp);
}

std::shared_ptr<Sequence> Tweens::JumpTo(engine::Transform* target, Vector3 pos, Ease rise, float duration,
                                         std::function<void()> onJumpDown, float height) {
    auto seq = NewSequence();
    // A null target still yields a valid, empty sequence, so callers need not test the result.
    if (!target) return seq;
    const float y0 = target->position().y;
    // Measured from the higher of the two ends, so the arc clears both: from y 0 to y 5 with
    // height 20 the peak is 25.
    const float peak = std::max(y0, pos.y) + height;
    auto part = [](std::shared_ptr<ValueTween<float>> t, Ease e) {
        // MoveAxis has already queued the tween on the manager; left there, it would be stepped by
        // the manager as well as belonging to the sequence.
        TweenManager::Instance()->Detach(t);
        t->SetEase(e);
        return t;
    };
    seq->Insert(0, part(MoveAxis(target, 0, pos.x, duration), Ease::Linear));
    seq->Insert(0, part(MoveAxis(target, 2, pos.z, duration), Ease::Linear));
    // The rise and the fall meet at 55 %: with a duration of 2 seconds y rises until 1.1, falls
    // until 2.0, and the callback sits at 1.8, before landing. Both places use the same 0.55, and
    // the two shares must add up to 1 for y to end together with x and z.
    seq->Insert(0, part(MoveAxis(target, 1, peak, 0.55f * duration), rise));
    seq->Insert(0.55f * duration, part(MoveAxis(target, 1, pos.y, 0.45f * duration), Ease::InSine));
    if (onJumpDown) seq->InsertCallback(0.9f * duration, std::move(onJumpDown));
    return seq;
}

}  // namespace tween
