/*
 * Runs a body change as a chain of count-downs: Execute starts the motion, onMergeIng asks for the
 * body, onBodyLoaded plays the appearance and doComplete leaves for the idle state. Each step
 * carries the number its merge got in Execute and returns when mergeCount_ has moved on, so late
 * handlers cannot touch a newer merge. Steps with nothing to wait for call doComplete directly.
 */
#include "entities/states/MergeState.h"

#include <algorithm>

#include "entities/DynamicEntity.h"
#include "entities/PartEntity.h"
#include "entities/data/RoleData.h"
#include "entities/states/StateFlagsString.h"
#include "platform/engine/animation/Animator.h"
#include "presentation/animation/AnimatorWidget.h"

namespace {

void SetTrigger(DynamicEntity* owner, const std::string& name) {
    AnimatorWidget* widget = owner ? owner->TheAnimator() : nullptr;
    if (engine::Animator* animator = widget ? widget->animator() : nullptr) animator->SetTrigger(name);
}

}  // namespace

bool MergeState::Allow(BaseState& next, const std::shared_ptr<FSMArgs>& /*data*/) {
    return canOut || next.ActionFlag() == StateFlagsString::Merge();
}

void MergeState::Execute(const std::shared_ptr<FSMArgs>& data) {
    DynamicEntity* owner = Owner();
    if (!owner || owner->IsDispose()) return;
    // A merge during a merge replaces it.
    cancelTimers();
    const uint32_t merge = ++mergeCount_;
    // Without data skinId becomes 0, so no body is changed and the merge simply completes.
    dur = data ? data->GetParam<float>() : 0.0f;
    action = data ? data->GetParam<int32_t>(1) : 0;
    skinId = data ? data->GetParam<int32_t>(2) : 0;
    appear = data ? data->GetParam<std::string>() : std::string();
    onComplet = data ? data->GetParam<FSMCallback>() : FSMCallback();

    std::shared_ptr<RoleData> record = Data();
    if (record && skinId == record->FashionId) {
        // Runs inside Execute, so the callback and the request for the idle state come before the
        // merge request itself returns.
        doComplete(merge);
        return;
    }
    resetActionValue();
    if (!appear.empty()) {
        if (AnimatorWidget* animator = owner->TheAnimator()) animator->PlayAnimation("action", action);
    } else {
        SetTrigger(owner, "merge");
    }
    canOut = false;
    onMergeIng_.Start(dur, [this, merge] { onMergeIng(merge); });
}

void MergeState::onMergeIng(uint32_t merge) {
    if (merge != mergeCount_) return;
    DynamicEntity* owner = Owner();
    if (!owner || owner->IsDispose()) return;
    if (skinId <= 0) {
        doComplete(merge);
        return;
    }
    waitingBody_ = true;
    // Waits for dur but at least 1 s: a dur of 0.4 waits 1 s, 2.5 waits 2.5 s. Set up before
    // changeBody, so a load that answers within that call finds waitingBody_ true and stops this
    // timer.
    bodyWait_.Start(std::max(dur, kMinBodyWait), [this, merge] { onBodyLoaded(merge, false); });
    std::weak_ptr<int> alive = alive_;
    changeBody(skinId, [this, alive, merge](bool success) {
        if (!alive.expired()) onBodyLoaded(merge, success);
    });
}

void MergeState::onBodyLoaded(uint32_t merge, bool success) {
    // The load and the wait timer both end here; whichever comes first clears waitingBody_, and
    // the other returns.
    if (merge != mergeCount_ || !waitingBody_) return;
    waitingBody_ = false;
    bodyWait_.Cancel();
    DynamicEntity* owner = Owner();
    if (AnimatorWidget* animator = owner ? owner->TheAnimator() : nullptr) {
        animator->ResetSpeed();
        animator->RestActionValue();
    }
    // A failed or timed-out load skips the appearance even when a trigger was given.
    if (!success || appear.empty()) {
        doComplete(merge);
        return;
    }
    SetTrigger(owner, appear);
    doComplete_.Start(kAppearTime, [this, merge] { doComplete(merge); });
}

void MergeState::doComplete(uint32_t merge) {
    if (merge != mergeCount_) return;
    DynamicEntity* owner = Owner();
    if (owner && !owner->IsDispose() && onComplet) {
        // Called through a copy, because a merge requested by the callback overwrites onComplet.
        // If merge 5's callback starts merge 6, the numbers differ afterwards and 5 stops without
        // touching canOut.
        FSMCallback callback = onComplet;
        callback(engine::Variant(owner->ID()));
        // The callback asked for another merge: that one runs now.
        if (merge != mergeCount_) return;
    }
    // Must come before the request, or Allow would refuse the idle state.
    canOut = true;
    changeState(StateFlagsString::Idle());
}

void MergeState::changeBody(int32_t modelId, std::function<void(bool success)> done) {
    DynamicEntity* owner = Owner();
    if (!owner) {
        done(false);
        return;
    }
    // A part entity changes its body with its parts and tells its part-load handler; other
    // roles only show the other model.
    if (auto* parts = dynamic_cast<PartEntity*>(owner)) {
        parts->SetPartLoadHandle(std::move(done));
        parts->ChangeBody(modelId);
        return;
    }
    owner->ChangeModel(modelId, std::move(done));
}

void MergeState::EnterIdle(const engine::AnimationEvent& /*event*/) {
    if (!canOut) return;
    resetActionValue();
    changeState(StateFlagsString::Idle());
}

void MergeState::resetActionValue() {
    if (DynamicEntity* owner = Owner())
        if (AnimatorWidget* animator = owner->TheAnimator()) {
            animator->PlayAnimation("action", 0);
            animator->ResetSpeed();
        }
}

void MergeState::cancelTimers() {
    onMergeIng_.Cancel();
    doComplete_.Cancel();
    bodyWait_.Cancel();
    waitingBody_ = false;
}

void MergeState::Complete() {
    cancelTimers();
    // The timers can be cancelled but a body load cannot; the new number makes its late answer
    // stale.
    ++mergeCount_;
    canOut = true;
}

void MergeState::onDispose() {
    onComplet = nullptr;
    cancelTimers();
    ++mergeCount_;
}
