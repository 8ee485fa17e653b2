/*
 * Gives an actor an animator and a state machine and is the door through which states change.
 * buildRole sets up the animator widget and an event relay on the model, and the state machine on
 * the entity's own object, so a model swap renews the first two and keeps the machine. The
 * TransFSM overloads end in the one that takes a string and arguments, which refuses a change
 * without a machine or after disposal. The event methods pass animation events on to the machine.
 */
#include "entities/DynamicEntity.h"

#include "core/lua/VelaLuaCallMgr.h"
#include "entities/states/FSMWidget.h"
#include "entities/states/RoleActionFrameEvent.h"
#include "entities/states/StateFlagsString.h"
#include "platform/engine/Log.h"
#include "platform/engine/scene/GameObject.h"
#include "presentation/animation/AnimatorWidget.h"

// The unchecked cast relies on _animator holding nothing but the AnimatorWidget that
// setAnimationWidget stores; FSM() relies on setFSM in the same way.
AnimatorWidget* DynamicEntity::TheAnimator() const { return static_cast<AnimatorWidget*>(_animator.get()); }

FSMWidget* DynamicEntity::FSM() const { return static_cast<FSMWidget*>(_fsm.get()); }

void DynamicEntity::buildRole() {
    Actor::buildRole();  // renderers, HVS colours, billboard
    // The animator comes before the state machine, so it is already there when createFSMState adds
    // the states.
    setAnimationWidget();
    setFSM();
}

void DynamicEntity::setAnimationWidget() {
    engine::GameObject* model = Body();
    if (!model) return;
    AnimatorWidget* widget = model->GetComponent<AnimatorWidget>();
    if (!widget) widget = model->AddComponent<AnimatorWidget>();
    _animator = engine::Ref<engine::Component>(widget);
}

void DynamicEntity::reSetAnimationWidget() { setAnimationWidget(); }

void DynamicEntity::setFSM() {
    FSMWidget* fsm = GetComponent<FSMWidget>();
    if (!fsm) fsm = gameObject()->AddComponent<FSMWidget>();
    _fsm = engine::Ref<engine::Component>(fsm);
    if (engine::GameObject* model = Body()) {
        RoleActionFrameEvent* relay = model->GetComponent<RoleActionFrameEvent>();
        if (!relay) relay = model->AddComponent<RoleActionFrameEvent>();
        // Set on a reused relay too, since it may still point at another entity.
        relay->SetFSM(this);
        _afe = engine::Ref<engine::Component>(relay);
    }
    // The owner id is set first, so the states are added to a machine that already knows its role.
    fsm->SetOwnerID(id_);
    createFSMState();
}

void DynamicEntity::reSetFSM() {
    engine::GameObject* model = Body();
    if (!model) return;
    RoleActionFrameEvent* relay = model->GetComponent<RoleActionFrameEvent>();
    if (!relay) relay = model->AddComponent<RoleActionFrameEvent>();
    relay->SetFSM(this);
    _afe = engine::Ref<engine::Component>(relay);
    FSMWidget* fsm = FSM();
    std::shared_ptr<RoleData> record = Data();
    // Sit is the one state entered again here, with the record's SitStyle, so that the new model
    // also sits. The machine keeps its current state as a string, hence the conversion of the
    // flag.
    if (fsm && record && fsm->CurrentStateFlag == StateFlagsString::FlagsToString(StateFlags::Sit))
        TransFSM(StateFlags::Sit, FSMArgs::create({record->SitStyle}));
}

void DynamicEntity::onReloadRole(const std::string& name, bool success, engine::GameObject* object) {
    if (object && !isDispose_) {
        // The animator widget and the relay go onto the new model before it is placed.
        engine::GameObject* old = Body();
        // Both reset calls find the model through Body(), so the member points at the new object
        // while they run.
        rolePerfab_ = engine::Ref<engine::GameObject>(object);
        reSetAnimationWidget();
        reSetFSM();
        // The old model is put back because the base handling below expects to make the swap
        // itself.
        rolePerfab_ = engine::Ref<engine::GameObject>(old);
    }
    Actor::onReloadRole(name, success, object);
}

void DynamicEntity::doInitilize() { setDefaultState(); }

MoveFlags DynamicEntity::currentMoveFlag() const {
    FSMWidget* fsm = FSM();
    // No machine or no current state counts as Normal, which makes TransRunFSM choose Run and
    // TransIdleFSM choose Idle.
    BaseState* state = fsm ? fsm->CurrentState() : nullptr;
    return state ? state->MoveFlag() : MoveFlags::Normal;
}

FSMChangeStatu DynamicEntity::TransFSM(StateFlags flag) { return TransFSM(StateFlagsString::FlagsToString(flag), nullptr); }

FSMChangeStatu DynamicEntity::TransFSM(const std::string& flag) { return TransFSM(flag, nullptr); }

FSMChangeStatu DynamicEntity::TransFSM(StateFlags flag, std::shared_ptr<FSMArgs> args) {
    return TransFSM(StateFlagsString::FlagsToString(flag), std::move(args));
}

FSMChangeStatu DynamicEntity::TransFSM(const std::string& flag, std::shared_ptr<FSMArgs> args) {
    FSMWidget* fsm = FSM();
    // Both tests are needed: Dispose does not reset _fsm, so a disposed entity may still have a
    // machine.
    if (!fsm || isDispose_) return FSMChangeStatu::Invalid;
    return fsm->ChangeState(flag, std::move(args));
}

FSMChangeStatu DynamicEntity::TransRunFSM(std::shared_ptr<FSMArgs> args) {
    if (!FSM() || isDispose_) return FSMChangeStatu::Invalid;
    // The current state decides the posture: from a state whose move flag is Crawl the role goes
    // on crawling, from others it runs. TransIdleFSM chooses between CrawlIdle and Idle by the
    // same test.
    return TransFSM(currentMoveFlag() == MoveFlags::Crawl ? StateFlags::Crawl : StateFlags::Run, std::move(args));
}

FSMChangeStatu DynamicEntity::TransIdleFSM() {
    if (!FSM() || isDispose_) return FSMChangeStatu::Invalid;
    return TransFSM(currentMoveFlag() == MoveFlags::Crawl ? StateFlags::CrawlIdle : StateFlags::Idle);
}

void DynamicEntity::InIdle() { VelaLuaCallMgr::callLong(LuaCallCmd::onIdle, id_); }

void DynamicEntity::onDeathComplete() { VelaLuaCallMgr::callLong(LuaCallCmd::ReqOnDeathComplete, id_); }

void DynamicEntity::onResetEvent(const engine::AnimationEvent& event) {
    if (FSMWidget* fsm = FSM()) fsm->resetEvent(event);
}
void DynamicEntity::onEnterAttackEvent(const engine::AnimationEvent& event) {
    if (FSMWidget* fsm = FSM()) fsm->enterAttackEvent(event);
}
void DynamicEntity::onEnterAttackBackEvent(const engine::AnimationEvent& event) {
    if (FSMWidget* fsm = FSM()) fsm->onEnterAttackBackEvent(event);
}
void DynamicEntity::enterUpEvent(const engine::AnimationEvent& event) {
    if (FSMWidget* fsm = FSM()) fsm->enterUpEvent(event);
}

void DynamicEntity::SetAnimClip(std::vector<std::string> clipNames, std::vector<std::string> urls) {
    if (AnimatorWidget* widget = TheAnimator()) widget->SetAnimClip(std::move(clipNames), std::move(urls));
}

void DynamicEntity::ChangeModel(int32_t modelId, ChangeModelCallback completion) {
    // A refusal is reported through the completion before this call returns, so callers must be
    // ready for it to run synchronously.
    if (isDispose_ || !bInitilized_) {
        engine::Debug::LogWarning("ChangeModel: role " + std::to_string(id_) + " is not ready for model " +
                                  std::to_string(modelId));
        if (completion) completion(false);
        return;
    }
    // With loadModel_ 7 and isReLoad_ off, a request for 7 loads nothing and reports at once
    // whether a model is present. With isReLoad_ on, even the same id goes to reloadRole.
    if (modelId == loadModel_ && !isReLoad_) {
        if (completion) completion(Prefab() != nullptr);
        return;
    }
    reloadRole(modelId, std::move(completion));
}

void DynamicEntity::Dispose() {
    if (isDispose_) return;
    if (AnimatorWidget* widget = TheAnimator()) widget->Dispose();
    // The relay sits on the model and points back at this entity, so it is destroyed and not
    // merely released. This comes before Actor::Dispose, which takes down the billboard and then
    // the entity.
    if (engine::Component* relay = _afe.get()) engine::Object::Destroy(relay);
    _animator.Reset();
    _afe.Reset();
    Actor::Dispose();
}
