/*
 * Seats riders on numbered bind points and keeps who sits where in playerIdDic, keyed by seat.
 * AddCustomer fills an entry once the rider hangs under its point; RemoveCustomer detaches the
 * rider and erases the entry, except when RemoveCustomers is walking the map. Dispose empties the
 * seats before the base class disposes the toy.
 */
#include "entities/vehicle/ToyEntity.h"

#include <cmath>

#include "core/scene/GameUtil.h"
#include "entities/registry/EntityMgr.h"
#include "platform/engine/Log.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "presentation/animation/AnimatorWidget.h"

std::string ToyEntity::GetBindName(int32_t seat) {
    // Seats 0 and 1 both resolve to saddle but remain separate keys in playerIdDic; seat 2 gives
    // saddle2.
    if (seat == 0 || seat == 1) return "saddle";
    return "saddle" + std::to_string(seat);
}

engine::Transform* ToyEntity::bindPoint(int32_t seat) const {
    return GameUtil::findChildsByName(Transform(), GetBindName(seat));
}

engine::Vector3 ToyEntity::GetBindPosition(int32_t seat) const {
    if (engine::Transform* point = bindPoint(seat)) return point->position();
    engine::Debug::LogError("Toy  has not  sadle point:" + std::to_string(seat));
    return engine::Vector3::zero();
}

int64_t ToyEntity::CustomerAt(int32_t seat) const {
    auto found = playerIdDic.find(seat);
    // 0 stands for an empty seat.
    return found == playerIdDic.end() ? 0 : found->second;
}

void ToyEntity::AddCustomer(DynamicEntity* rider, int32_t seat) {
    if (!rider || !rider->Transform() || playerIdDic.count(seat)) return;
    if (AnimatorWidget* animator = rider->TheAnimator()) animator->RestActionValue();
    engine::Transform* point = bindPoint(seat);
    if (!point) {
        engine::Debug::LogError("Toy  has not  sadle point:" + std::to_string(seat));
        return;
    }
    if (engine::GameObject* model = rider->Prefab()) model->transform()->SetLocalRotation(engine::Quaternion::identity());
    engine::Transform* body = rider->Transform();
    body->SetParent(point, false);
    body->SetLocalPosition(engine::Vector3::zero());
    body->SetLocalRotation(engine::Quaternion::identity());
    // Recorded last, so a missing bind point leaves the seat free.
    playerIdDic[seat] = rider->ID();
}

void ToyEntity::RemoveCustomer(int64_t riderId, int32_t seat, bool all) {
    auto found = playerIdDic.find(seat);
    if (found == playerIdDic.end()) return;
    auto* rider = EntityMgr::Roles().GetRole<DynamicEntity>(riderId);
    // A rider that is already gone skips the detaching, yet its seat is still released below.
    if (engine::Transform* body = rider ? rider->Transform() : nullptr) {
        // Read before the detach, because SetParent with true rewrites the local rotation to keep
        // the world one. The turn relative to the saddle passes to the model, and the body ends at
        // identity.
        const engine::Quaternion turned = body->localRotation();
        body->SetParent(nullptr, true);
        if (engine::GameObject* model = rider->Prefab()) model->transform()->SetLocalRotation(turned);
        body->SetLocalRotation(engine::Quaternion::identity());
        rider->TransFSM(StateFlags::Idle);
    }
    // Erasing during the walk in RemoveCustomers would invalidate its iterator.
    if (!all) playerIdDic.erase(found);
}

void ToyEntity::RemoveCustomers() {
    // RemoveCustomer with all set keeps the map as it is while it is walked.
    for (const auto& [seat, riderId] : playerIdDic) RemoveCustomer(riderId, seat, true);
    playerIdDic.clear();
}

void ToyEntity::onRoleSpawned(engine::GameObject* object) {
    EntityRole::onRoleSpawned(object);
    IActorBillboard* board = billboard();
    engine::Transform* self = Transform();
    if (!board || !self) return;
    const float yaw = self->eulerAngles().y * engine::Mathf::Deg2Rad;
    // Uses the yaw at spawn: 0 degrees passes 0, 6, -3 and 90 degrees passes -3, 6 and about 0.
    board->ChangeHight(-3 * std::sin(yaw), 6, -3 * std::cos(yaw));
}

void ToyEntity::Dispose() {
    if (isDispose_) return;
    RemoveCustomers();
    EntityRole::Dispose();
}
