/*
 * Tracks two riders by id in m_husbandId and m_wifeId, where 0 means a free seat. Seating stores
 * the id and parents the rider's object under the car; unseating looks the rider up again by that
 * id, so one that has since gone is skipped. Dispose runs the unseating before the base class
 * disposes the car, and headingYaw gives the direction a rider's model faces in both cases.
 */
#include "entities/vehicle/NetWeddingCarEntity.h"

#include "core/scene/GameUtil.h"
#include "entities/PartEntity.h"
#include "entities/registry/EntityMgr.h"
#include "entities/states/FSMWidget.h"
#include "entities/states/IdleState.h"
#include "entities/states/RunState.h"
#include "platform/engine/Log.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "presentation/animation/AnimatorWidget.h"
#include "resources/tables/ModelInfo.h"

namespace {
constexpr const char* kHusbandPoint = "saddle";
}  // namespace

void NetWeddingCarEntity::createFSMState() {
    FSMWidget* fsm = FSM();
    if (!fsm) return;
    fsm->AddState(std::make_shared<IdleState>());
    fsm->AddState(std::make_shared<RunState>());
}

float NetWeddingCarEntity::headingYaw() const {
    engine::Vector3 way = Forward();
    way.y = 0;
    // A car facing straight up or down has no horizontal direction left to look along, so its yaw
    // counts as 0.
    if (way.sqrMagnitude() <= 0) return 0;
    return engine::Quaternion::LookRotation(way).eulerAngles().y;
}

// Seating: the rider is recorded as husband or wife first, so a rider whose bind point turns
// out to be missing is still unseated by RemoveCustomers; then it hangs under the bind point
// with no offset, its model faces the car's way, it sits and is move-locked.
void NetWeddingCarEntity::SetRideWeddingCar(DynamicEntity* rider, int32_t sitStyle, const std::string& point) {
    if (!rider || !rider->Transform()) return;
    // A reference, so the assignment further down writes the member itself.
    int64_t& seat = point == kHusbandPoint ? m_husbandId : m_wifeId;
    // The same rider may be seated again, for example with another sitStyle; only a different id
    // is refused.
    if (seat != 0 && seat != rider->ID()) {
        engine::Debug::LogError("WeddingCar " + std::to_string(id_) + ": the seat at \"" + point +
                                "\" is taken by role " + std::to_string(seat) + "; role " +
                                std::to_string(rider->ID()) + " is not seated");
        return;
    }
    seat = rider->ID();
    if (AnimatorWidget* animator = rider->TheAnimator()) animator->RestActionValue();
    engine::Transform* self = Transform();
    if (!self) {
        engine::Debug::LogError("WeddingCar  is Destroy");
        return;
    }
    engine::Transform* bind = GameUtil::findChildsByName(self, point);
    if (!bind) {
        engine::Debug::LogError("WeddingCar  has not  sadle point:" + point);
        return;
    }
    engine::Transform* body = rider->Transform();
    body->SetParent(bind, false);
    body->SetLocalPosition(engine::Vector3::zero());
    body->SetLocalRotation(engine::Quaternion::identity());
    // Set in world space after the parenting, so a tilted bind point does not tilt the model: only
    // the car's yaw remains.
    if (engine::GameObject* model = rider->Prefab())
        model->transform()->SetRotation(engine::Quaternion::Euler(0, headingYaw(), 0));
    rider->TransFSM(StateFlags::Sit, FSMArgs::create({sitStyle}));
    rider->SetMoveLockState(true);
}

void NetWeddingCarEntity::RemoveCustomer(int64_t riderId) {
    auto* rider = riderId != 0 ? EntityMgr::Roles().GetRole<DynamicEntity>(riderId) : nullptr;
    engine::Transform* body = rider ? rider->Transform() : nullptr;
    // The seat ids are not touched here; RemoveCustomers zeroes them.
    if (!body) return;
    // Detaching comes before the move, so the position given next is no longer tied to the car's
    // hierarchy.
    body->SetParent(nullptr, true);
    body->SetPosition(Position());
    if (engine::GameObject* model = rider->Prefab())
        model->transform()->SetRotation(engine::Quaternion::Euler(0, headingYaw(), 0));
    rider->TransFSM(StateFlags::Idle);
    rider->SetMoveLockState(false);
    std::shared_ptr<RoleData> record = rider->Data();
    // Without a record or model row the billboard height falls back to 0.
    const float height = record && record->Model() ? record->Model()->height : 0.0f;
    if (auto* parts = dynamic_cast<PartEntity*>(rider)) parts->ChangeBillboard(height, 0);
    else if (IActorBillboard* board = rider->billboard()) board->ChangeHight(height, 0);
}

void NetWeddingCarEntity::RemoveCustomers() {
    RemoveCustomer(m_husbandId);
    m_husbandId = 0;
    RemoveCustomer(m_wifeId);
    m_wifeId = 0;
}

void NetWeddingCarEntity::Dispose() {
    if (isDispose_) return;
    RemoveCustomers();
    EntityRole::Dispose();
}
