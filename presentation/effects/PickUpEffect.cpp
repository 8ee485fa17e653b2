// The flight: start S is the spawn position P, end E one unit above the target, and the
// control point C lies D = |P - T| from the target on the side P came from (the axis on which
// P is further away picks the angle), 1 + H above it, H a random whole 1..5. At time t the
// effect is at B = (1 - t)^2 S + 2t(1 - t) C + t^2 E, read against the target's position of
// that frame, so the curve bends after a moving picker.
#include "presentation/effects/PickUpEffect.h"

#include <cmath>

#include "entities/move/PickUpMoveWidget.h"
#include "platform/engine/Time.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "presentation/effects/EffectCommon.h"

void PickUpEffect::Initilize(std::shared_ptr<EffectData> record, EffectActorRef /*caster*/, EffectActorRef target,
                             engine::Vector3 initPosition, float factor) {
    _trans = engine::Ref<engine::Transform>(ownNode());
    _target = std::move(target);
    _initPosition = initPosition;
    SimpleEffect::Initilize(std::move(record), factor);
}

void PickUpEffect::Initilize(std::shared_ptr<EffectData> record, engine::Vector3 initPosition, float factor) {
    _trans = engine::Ref<engine::Transform>(ownNode());
    _initPosition = initPosition;
    SimpleEffect::Initilize(std::move(record), factor);
}

void PickUpEffect::onRoleSpawned(const std::string& urlRef, bool success, engine::GameObject* o) {
    if (!takeTemplate(urlRef, success, o)) return;
    scaleObject();
    setPosition();
    placed_ = true;
    playAudio();
    startFlight();
    playEffect();
}

void PickUpEffect::setPosition() {
    attachSelf();
    engine::Transform* t = _trans.get();
    if (!t) return;
    t->SetParent(EffectCommon::rootInstanceEffectTrans(), true);
    const float h = _config ? _config->offset_height : 0;
    t->SetPosition(_initPosition + engine::Vector3::up() * (h + 0.01f));
}

void PickUpEffect::startFlight() {
    IEffectActor* target = _target.get();
    engine::Transform* node = target ? target->Transform() : nullptr;
    if (!node) return;
    const engine::Vector3 P = _initPosition;
    const engine::Vector3 T = node->position();
    if (std::fabs(P.x - T.x) < std::fabs(P.z - T.z)) _randomAngle = P.x > T.x ? 0.0f : 180.0f;
    else _randomAngle = P.z > T.z ? 90.0f : 270.0f;
    _randomDistance = engine::Vector3::Distance(P, T);
    _randomHeight = static_cast<float>(engine::Random::RangeInt(1, 6));  // a whole 1..5
    _fly = true;
}

engine::Vector3 PickUpEffect::ControlPoint(engine::Vector3 T) const {
    const float a = _randomAngle * engine::Mathf::Deg2Rad;
    return {T.x + _randomDistance * std::cos(a), T.y + 1 + _randomHeight, T.z + _randomDistance * std::sin(a)};
}

void PickUpEffect::Update() {
    SimpleEffect::Update();
    if (!_fly || isDestroy) return;
    _timer += engine::Time::deltaTime();
    if (_timer > kFlightSeconds) {
        _fly = false;
        _timer = 0;
        Dispose();
        return;
    }
    IEffectActor* target = _target.get();
    engine::Transform* node = target ? target->Transform() : nullptr;
    engine::Transform* t = _trans.get();
    if (!node || !t) return;
    const float s = _timer;
    const engine::Vector3 T = node->position();
    const engine::Vector3 S = _initPosition;
    const engine::Vector3 C = ControlPoint(T);
    const engine::Vector3 E(T.x, T.y + 1, T.z);
    const engine::Vector3 B = S * ((1 - s) * (1 - s)) + C * (2 * s * (1 - s)) + E * (s * s);
    if ((B - t->position()).sqrMagnitude() >= 1e-10f) t->LookAt(B);
    t->SetPosition(B);
}

engine::Vector3 PickUpEffect::Position() const {
    engine::Transform* t = _trans.get();
    return t ? t->position() : engine::Vector3::zero();
}

void PickUpEffect::SetPosition(engine::Vector3 position) {
    if (engine::Transform* t = _trans.get()) t->SetPosition(position);
}

IMove* PickUpEffect::TheMove() {
    if (_move && moveComponent_.IsLive()) return _move;
    engine::GameObject* own = gameObject();
    if (!own) return nullptr;
    auto* mover = own->GetComponent<PickUpMoveWidget>();
    if (!mover) mover = own->AddComponent<PickUpMoveWidget>();
    mover->SetAgent(this);
    _move = mover;
    moveComponent_ = engine::Ref<engine::Component>(mover);
    return _move;
}

void PickUpEffect::Dispose() {
    _trans.Reset();
    SimpleEffect::Dispose();
}
