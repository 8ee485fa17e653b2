/*
 * Animates an NPC through a GPU player when its model has one and through the ordinary animator
 * otherwise. The pointer found by lookUpPlayer decides both the idle state and the animation
 * widget. Body masks then pause or resume that widget, and Dispose lets go of it before the base
 * teardown.
 */
#include "entities/npc/GpuNpc.h"

#include "entities/states/CpuIdleState.h"
#include "entities/states/FSMWidget.h"
#include "entities/states/IdleState.h"
#include "entities/states/StateFlagsString.h"
#include "platform/engine/Log.h"
#include "platform/engine/scene/GameObject.h"
#include "presentation/animation/GpuAnimatorWidget.h"
#include "resources/maps/UIPluginFactory.h"
#include "resources/pools/ModelLoader.h"

void GpuNpc::loadRole(int32_t modelId, const VelaBundle::PoolObjHandler& handler) {
    VelaBundle::ModelLoader::Load(modelId, handler, false, VelaBundle::PoolType::Level, VelaBundle::PoolUseType::Model, 2, 1);
}

void GpuNpc::lookUpPlayer() { _iGpuAnimPlayer = VelaUI::UIPluginFactory::GetGpuAnimPlayer(Prefab()); }

void GpuNpc::buildRole() {
    // The lookup has to come first: with the pointer still null, a GPU model would be given the
    // ordinary IdleState.
    lookUpPlayer();
    Npc::buildRole();
}

void GpuNpc::createFSMState() {
    FSMWidget* fsm = FSM();
    if (!fsm) return;
    if (HasGpuPlayer())
        fsm->AddState(std::make_shared<CpuIdleState>());
    else
        fsm->AddState(std::make_shared<IdleState>());
}

void GpuNpc::setAnimationWidget() {
    if (HasGpuPlayer()) {
        setGpuAnimatorWidget();
        return;
    }
    Npc::setAnimationWidget();
    engine::GameObject* model = Prefab();
    engine::Debug::LogError(std::string("NpcConfig isGpu 字段填写错误 ") + (model ? model->name() : std::string("null")) +
                            "不是GPU NPC 模型ID=" + std::to_string(LoadModelId()));
}

void GpuNpc::reSetAnimationWidget() {
    // The stored player may belong to an earlier model, so it is fetched again before choosing.
    // The states already added are left as they are.
    lookUpPlayer();
    if (HasGpuPlayer())
        setGpuAnimatorWidget();
    else
        Npc::reSetAnimationWidget();
}

void GpuNpc::setGpuAnimatorWidget() {
    if (!HasGpuPlayer()) return;
    engine::GameObject* model = Prefab();
    if (!model) return;
    GpuAnimatorWidget* widget = model->GetComponent<GpuAnimatorWidget>();
    // A disposed widget counts as missing, so a model that still carries one gets a fresh widget.
    if (!widget || widget->isDispose()) widget = model->AddComponent<GpuAnimatorWidget>();
    _cpuAnimator = engine::Ref<engine::Component>(widget);
    widget->Init(_iGpuAnimPlayer);
    widget->RandomBodys();
}

void GpuNpc::setCpuAnimatorEnabled(bool enabled) {
    // The unchecked cast relies on setGpuAnimatorWidget, which stores a GpuAnimatorWidget here;
    // keeping another component type in _cpuAnimator would break it.
    auto* gpu = static_cast<GpuAnimatorWidget*>(_cpuAnimator.get());
    if (!gpu) return;
    if (!enabled) {
        gpu->Pause();
        return;
    }
    gpu->Resume();
    FSMWidget* fsm = FSM();
    // The state may have changed during the pause, so the clip is picked again from the current
    // one; without a state machine it is "idle".
    gpu->PlayAnimation(fsm && fsm->CurrentStateFlag == StateFlagsString::Run() ? "walk" : "idle", 0);
}

void GpuNpc::SetBodyMask(bool masked) {
    Npc::SetBodyMask(masked);
    setCpuAnimatorEnabled(!masked);
}

void GpuNpc::SetBodyMaskAll(bool masked) {
    Npc::SetBodyMaskAll(masked);
    setCpuAnimatorEnabled(!masked);
}

void GpuNpc::Dispose() {
    if (isDispose_) return;
    _iGpuAnimPlayer = nullptr;
    // The widget is disposed while the reference still reaches it, and only then is the reference
    // reset.
    if (auto* gpu = static_cast<GpuAnimatorWidget*>(_cpuAnimator.get())) gpu->Dispose();
    _cpuAnimator.Reset();
    Npc::Dispose();
}
