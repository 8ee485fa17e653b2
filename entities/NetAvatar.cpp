/*
 * Gives a net avatar its own run, attack, hit, destroy and revive states beside the shared ones,
 * and releases its sound at the start of disposal.
 */
#include "entities/NetAvatar.h"

#include "entities/states/AnyMotionState.h"
#include "entities/states/AvatarAttackState.h"
#include "entities/states/AvatarRunState.h"
#include "entities/states/BeAttackState.h"
#include "entities/states/BuffState.h"
#include "entities/states/DeadState.h"
#include "entities/states/DestroyState.h"
#include "entities/states/FSMWidget.h"
#include "entities/states/IdleState.h"
#include "entities/states/ReviveState.h"

void NetAvatar::createFSMState() {
    FSMWidget* fsm = FSM();
    if (!fsm) return;
    fsm->AddState(std::make_shared<IdleState>());
    fsm->AddState(std::make_shared<AvatarRunState>());
    fsm->AddState(std::make_shared<AnyMotionState>());
    fsm->AddState(std::make_shared<DestroyDeadState>());
    fsm->AddState(std::make_shared<AvatarDestroyState>());
    fsm->AddState(std::make_shared<AvatarReviveState>());
    fsm->AddState(std::make_shared<AvatarAttackState>());
    fsm->AddState(std::make_shared<AvatarBeAttackState>());
    fsm->AddState(std::make_shared<BuffState>());
}

void NetAvatar::Dispose() {
    if (isDispose_) return;
    // FollowEntity::Dispose calls this again after Selected(false), but by then the reference is
    // empty, so the widget is disposed once.
    disposeAudio();
    FollowEntity::Dispose();
}
