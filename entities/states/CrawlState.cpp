/*
 * Runs crawling as a pair of states: "Crawl" passes each leg to the mover and asks for "CrawlIdle"
 * on arrival, while "CrawlIdle" stops the mover. Both share one refusal rule and one animator
 * check, and each uses its own mIsComplete to fire its trigger once per stay.
 */
#include "entities/states/CrawlState.h"

#include "entities/Role.h"
#include "entities/data/RoleData.h"
#include "entities/move/IMove.h"
#include "entities/move/SyncHelper.h"
#include "entities/states/StateFlagsString.h"
#include "presentation/animation/AnimatorWidget.h"

bool CrawlAllow(const BaseState& next, const std::shared_ptr<FSMArgs>& data) {
    const std::string& name = next.ActionFlag();
    if (name == StateFlagsString::BeAttack()) {
        RoleStateBase::ReturnHit(RoleStateBase::HitRecord(data));
        return false;
    }
    // This is a list of refusals, so a state not named here is let through, "Dead" and "Crawl"
    // among them.
    return !(name == StateFlagsString::Resume() || name == StateFlagsString::Run() || name == StateFlagsString::Attack() ||
             name == StateFlagsString::NormalAttack() || name == StateFlagsString::SkillAttack() ||
             name == StateFlagsString::Buff() || name == StateFlagsString::Merge() || name == StateFlagsString::ReHit());
}

namespace {

// The owner may start its crawl trigger: it has an animator and is not marked to die.
AnimatorWidget* CrawlAnimator(DynamicEntity* owner, const std::shared_ptr<RoleData>& record) {
    // A missing record does not block the animation; only a record marked to die does.
    if (!owner || (record && record->IsNeedDoDeath())) return nullptr;
    return owner->TheAnimator();
}

}  // namespace

void CrawlState::Execute(const std::shared_ptr<FSMArgs>& data) {
    _data = data;
    Role* role = OwnerRole();
    if (!role) {
        Complete();
        return;
    }
    const FSMArg* targetArg = data ? data->GetParam(0) : nullptr;
    if (const engine::Vector3* target = targetArg ? std::get_if<engine::Vector3>(targetArg) : nullptr) {
        const FSMArg* speedArg = data->GetParam(1);
        const float* speed = speedArg ? std::get_if<float>(speedArg) : nullptr;
        executeRun(*target, speed ? *speed : 0.0f);
    }
    // A second leg re-enters without Complete, so the flag is still false and the trigger is not
    // fired again. Leaving sets it to true for the next stay.
    if (!mIsComplete) return;
    if (AnimatorWidget* animator = CrawlAnimator(role, Data())) {
        // Lowered only once an animator is found, so a leg without one leaves the trigger pending
        // for the next.
        mIsComplete = false;
        animator->PlayCrawlRun();
    }
}

void CrawlState::executeRun(engine::Vector3 target, float speed) {
    if (Role* role = OwnerRole())
        if (IMove* move = role->TheMove()) move->MoveTo(target, speed, true, false);
}

void MainPlayerCrawlState::executeRun(engine::Vector3 target, float speed) {
    Role* role = OwnerRole();
    // A locked move is neither started nor sent to the server, though Execute still goes on to the
    // crawl trigger.
    if (!role || role->HasMoveLockState()) return;
    CrawlState::executeRun(target, speed);
    SyncHelper::SyncPosition(role->ID(), role->Position(), target);
}

void CrawlState::OnMoveReached(bool /*success*/) { changeState(StateFlagsString::CrawlIdle()); }

void CrawlState::Complete() {
    mIsComplete = true;
    if (DynamicEntity* owner = Owner())
        if (AnimatorWidget* animator = owner->TheAnimator()) animator->RestActionValue();
}

void CrawlIdleState::Execute(const std::shared_ptr<FSMArgs>& /*data*/) {
    DynamicEntity* owner = Owner();
    if (!owner) return;
    // The mover is stopped on every entry, ahead of the once-per-stay check that guards only the
    // animation.
    if (Role* role = dynamic_cast<Role*>(owner))
        if (IMove* move = role->TheMove()) move->StopMove();
    if (!mIsComplete) return;
    if (AnimatorWidget* animator = CrawlAnimator(owner, Data())) {
        mIsComplete = false;
        animator->PlayCrawlIdle();
    }
}
