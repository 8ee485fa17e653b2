#pragma once
// The actor that animates and runs a state machine: it puts the animator widget on the model,
// the state machine on its own object and the clip-event relay on the model, lets each leaf
// register its states (createFSMState), and turns requests into state changes. Every change
// answers Invalid once the entity is disposed or while it has no state machine. Abstract (the
// leaf gives Data and its states). Main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "entities/Actor.h"
#include "entities/states/FSMArgs.h"
#include "entities/states/IActionFrameReceiver.h"
#include "entities/states/StateFlags.h"

class AnimatorWidget;
class FSMWidget;
class RoleActionFrameEvent;

class DynamicEntity : public Actor, public IActionFrameReceiver {
public:
    using ChangeModelCallback = std::function<void(bool success)>;

    virtual AnimatorWidget* TheAnimator() const;
    // GPU-animated leaves give theirs; none here.
    virtual engine::Component* TheCpuAnimator() const { return nullptr; }
    FSMWidget* FSM() const;

    // The animator widget on the model (added when missing).
    virtual void setAnimationWidget();
    // The animator widget moves to the current model.
    virtual void reSetAnimationWidget();
    // The state machine on the entity's object and the relay on the model (each added when
    // missing), the machine's owner id, then the leaf's states.
    virtual void setFSM();
    // Lua command 24 with the role id (the idle states call it).
    virtual void InIdle();
    // Clip events, handed to the state machine.
    void onResetEvent(const engine::AnimationEvent& event) override;
    void onEnterAttackEvent(const engine::AnimationEvent& event) override;
    void onEnterAttackBackEvent(const engine::AnimationEvent& event) override;
    void enterUpEvent(const engine::AnimationEvent& event) override;

    virtual FSMChangeStatu TransFSM(StateFlags flag);
    virtual FSMChangeStatu TransFSM(const std::string& flag);
    virtual FSMChangeStatu TransFSM(StateFlags flag, std::shared_ptr<FSMArgs> args);
    virtual FSMChangeStatu TransFSM(const std::string& flag, std::shared_ptr<FSMArgs> args);
    // Crawl while the current state moves by crawling, else Run.
    FSMChangeStatu TransRunFSM(std::shared_ptr<FSMArgs> args);
    // CrawlIdle while the current state moves by crawling, else Idle.
    FSMChangeStatu TransIdleFSM();
    // The relay follows the current model; a seated role takes its seat again.
    virtual void reSetFSM();
    // Lua command 6 with the role id (the death states call it).
    virtual void onDeathComplete();
    // Forwarded to the animator widget when there is one.
    virtual void SetAnimClip(std::vector<std::string> clipNames, std::vector<std::string> urls);
    // Shows another model (through the entity's reload, which places it and gives the old copy
    // back to its pool); completion gets whether the model came. An entity not yet initialised
    // or disposed answers false at once; the model shown answers true at once.
    void ChangeModel(int32_t modelId, ChangeModelCallback completion);

    void buildRole() override;
    void Dispose() override;
    void onReloadRole(const std::string& name, bool success, engine::GameObject* object) override;

protected:
    DynamicEntity() = default;
    // The leaf registers its states on the machine.
    virtual void createFSMState() = 0;
    // The state the machine starts in; none here.
    virtual void setDefaultState() {}
    void doInitilize() override;
    // The current state's move flag; Normal without a state.
    MoveFlags currentMoveFlag() const;

    engine::Ref<engine::Component> _animator;
    engine::Ref<engine::Component> _fsm;
    engine::Ref<engine::Component> _afe;
};
