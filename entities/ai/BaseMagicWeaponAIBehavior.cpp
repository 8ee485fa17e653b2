/*
 * Supplies the distance, speed and state readings that a magic weapon's behaviours share. The part
 * is resolved anew on each call, while the model row is kept from construction.
 */
#include "entities/ai/BaseMagicWeaponAIBehavior.h"

#include <algorithm>
#include <cmath>

#include "entities/EntityRole.h"
#include "entities/states/FSMWidget.h"
#include "presentation/parts/MagicWeaponPart.h"
#include "resources/tables/ConfMgr.h"
#include "resources/tables/ModelInfo.h"

BaseMagicWeaponAIBehavior::BaseMagicWeaponAIBehavior(MagicWeaponAIState state, MagicWeaponPartRef entity)
    : _state(state), _entity(entity) {
    if (MagicWeaponPart* part = _entity.get()) _config = ConfMgr::Get<ModelInfo>(part->ModelId());
}

float BaseMagicWeaponAIBehavior::GetMasterDistance() const {
    MagicWeaponPart* part = _entity.get();
    return part ? (part->BelongPoint() - part->Position()).magnitude() : 0.0f;
}

// Speed climbs in steps: with moveSpeed 2, speedDisRate 1.5 and maxMoveSpeed 7, a distance of 4
// gives ceil(2.67) = 3 and so 6, while 5 gives ceil(3.33) = 4 and 8 is cut to 7.
float BaseMagicWeaponAIBehavior::SpeedFor(float distance, float moveSpeed, float speedDisRate, float maxMoveSpeed) {
    if (speedDisRate <= 0) return maxMoveSpeed;
    const float d = distance == 0 ? 1.0f : distance;
    return std::min(moveSpeed * std::ceil(d / speedDisRate), maxMoveSpeed);
}

float BaseMagicWeaponAIBehavior::GetSpeed() const {
    if (!_config) return 0;
    return SpeedFor(GetMasterDistance(), _config->moveSpeed, _config->speedDisRate, _config->maxMoveSpeed);
}

engine::Vector3 BaseMagicWeaponAIBehavior::GetMasterBelongPoint() const {
    MagicWeaponPart* part = _entity.get();
    return part ? part->BelongPoint() : engine::Vector3{};
}

std::string BaseMagicWeaponAIBehavior::MasterFSMState() const {
    MagicWeaponPart* part = _entity.get();
    EntityRole* master = part ? part->Master() : nullptr;
    FSMWidget* fsm = master ? master->FSM() : nullptr;
    // The flag is read only while a current state exists, so an empty string means no state.
    return fsm && fsm->CurrentState() ? fsm->CurrentStateFlag : std::string();
}

void BaseMagicWeaponAIBehavior::MoveForward(float speed) {
    if (MagicWeaponPart* part = _entity.get()) part->MoveForward(speed);
}

MagicWeaponAIState BaseMagicWeaponAIBehavior::nextByDistance() const {
    // Exactly 5 already gives RUNBACK and 4.9 gives FOLLOW; a missing part counts as distance 0
    // and so gives FOLLOW.
    return GetMasterDistance() >= MAX_DIS ? MagicWeaponAIState::RUNBACK : MagicWeaponAIState::FOLLOW;
}
