/*
 * Slides the effect's node with two independent tweens, one for world x and one for world z,
 * leaving its height alone. playEffect reads the goal once, starts both and sets a countdown of
 * the same length, which reports the end through the callbacks. Dispose kills the tweens before
 * the base class cleans up.
 */
#include "presentation/effects/PathEffect.h"

#include <cmath>
#include <set>

#include "core/data/Json.h"
#include "platform/engine/Log.h"
#include "platform/engine/scene/Transform.h"
#include "platform/tween/Tweens.h"

namespace {

// The ease of a script's number: 0 and numbers the library does not know take its default
// ease; an unknown number is logged once.
tween::Ease EaseOf(int32_t number) {
    constexpr int32_t kLast = static_cast<int32_t>(tween::Ease::InOutFlash);
    if (number >= 1 && number <= kLast) return tween::EaseFromId(number);
    if (number != 0) {
        static std::set<int32_t> logged;
        if (logged.insert(number).second)
            engine::Debug::LogWarning("PathEffect: ease " + std::to_string(number) +
                                      " is not a known ease; the default ease is used");
    }
    return tween::Ease::Unset;
}

}  // namespace

int32_t PathEffect::getArg(const std::string& key) const {
    if (!_config) return 0;
    const VelaJson::JsonValue args = VelaJson::Json::Deserialize(_config->arguments);
    std::string failure;
    if (args.kind() != VelaJson::JsonValue::Kind::Dict) {
        failure = "arguments are not a JSON object";
    } else if (const VelaJson::JsonValue* v = args.Find(key); !v) {
        failure = "no key '" + key + "' in the arguments";
    } else if (v->kind() == VelaJson::JsonValue::Kind::Int) {
        return static_cast<int32_t>(v->AsInt());
    } else if (v->kind() == VelaJson::JsonValue::Kind::Double && std::isfinite(v->AsDouble()) &&
               std::fabs(v->AsDouble()) < 2e9) {
        // The fraction is cut off, so 2.9 gives 2. The tests above keep the cast inside int32_t,
        // whose largest value is 2147483647.
        return static_cast<int32_t>(v->AsDouble());
    } else {
        failure = "'" + key + "' in the arguments is not a number";
    }
    engine::Debug::LogError("PathEffect " + std::to_string(id) + ": " + failure);
    return 0;
}

void PathEffect::playEffect() {
    if (!_config || !(_config->duration > 0)) return;
    engine::Transform* own = ownNode();
    IEffectActor* caster = _caster.get();
    engine::Transform* to = caster ? caster->Transform() : nullptr;
    const float duration = _config->duration;
    if (own && to) {
        // A fixed goal: if the caster walks on during the slide, the node still ends at the x and
        // z where the caster stood at the start.
        const engine::Vector3 end = to->position();
        moveX_ = tween::Tweens::MoveAxis(own, 0, end.x, duration);
        moveX_->SetEase(EaseOf(getArg("x")));
        moveZ_ = tween::Tweens::MoveAxis(own, 2, end.z, duration);
        // The z axis takes its ease from the key "y".
        moveZ_->SetEase(EaseOf(getArg("y")));
    }
    // Started even without a node or a caster, so the effect still ends when there is nothing to
    // slide.
    countDown(duration, [](SimpleEffect& e) {
        engine::GameObject* o = e.gameObject();
        if (EffectPlayComplete play = e.OnPlayComplete) play(e.id, o);
        // The callback just run may have destroyed the effect, in which case the completion
        // callback must not follow.
        if (e.getIsDestroy()) return;
        if (OnEffectComplete done = e.OnComplete) {
            // Set before the call, so the callback already finds the effect finished.
            static_cast<PathEffect&>(e).isFinish = true;
            done(e.id, o);
        }
    });
}

void PathEffect::Dispose() {
    if (moveX_) moveX_->Kill();
    if (moveZ_) moveZ_->Kill();
    moveX_.reset();
    moveZ_.reset();
    SimpleEffect::Dispose();
}
