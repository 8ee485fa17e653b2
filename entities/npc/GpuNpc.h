#pragma once
// The crowd NPC animated by a GPU (vertex-texture) animation player when its model carries
// one: the player is looked up while the role is built, before its states are made, so such a
// model idles in CpuIdleState; a model without one falls back to the animator (logging the
// configuration error) and the ordinary IdleState. Loaded into the level pool. Main thread.
#include "entities/npc/Npc.h"
#include "platform/engine/scene/Object.h"

namespace VelaCommon::UI::Interface {
class IGpuAnimPlayer;
}

class GpuNpc : public Npc {
public:
    // The GPU animator component (a GpuAnimatorWidget); null without a GPU player.
    engine::Component* TheCpuAnimator() const override { return _cpuAnimator.get(); }
    VelaCommon::UI::Interface::IGpuAnimPlayer* GpuAnimPlayer() const { return _iGpuAnimPlayer; }
    bool HasGpuPlayer() const { return _iGpuAnimPlayer != nullptr; }

    // Level pool, Model use, interval 2, one copy.
    void loadRole(int32_t modelId, const VelaBundle::PoolObjHandler& handler) override;
    // With a GPU player the GPU animator; else the animator component and the error
    // "NpcConfig isGpu 字段填写错误 <model object> 不是GPU NPC 模型ID=<model id>".
    void setAnimationWidget() override;
    // The player looked up again on the current model, then as setAnimationWidget (no log).
    void reSetAnimationWidget() override;
    // The Npc masks, then the GPU animator paused while masked.
    void SetBodyMask(bool masked) override;
    void SetBodyMaskAll(bool masked) override;
    // False pauses the GPU animator; true resumes it and plays "walk" while in Run, else "idle".
    // Nothing without a GPU animator.
    void setCpuAnimatorEnabled(bool enabled);
    void Dispose() override;

protected:
    // The GPU player of the model, then the role's build.
    void buildRole() override;
    void createFSMState() override;
    // Idle only, no fade.
    void doInitilize() override { setDefaultState(); }
    // The GPU animator on the model (added when missing), started with the player and given
    // random bodies and colours; nothing without a player.
    void setGpuAnimatorWidget();
    void lookUpPlayer();

    engine::Ref<engine::Component> _cpuAnimator;
    VelaCommon::UI::Interface::IGpuAnimPlayer* _iGpuAnimPlayer = nullptr;
};
