#pragma once
// "Merge": the role changes its body into another model, with an optional appearance motion
// (a transformation, for example). The request carries the duration (float, by type), the
// "action" value (int, position 1), the new body's model id (int, position 2), the appearance
// trigger (text, by type; may be absent) and a callback (by type; gets the role id).
//
// Life of one merge: the merge motion plays ("action" = the action value with an appearance,
// else the trigger "merge") and only "Merge" requests are allowed (canOut false); after the
// duration the body changes; once the new body is in place the appearance trigger plays and
// 0.3 s later (at once without one) the merge completes: the callback, requests accepted
// again, "Idle". A merge to the body the role already wears completes at once.
//
// A merge always ends: a skin id of 0 or less, a body load that fails, or one that has not come
// within the duration (at least kMinBodyWait) completes it as above. A "Merge" during a merge
// replaces it (the earlier count-downs are cancelled and its late body load ignored). The
// clip's "resetEvent" during a merge leaves the appearance motion alone. Main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "entities/states/RoleStateBase.h"
#include "entities/states/StateTimer.h"

class MergeState : public RoleStateBase {
public:
    static constexpr float kAppearTime = 0.3f;   // s from the new body to the completion
    static constexpr float kMinBodyWait = 1.0f;  // s, the least time a body load is waited for

    MergeState() : RoleStateBase(StateFlags::Merge) {}

    bool LockMove() const override { return true; }
    bool Allow(BaseState& next, const std::shared_ptr<FSMArgs>& data) override;
    void Execute(const std::shared_ptr<FSMArgs>& data) override;
    // After a merge: the action value back to 0, then "Idle". During one: nothing.
    void EnterIdle(const engine::AnimationEvent& event) override;
    // Leaving "Merge": nothing of a merge outlives the stay.
    void Complete() override;
    void onDispose() override;
    // The "action" parameter back to 0 and the idle speed.
    virtual void resetActionValue();

    float dur = 0;
    int32_t action = 0;
    int32_t skinId = 0;
    std::string appear;
    bool canOut = true;
    // The running count-downs' timer ids; -1 when none runs.
    int32_t onMergeIngId() const { return onMergeIng_.Id(); }
    int32_t doCompleteId() const { return doComplete_.Id(); }

protected:
    // The end of the duration: the body change.
    void onMergeIng(uint32_t merge);
    // The new body is in place (or the load failed or took too long).
    void onBodyLoaded(uint32_t merge, bool success);
    // The merge's completion: callback, canOut, "Idle".
    void doComplete(uint32_t merge);
    // Asks the owner for the body (a part entity's ChangeBody with done as its part-load
    // handler); done(success) when it is in place or failed, or never (the wait ends it).
    virtual void changeBody(int32_t modelId, std::function<void(bool success)> done);
    void cancelTimers();

    FSMCallback onComplet;
    StateTimer onMergeIng_;
    StateTimer doComplete_;
    StateTimer bodyWait_;
    uint32_t mergeCount_ = 0;  // the running merge's number; handlers of others are stale
    bool waitingBody_ = false;
    // Held weakly by the body load's handler: expired once the state is destroyed.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
