#pragma once
// The state machine of a moving role: named states (one per name), the current one, a pause
// with one kept request, and the clip events of the role's model handed to the current state.
//
// ChangeState answers, in this order: Invalid when no state has the name (also while paused;
// nothing is kept); Pause when the machine is paused (the request is kept, a later one
// overwrites it, Resume replays it); Success for the very first request (no Allow asked);
// otherwise Fail when the current state's Allow refuses, else Success: Complete of the old
// state (unless the name is the current one's), the new state becomes current, its Execute
// runs. A request made from inside Execute, a handler or a timer runs at once, in full. A
// request made from inside a Complete is kept (answered Pause) and served right after the
// outermost change in progress has finished, in the order asked; at most kMaxDeferred such
// requests are served per change (more are dropped with a warning), so two states that ask
// each other from Complete cannot loop for ever.
//
// Lives on the entity's scene object. On destruction every state gets onDispose (not Complete).
// Main thread; no locks.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/events/BaseWidget.h"
#include "entities/states/BaseState.h"
#include "entities/states/FSMArgs.h"
#include "entities/states/IActionFrameReceiver.h"
#include "entities/states/StateFlags.h"

class AnimatorWidget;

class FSMWidget : public VelaEvent::BaseWidget, public IActionFrameReceiver {
public:
    static constexpr int32_t kMaxDeferred = 64;

    // The one request kept while paused.
    struct CacheState {
        std::string Flag;
        std::shared_ptr<FSMArgs> Data;
    };

    // Name of the current state; empty until the first state is entered.
    std::string CurrentStateFlag;

    int64_t OwnerID() const { return ownerID_; }
    // Set before any state is added.
    void SetOwnerID(int64_t id) { ownerID_ = id; }

    // Awakes the state with this machine's ChangeState and OwnerID, then stores it under its
    // name, replacing a state stored under that name. Null is ignored.
    void AddState(std::shared_ptr<BaseState> state);
    FSMChangeStatu ChangeState(const std::string& flag) { return ChangeState(flag, nullptr); }
    FSMChangeStatu ChangeState(const std::string& flag, std::shared_ptr<FSMArgs> data);

    void Pause();
    void Resume();
    bool Pausing() const { return bPause_; }

    BaseState* CurrentState() const { return currentState_.get(); }
    // The state stored under that name; null when none is.
    BaseState* GetState(const std::string& flag) const;
    size_t StateCount() const { return states_.size(); }
    // The request kept while paused; null when none is.
    const CacheState* PausedRequest() const { return hasPauseRequest_ ? &pauseChangeState_ : nullptr; }

    // Adopts other's states (re-awoken for this machine: shared, not duplicated), current state,
    // kept request, pause flag and CurrentStateFlag. Copying itself does nothing.
    void Copy(const FSMWidget& other);

    // The role's animation driver on or below this object, looked up on first use and kept
    // (looked up again while none was found); null when there is none.
    AnimatorWidget* AnimationWidget();

    // Clip-event entry points: ignored without a current state; the attack ones only reach a
    // current "Attack", "NormalAttack" or "SkillAttack". Not held back while paused.
    void resetEvent(const engine::AnimationEvent& event);
    void enterAttackEvent(const engine::AnimationEvent& event);
    void onEnterAttackBackEvent(const engine::AnimationEvent& event) override;
    void enterUpEvent(const engine::AnimationEvent& event) override;

    // IActionFrameReceiver: a model's receiver pointed straight at the machine.
    void onResetEvent(const engine::AnimationEvent& event) override { resetEvent(event); }
    void onEnterAttackEvent(const engine::AnimationEvent& event) override { enterAttackEvent(event); }

protected:
    // The switch itself (Allow, Complete, make current, Execute); the machine has a current state.
    virtual FSMChangeStatu execute(const std::string& flag, const std::shared_ptr<FSMArgs>& data);
    void OnDestroy() override;

private:
    bool inAttack() const;
    void serveDeferred();

    int64_t ownerID_ = 0;
    std::unordered_map<std::string, std::shared_ptr<BaseState>> states_;
    std::shared_ptr<BaseState> currentState_;
    CacheState pauseChangeState_;  // reused; valid while hasPauseRequest_
    bool hasPauseRequest_ = false;
    bool bPause_ = false;
    engine::Ref<engine::Component> animatorWidget_;  // kept once found
    int32_t completing_ = 0;   // Complete calls in progress
    int32_t changeDepth_ = 0;  // ChangeState calls in progress
    bool serving_ = false;     // serveDeferred is running
    std::vector<CacheState> deferred_;  // asked from inside a Complete
};
