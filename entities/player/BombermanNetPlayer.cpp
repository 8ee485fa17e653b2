/*
 * Adapts a network player to grid movement, with an extra idle state and arrivals that touch
 * nothing but the animator.
 */
#include "entities/player/BombermanNetPlayer.h"

#include "entities/states/FSMWidget.h"
#include "entities/states/TranIdleState.h"
#include "platform/engine/physics/CharacterController.h"
#include "presentation/animation/AnimatorWidget.h"

void BombermanNetPlayer::buildRole() {
    NetPlayer::buildRole();
    // The controller is made by the base build, so the step offset can only be set after it.
    if (engine::CharacterController* cc = CC()) cc->SetStepOffset(0);
}

void BombermanNetPlayer::createFSMState() {
    NetPlayer::createFSMState();
    if (FSMWidget* fsm = FSM()) fsm->AddState(std::make_shared<TranIdleState>());
}

void BombermanNetPlayer::OnMoveReached(bool /*success*/) {
    if (AnimatorWidget* animator = TheAnimator()) animator->PlayAnimation("speed", 0.0f);
}
