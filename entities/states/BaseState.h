#pragma once
// A state of a role's state machine, keyed by its name (a StateFlags member name, fixed at
// construction). The machine awakes it with the change callback and the owner's role id,
// asks Allow before leaving it, calls Execute on entry (and on re-entry with new arguments),
// Complete when leaving it for another state, the clip-event and mover handlers while it is
// current, Pause and Resume, and onDispose when the machine is destroyed.
//
// A state reaches its entity only through the registry by OwnerID. States may be shared by two
// machines after FSMWidget::Copy; the one that added it last drives it. Main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "entities/states/FSMArgs.h"
#include "entities/states/StateFlags.h"

namespace engine {
struct AnimationEvent;
}

// Requests a change of the machine the state belongs to: (state name, arguments or null).
using FSMChangeAction = std::function<FSMChangeStatu(const std::string& flag, std::shared_ptr<FSMArgs> data)>;

class BaseState {
public:
    explicit BaseState(std::string actionFlag) : actionFlag_(std::move(actionFlag)) {}
    virtual ~BaseState() = default;
    BaseState(const BaseState&) = delete;
    BaseState& operator=(const BaseState&) = delete;

    const std::string& ActionFlag() const { return actionFlag_; }
    int64_t OwnerID() const { return ownerID_; }

    // In slot order.
    virtual bool LockMove() const { return false; }
    virtual bool LockAttack() const { return false; }
    virtual MoveFlags MoveFlag() const { return MoveFlags::Normal; }
    // May the machine leave this state for next (asked also when next is this same state)?
    virtual bool Allow(BaseState& /*next*/, const std::shared_ptr<FSMArgs>& /*data*/) { return true; }
    virtual void Awake(FSMChangeAction action, int64_t ownerId) {
        changeAction_ = std::move(action);
        ownerID_ = ownerId;
    }
    // Entered, or re-entered with new arguments (data may be null).
    virtual void Execute(const std::shared_ptr<FSMArgs>& data) = 0;
    virtual void EnterIdle(const engine::AnimationEvent& event) = 0;
    virtual void EndSkill(const engine::AnimationEvent& event) = 0;
    virtual void EnterAttack(const engine::AnimationEvent& event) = 0;
    virtual void EnterAttackBack(const engine::AnimationEvent& event) = 0;
    virtual void EnterUp(const engine::AnimationEvent& event) = 0;
    virtual void OnMoveInit() = 0;
    virtual void OnJumpInit() = 0;
    virtual void OnJumpReached() = 0;
    virtual void OnMoveReached(bool success) = 0;
    virtual void OnMoveUpdate() = 0;
    virtual void OnBreakMove() = 0;
    // The machine is leaving this state for another one. A change requested from here is kept
    // and served right after the change in progress.
    virtual void Complete() = 0;
    // The machine is being destroyed: give back pooled records, cancel timers.
    virtual void onDispose() {}
    virtual void Pause() = 0;
    virtual void Resume() = 0;

protected:
    // Asks the owning machine for a change; Invalid before the state was awoken.
    FSMChangeStatu ChangeState(const std::string& flag, std::shared_ptr<FSMArgs> data = nullptr) const {
        return changeAction_ ? changeAction_(flag, std::move(data)) : FSMChangeStatu::Invalid;
    }

    int64_t ownerID_ = 0;
    const std::string actionFlag_;
    FSMChangeAction changeAction_;
};
