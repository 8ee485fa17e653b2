#include "entities/NetAvatar.h"

#include "entities/states/AnyMotionState.h"
#include "entities/states/AvatarAttackState.h"
#include "entities/states/AvatarRunState.h"
#include "entities/states/BuffState.h"
#include "entities/states/FSMWidget.h"
#include "entities/states/IdleState.h"
#if __has_include("entities/states/DestroyDeadState.h")
#include "entities/states/DestroyDeadState.h"
#define NOX_HAS_DESTROY_DEAD_STATE 1
#endif
#if __has_include("entities/states/AvatarDestroyState.h")
#include "entities/states/AvatarDestroyState.h"
#define NOX_HAS_AVATAR_DESTROY_STATE 1
#endif
#if __has_include("entities/states/AvatarReviveState.h")
#include "entities/states/AvatarReviveState.h"
#define NOX_HAS_AVATAR_REVIVE_STATE 1
#endif
#if __has_include("entities/states/AvatarBeAttackState.h")
#include "entities/states/AvatarBeAttackState.h"
#define NOX_HAS_AVATAR_BEATTACK_STATE 1
#endif

void NetAvatar::createFSMState() {
    FSMWidget* fsm = FSM();
    if (!fsm) return;
    fsm->AddState(std::make_shared<IdleState>());
    fsm->AddState(std::make_shared<AvatarRunState>());
    fsm->AddState(std::make_shared<AnyMotionState>());
#ifdef NOX_HAS_DESTROY_DEAD_STATE
    fsm->AddState(std::make_shared<DestroyDeadState>());
#endif
#ifdef NOX_HAS_AVATAR_DESTROY_STATE
    fsm->AddState(std::make_shared<AvatarDestroyState>());
#endif
#ifdef NOX_HAS_AVATAR_REVIVE_STATE
    fsm->AddState(std::make_shared<AvatarReviveState>());
#endif
    fsm->AddState(std::make_shared<AvatarAttackState>());
#ifdef NOX_HAS_AVATAR_BEATTACK_STATE
    fsm->AddState(std::make_shared<AvatarBeAttackState>());
#endif
    fsm->AddState(std::make_shared<BuffState>());
}

void NetAvatar::Dispose() {
    if (isDispose_) return;
    disposeAudio();
    FollowEntity::Dispose();
}
