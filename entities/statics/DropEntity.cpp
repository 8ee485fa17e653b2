// DropEntity: the arcs and the flight to the player.
//
// An arc blends startPos to targetPos by lerpPos (advanced by frame time x speed) and lifts
// the blend by trajectoryHeight x sin(lerpPos x pi). The second hop goes on in the first
// arc's direction: its offset (dist) is the horizontal part of that arc, taken before
// targetPos is moved, and it runs a fifth of it, each hop 1.3 times faster and 0.4 times as
// high as the one before (the factors stay for later kicks). The hop arcs over as many frames
// as it needs before the drop turns and settles.
//
// The flight is a quadratic curve from where the drop stood to a point 1 above the player,
// bent through a control point beside the player on the side away from the drop (the
// random angle, distance and height); the player's current position is read every frame.
// The drop shrinks linearly and is disposed once the flight's second has passed; the
// dispose's destruction takes effect at the end of the frame, and nothing of that frame
// touches the drop afterwards.
#include "entities/statics/DropEntity.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/scene/GameUtil.h"
#include "core/scene/LayerHelper.h"
#include "core/scene/MathHelper.h"
#include "entities/registry/EntityMgr.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/physics/CapsuleCollider.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"

namespace {

// The main player, when there is one.
Actor* MainPlayer() {
    RolesPool& roles = EntityMgr::Roles();
    if (roles.PlayerID == 0) return nullptr;
    Actor* player = roles.GetRole(roles.PlayerID);
    return player && !player->IsDispose() && player->Transform() ? player : nullptr;
}

}  // namespace

std::shared_ptr<RoleData> DropEntity::Data() const { return EntityMgr::Roles().GetData(id_); }

void DropEntity::setLayer() { LayerHelper::SetLayerRecursively(gameObject(), LayerHelper::Drop()); }

void DropEntity::addCapsuleCollider() {
    auto* capsule = gameObject()->AddComponent<engine::CapsuleCollider>();
    capsule->SetRadius(0.5f);
    capsule->SetHeight(0.1f);
    capsule->SetCenter(engine::Vector3{0, 0.5f, 0});
    _collider = engine::Ref<engine::Collider>(capsule);
}

void DropEntity::Kick(engine::Vector3 target) {
    step = STEP::over;
    StaticEntity::Kick(target);
}

void DropEntity::DropKick(engine::Vector3 start, engine::Vector3 target) {
    startPos = start;
    step = STEP::fly;
    // A new kick is a new arc, from its start.
    lerpPos = 0;
    const engine::Vector3 ground = GameUtil::GetGround(target);
    targetPos = MathHelper::IsInvalid(ground) ? target : ground;
}

void DropEntity::DropToMainPlayer() {
    step = STEP::stop;
    Actor* player = MainPlayer();
    if (!player) {
        engine::Debug::LogWarning("DropEntity " + std::to_string(id_) + ": no main player to fly to; the drop stays");
        return;
    }
    _initPosition = Position();
    const engine::Vector3 p0 = _initPosition;
    const engine::Vector3 t = player->Position();
    if (std::fabs(p0.x - t.x) < std::fabs(p0.z - t.z))
        _randomAngle = p0.x > t.x ? 0.0f : 180.0f;
    else
        _randomAngle = p0.z > t.z ? 90.0f : 270.0f;
    engine::Vector3 u{t.x - p0.x, 0, t.z - p0.z};
    u = u.sqrMagnitude() > 1e-10f ? u.normalized() : engine::Vector3{};
    const engine::Vector3 hit = t + engine::Vector3::up() * player->HartOffectY() + u * player->HartOffectZ();
    _randomDistance = (hit - p0).magnitude();
    _randomHeight = static_cast<float>(engine::Random::RangeInt(1, 6));
    _timer = 0;
    _fly = true;
}

void DropEntity::arcStep(float dt) {
    lerpPos = engine::Mathf::Clamp(lerpPos + dt * speed, 0.0f, 1.0f);
    engine::Vector3 p = startPos + (targetPos - startPos) * lerpPos;
    p.y += trajectoryHeight * std::sin(lerpPos * engine::Mathf::PI);
    SetPosition(p);
}

bool DropEntity::flyStep(float dt) {
    _timer += dt;
    engine::Transform* own = Transform();
    if (own) {
        const float s = std::max(0.0f, 1 - _timer);
        own->SetLocalScale(engine::Vector3{s, s, s});
    }
    if (_timer > kFlightSeconds) {
        _fly = false;
        _timer = 0;
        Dispose();
        return false;
    }
    Actor* player = MainPlayer();
    if (!player || !own) return true;
    const engine::Vector3 t = player->Position();
    const float a = _randomAngle * engine::Mathf::Deg2Rad;
    const engine::Vector3 e{t.x, t.y + 1, t.z};
    const engine::Vector3 c{t.x + _randomDistance * std::cos(a), t.y + 1 + _randomHeight, t.z + _randomDistance * std::sin(a)};
    const float s = _timer;
    const engine::Vector3 b = _initPosition * ((1 - s) * (1 - s)) + c * (2 * s * (1 - s)) + e * (s * s);
    if ((b - own->position()).sqrMagnitude() > 1e-10f) own->LookAt(b);
    own->SetPosition(b);
    return true;
}

void DropEntity::Update() {
    // Nothing moves before the model is in place: the kick comes with (or after) the
    // creation callback, and a drop still loading stays where it was put.
    if (IsDispose() || !Initilized()) return;
    const float dt = engine::Time::deltaTime();
    if (_fly && !flyStep(dt)) return;
    switch (step) {
        case STEP::fly:
            if (lerpPos < 1)
                arcStep(dt);
            else
                step = STEP::jump;
            break;
        case STEP::jump:
            dist = engine::Vector3{targetPos.x - startPos.x, 0, targetPos.z - startPos.z};
            lerpPos = 0;
            speed *= 1.3f;
            trajectoryHeight *= 0.4f;
            startPos = Position();
            targetPos = startPos + dist * 0.2f;
            step = STEP::jumping;
            break;
        case STEP::jumping:
            if (lerpPos < 1)
                arcStep(dt);
            else
                step = STEP::rotate;
            break;
        case STEP::rotate:
            if (engine::Transform* own = Transform()) own->Rotate(engine::Vector3{0, 316 * dt, 0}, true);
            step = STEP::over;
            break;
        case STEP::over:
            step = STEP::stop;
            StaticEntity::Kick(Position());
            break;
        case STEP::stop:
            break;
    }
}
