/*
 * Gives the pet a short state list of its own, keeps its object alive across scene loads and drops
 * its position-sync entry on disposal.
 */
#include "entities/Pet.h"

#include "entities/move/SyncHelper.h"
#include "entities/states/FSMWidget.h"
#include "entities/states/IdleState.h"
#include "entities/states/PetRunState.h"
#include "entities/states/SkillAttackState.h"
#include "platform/engine/scene/GameObject.h"

void Pet::initMaster() {
    NetPet::initMaster();
    if (engine::GameObject* own = gameObject()) engine::DontDestroyOnLoad(own);
}

// NetPet's version is not called, so none of its states are added from here.
void Pet::createFSMState() {
    FSMWidget* fsm = FSM();
    if (!fsm) return;
    fsm->AddState(std::make_shared<PetRunState>());
    fsm->AddState(std::make_shared<SkillAttackState>());
    fsm->AddState(std::make_shared<IdleState>());
}

void Pet::Dispose() {
    if (isDispose_) return;
    SyncHelper::RemoveCache(id_);
    NetPet::Dispose();
}
