// Layout: states in a hash map by name (shared_ptr, since Copy shares them between machines),
// the current state held the same way, one reused pause record, and a reused list of requests
// asked from inside a Complete. Nested requests from Execute and handlers recurse on purpose
// (the states rely on the next state being current when the call returns); only requests from
// Complete wait, because serving them there would enter a new state while the old one is
// still half-way out and then make the original target current over it.
#include "entities/states/FSMWidget.h"

#include "platform/engine/Log.h"
#include "platform/engine/animation/Animator.h"
#include "presentation/animation/AnimatorWidget.h"
#include "entities/states/StateFlagsString.h"

void FSMWidget::AddState(std::shared_ptr<BaseState> state) {
    if (!state) return;
    // By handle: a state shared with another machine (Copy) may outlive this one, and a request
    // through a destroyed machine is answered Invalid.
    state->Awake(
        [self = engine::Ref<FSMWidget>(this)](const std::string& flag, std::shared_ptr<FSMArgs> data) {
            FSMWidget* fsm = self.get();
            return fsm ? fsm->ChangeState(flag, std::move(data)) : FSMChangeStatu::Invalid;
        },
        ownerID_);
    const std::string& name = state->ActionFlag();
    states_[name] = std::move(state);
}

BaseState* FSMWidget::GetState(const std::string& flag) const {
    auto at = states_.find(flag);
    return at == states_.end() ? nullptr : at->second.get();
}

FSMChangeStatu FSMWidget::ChangeState(const std::string& flag, std::shared_ptr<FSMArgs> data) {
    auto at = states_.find(flag);
    if (at == states_.end()) return FSMChangeStatu::Invalid;
    if (completing_ > 0) {
        deferred_.push_back(CacheState{flag, std::move(data)});
        return FSMChangeStatu::Pause;
    }
    if (bPause_) {
        pauseChangeState_.Flag = flag;
        pauseChangeState_.Data = std::move(data);
        hasPauseRequest_ = true;
        return FSMChangeStatu::Pause;
    }
    ++changeDepth_;
    FSMChangeStatu status;
    if (!currentState_) {
        std::shared_ptr<BaseState> keep = at->second;  // Execute may replace the stored state
        currentState_ = keep;
        CurrentStateFlag = keep->ActionFlag();
        keep->Execute(data);
        status = FSMChangeStatu::Success;
    } else {
        status = execute(flag, data);
    }
    --changeDepth_;
    if (changeDepth_ == 0 && !serving_ && !deferred_.empty()) serveDeferred();
    return status;
}

FSMChangeStatu FSMWidget::execute(const std::string& flag, const std::shared_ptr<FSMArgs>& data) {
    std::shared_ptr<BaseState> target = states_.at(flag);
    std::shared_ptr<BaseState> current = currentState_;
    if (!current->Allow(*target, data)) return FSMChangeStatu::Fail;
    if (target->ActionFlag() != current->ActionFlag()) {
        ++completing_;
        current->Complete();
        --completing_;
        currentState_ = target;
    }
    CurrentStateFlag = currentState_->ActionFlag();
    target->Execute(data);
    return FSMChangeStatu::Success;
}

void FSMWidget::serveDeferred() {
    serving_ = true;
    int32_t served = 0;
    size_t next = 0;
    // Requests kept while serving are appended and served in turn by this loop.
    while (next < deferred_.size()) {
        if (served == kMaxDeferred) {
            engine::Debug::LogWarning("FSMWidget: " + std::to_string(deferred_.size() - next) +
                                      " state changes asked from Complete dropped after " +
                                      std::to_string(kMaxDeferred) + " on role " + std::to_string(ownerID_));
            break;
        }
        CacheState request = std::move(deferred_[next++]);
        ++served;
        ChangeState(request.Flag, std::move(request.Data));
    }
    deferred_.clear();
    serving_ = false;
}

void FSMWidget::Pause() {
    bPause_ = true;
    if (currentState_) currentState_->Pause();
}

void FSMWidget::Resume() {
    bPause_ = false;
    if (currentState_) currentState_->Resume();
    if (!hasPauseRequest_) return;
    hasPauseRequest_ = false;
    const std::string flag = std::move(pauseChangeState_.Flag);
    std::shared_ptr<FSMArgs> data = std::move(pauseChangeState_.Data);
    pauseChangeState_.Flag.clear();
    pauseChangeState_.Data.reset();
    ChangeState(flag, std::move(data));
}

void FSMWidget::Copy(const FSMWidget& other) {
    if (&other == this) return;
    for (const auto& [name, state] : other.states_) AddState(state);
    currentState_ = other.currentState_;
    pauseChangeState_ = other.pauseChangeState_;
    hasPauseRequest_ = other.hasPauseRequest_;
    bPause_ = other.bPause_;
    CurrentStateFlag = other.CurrentStateFlag;
}

AnimatorWidget* FSMWidget::AnimationWidget() {
    if (engine::Component* kept = animatorWidget_.get()) return static_cast<AnimatorWidget*>(kept);
    AnimatorWidget* found = gameObject() ? gameObject()->GetComponentInChildren<AnimatorWidget>(true) : nullptr;
    animatorWidget_ = engine::Ref<engine::Component>(found);
    return found;
}

bool FSMWidget::inAttack() const {
    return CurrentStateFlag == StateFlagsString::Attack() || CurrentStateFlag == StateFlagsString::NormalAttack() ||
           CurrentStateFlag == StateFlagsString::SkillAttack();
}

void FSMWidget::resetEvent(const engine::AnimationEvent& event) {
    if (std::shared_ptr<BaseState> current = currentState_) current->EnterIdle(event);
}

void FSMWidget::enterAttackEvent(const engine::AnimationEvent& event) {
    if (std::shared_ptr<BaseState> current = currentState_; current && inAttack()) current->EnterAttack(event);
}

void FSMWidget::onEnterAttackBackEvent(const engine::AnimationEvent& event) {
    if (std::shared_ptr<BaseState> current = currentState_; current && inAttack()) current->EnterAttackBack(event);
}

void FSMWidget::enterUpEvent(const engine::AnimationEvent& event) {
    if (std::shared_ptr<BaseState> current = currentState_) current->EnterUp(event);
}

void FSMWidget::OnDestroy() {
    // Disposal may drop states from the map (a state's onDispose asking for nothing else is the
    // rule, but the walk does not rely on it).
    std::vector<std::shared_ptr<BaseState>> states;
    states.reserve(states_.size());
    for (const auto& [name, state] : states_) states.push_back(state);
    for (const std::shared_ptr<BaseState>& state : states) state->onDispose();
}
