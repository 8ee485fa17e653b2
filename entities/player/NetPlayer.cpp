/*
 * Equips a player entity with its states and parts, then passes body masks and attacks on to its
 * companions. There are two pet lookups: masks go through petRole, which serves whichever player
 * this is, while attacks go through PetEntity, which answers for the local player alone. Both read
 * the record and the registry again at each call and keep no pointer, so a pet that was removed or
 * destroyed reads as null.
 */
#include "entities/player/NetPlayer.h"

#include "entities/Pet.h"
#include "entities/registry/EntityMgr.h"
#include "entities/states/AnyMotionState.h"
#include "entities/states/BeAttackState.h"
#include "entities/states/BuffState.h"
#include "entities/states/CrawlState.h"
#include "entities/states/DeadState.h"
#include "entities/states/FSMWidget.h"
#include "entities/states/IdleState.h"
#include "entities/states/JumpState.h"
#include "entities/states/MergeState.h"
#include "entities/states/PlayerSkillAttackState.h"
#include "entities/states/ReviveState.h"
#include "entities/states/RunState.h"
#include "entities/states/SitState.h"
#include "platform/engine/scene/GameObject.h"
#include "presentation/parts/MagicWeaponPart.h"
#include "presentation/parts/RolePartFactory.h"

void NetPlayer::createFSMState() {
    FSMWidget* fsm = FSM();
    if (!fsm) return;
    fsm->AddState(std::make_shared<IdleState>());
    fsm->AddState(std::make_shared<RunState>());
    fsm->AddState(std::make_shared<SitState>());
    fsm->AddState(std::make_shared<BuffState>());
    fsm->AddState(std::make_shared<BeAttackState>());
    fsm->AddState(std::make_shared<PlayerSkillAttackState>());
    fsm->AddState(std::make_shared<PlayerDeadState>());
    fsm->AddState(std::make_shared<ReviveState>());
    fsm->AddState(std::make_shared<AnyMotionState>());
    fsm->AddState(std::make_shared<JumpState>());
    fsm->AddState(std::make_shared<MergeState>());
    fsm->AddState(std::make_shared<CrawlState>());
    fsm->AddState(std::make_shared<CrawlIdleState>());
}

// PetId 0 means no pet. Otherwise the id is looked up in the queued-entity registry, so the result
// is also null while the pet's entity has not been created yet, and callers must test it.
DynamicEntity* NetPlayer::petRole() const {
    std::shared_ptr<RoleData> record = Data();
    if (!record || record->PetId == 0) return nullptr;
    return EntityMgr::Roles().GetRole<DynamicEntity>(record->PetId);
}

Pet* NetPlayer::PetEntity() const {
    std::shared_ptr<RoleData> record = Data();
    // The zero test matters while no main player is set: without it, a record with ID 0 would
    // equal a PlayerID of 0 and pass as the local player.
    if (!record || record->ID != EntityMgr::Roles().PlayerID || EntityMgr::Roles().PlayerID == 0) return nullptr;
    return record->PetId != 0 ? EntityMgr::Roles().GetRole<Pet>(record->PetId) : nullptr;
}

void NetPlayer::CreateParts() {
    for (PartFlags flag :
         {PartFlags::Mount, PartFlags::MagicWeapon, PartFlags::Guard, PartFlags::Wing, PartFlags::Weapon})
        AddPart(RolePartFactory::Create(flag, *this));
}

MagicWeaponPart* NetPlayer::MagicWeaponPartEntity() const {
    return dynamic_cast<MagicWeaponPart*>(GetPart(PartFlags::MagicWeapon));
}

MagicWeaponPart* NetPlayer::GuardPartEntity() const { return dynamic_cast<MagicWeaponPart*>(GetPart(PartFlags::Guard)); }

void NetPlayer::setPartActive(PartFlags flag, bool active) {
    RolePartBase* part = GetPart(flag);
    // Both the part and its object may be absent. Nothing is stored for later: a call made while
    // the object is absent has no effect on one that appears afterwards.
    if (engine::GameObject* object = part ? part->Prefab() : nullptr) object->SetActive(active);
}

void NetPlayer::SetMagicWeaponActive(bool active) { setPartActive(PartFlags::MagicWeapon, active); }
void NetPlayer::SetGuardActive(bool active) { setPartActive(PartFlags::Guard, active); }

void NetPlayer::SetBodyMask(bool masked) {
    EntityRole::SetBodyMask(masked);
    if (DynamicEntity* pet = petRole()) pet->SetBodyMask(masked);
    SetMagicWeaponActive(!masked);
    SetGuardActive(!masked);
}

void NetPlayer::SetBodyMaskAll(bool masked) {
    EntityRole::SetBodyMaskAll(masked);
    if (DynamicEntity* pet = petRole()) pet->SetBodyMaskAll(masked);
    SetMagicWeaponActive(!masked);
    SetGuardActive(!masked);
}

// The pet (the main player's only) and the magic weapon follow their master's attacks.
void NetPlayer::onAttack(int64_t skillGUID) {
    EntityRole::onAttack(skillGUID);
    if (Pet* pet = PetEntity()) pet->onMasterAttack(skillGUID);
    if (MagicWeaponPart* weapon = MagicWeaponPartEntity()) weapon->onMasterAttack(skillGUID);
}

void NetPlayer::onAttackComplete(int64_t skillGUID) {
    EntityRole::onAttackComplete(skillGUID);
    // Only the pet is told of the end here; the magic weapon part gets just the start, from
    // onAttack.
    if (Pet* pet = PetEntity()) pet->onMasterAttackComplete(skillGUID);
}
