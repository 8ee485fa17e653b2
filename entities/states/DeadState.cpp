/*
 * Puts a role into death and, by variant, leads it on to its removal. Each Execute first checks
 * for a live owner, then combines the shared steps: stop the mover, play the death, start the
 * delay. The delay's end calls the virtual onDelayEnd, where the delayed variants ask for
 * "Destroy".
 */
#include "entities/states/DeadState.h"

#include "entities/Role.h"
#include "entities/move/IMove.h"
#include "entities/states/StateFlagsString.h"
#include "presentation/animation/AnimatorWidget.h"

bool DeadState::Allow(BaseState& next, const std::shared_ptr<FSMArgs>& data) {
    const std::string& name = next.ActionFlag();
    if (name == StateFlagsString::BeAttack()) {
        ReturnHit(HitRecord(data));
        return false;
    }
    // Names not listed pass, which is how the "Destroy" requests made below by this same state get
    // through.
    return !(name == StateFlagsString::Idle() || name == StateFlagsString::Resume() || name == StateFlagsString::Run() ||
             name == StateFlagsString::Dead() || name == StateFlagsString::Attack() ||
             name == StateFlagsString::NormalAttack() || name == StateFlagsString::SkillAttack() ||
             name == StateFlagsString::Crawl() || name == StateFlagsString::CrawlIdle());
}

DynamicEntity* DeadState::liveOwner() const {
    DynamicEntity* owner = Owner();
    return owner && !owner->IsDispose() ? owner : nullptr;
}

void DeadState::stopMove() const {
    if (Role* role = OwnerRole())
        if (IMove* move = role->TheMove()) move->StopMove();
}

void DeadState::playDead() const {
    if (DynamicEntity* owner = Owner())
        if (AnimatorWidget* animator = owner->TheAnimator()) animator->PlayDead();
}

void DeadState::startDelay(float seconds) {
    delay_.Start(seconds, [this] {
        // The owner is looked up again because it may have been disposed during the wait.
        if (liveOwner()) onDelayEnd();
    });
}

void DeadState::Execute(const std::shared_ptr<FSMArgs>& /*data*/) {
    if (!liveOwner()) return;
    stopMove();
    playDead();
}

void DestroyDeadState::Execute(const std::shared_ptr<FSMArgs>& /*data*/) {
    // With no live owner no delay starts either, so no "Destroy" request follows.
    if (!liveOwner()) return;
    delayDestory = 2;
    stopMove();
    playDead();
    startDelay(delayDestory);
}

void DestroyDeadState::onDelayEnd() { changeState(StateFlagsString::Destroy()); }

void PlayerDeadState::Execute(const std::shared_ptr<FSMArgs>& data) {
    DeadState::Execute(data);
    // Asked again after the base steps instead of reusing an earlier pointer; no delay is started
    // in this variant.
    if (DynamicEntity* owner = liveOwner()) owner->onDeathComplete();
}

void AltarDeadState::Execute(const std::shared_ptr<FSMArgs>& /*data*/) {
    if (!liveOwner()) return;
    stopMove();
    delayDestory = 2;
    startDelay(delayDestory);
}

void AltarDeadState::onDelayEnd() { changeState(StateFlagsString::Destroy()); }

void TrapDeadState::Execute(const std::shared_ptr<FSMArgs>& /*data*/) {
    // The machine makes this state current before calling Execute, so the nested request is judged
    // by DeadState::Allow.
    if (liveOwner()) changeState(StateFlagsString::Destroy());
}
