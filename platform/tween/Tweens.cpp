#include "platform/tween/Tweens.h"

#include "platform/engine/scene/Object.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/tween/TweenManager.h"

namespace tween {
namespace {
using engine::Color;
using engine::Vector3;

Vector3 LerpVector(const Vector3& a, const Vector3& b, float t) { return Vector3::LerpUnclamped(a, b, t); }
Color LerpColour(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
float LerpFloat(const float& a, const float& b, float t) { return a + (b - a) * t; }


template <typename T, typename O, typename Get, typename Set>
std::shared_ptr<ValueTween<T>> Start(O* target, T to, float duration, Get get, Set set,
                     typename ValueTween<T>::Lerp lerp) {
    engine::Ref<O> ref(target);
    auto tween = std::make_shared<ValueTween<T>>(
        [ref, get]() -> T { return ref ? get(*ref.get()) : T{}; },
        [ref, set](const T& v) {
            if (O* o = ref.get()) set(*o, v);
        },
        to, duration, std::move(lerp), [ref] { return ref.IsLive(); });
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

std::shared_ptr<ValueTween<Vector3>> Tweens::Rotate(engine::Transform* target, Vector3 toEuler, float duration) {
    return Start<Vector3>(target, toEuler, duration, [](engine::Transform& t) { return t.localEulerAngles(); },
                          [](engine::Transform& t, const Vector3& v) { t.SetLocalEulerAngles(v); }, LerpVector);
}

std::shared_ptr<ValueTween<Color>> Tweens::Colour(engine::Graphic* target, Color to, float duration) {
    return Start<Color>(target, to, duration, [](engine::Graphic& g) { return g.color(); },
                        [](engine::Graphic& g, const Color& c) { g.SetColor(c); }, LerpColour);
}

std::shared_ptr<ValueTween<float>> Tweens::Fade(engine::Graphic* target, float toAlpha, float duration) {
    return Start<float>(target, toAlpha, duration, [](engine::Graphic& g) { return g.color().a; },
                        [](engine::Graphic& g, const float& a) {
                            Color c = g.color();
                            c.a = a;
                            g.SetColor(c);
                        },
                        LerpFloat);
}

std::shared_ptr<ValueTween<float>> Tweens::Value(float from, float to, float duration, std::function<void(float)> onValue) {
    auto tween = std::make_shared<ValueTween<float>>(
        [from] { return from; },
        [onValue = std::move(onValue)](const float& v) {
            if (onValue) onValue(v);
        },
        to, duration, LerpFloat);
    return TweenManager::Instance()->Add(std::move(tween));
}

std::shared_ptr<Sequence> Tweens::NewSequence() { return TweenManager::Instance()->Add(std::make_shared<Sequence>()); }

}  // namespace tween
