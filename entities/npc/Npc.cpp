/*
 * Supplies the defaults that the NPC variants override or extend: a single idle state, a fade-in
 * at the start, the layers, and an animator that stops while the body is masked.
 */
#include "entities/npc/Npc.h"

#include "core/scene/LayerHelper.h"
#include "entities/states/FSMWidget.h"
#include "entities/states/IdleState.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/scene/GameObject.h"
#include "presentation/animation/AnimatorWidget.h"
#include "presentation/effects/RoleEffectType.h"

void Npc::createFSMState() {
    if (FSMWidget* fsm = FSM()) fsm->AddState(std::make_shared<IdleState>());
}

void Npc::doInitilize() {
    setDefaultState();
    AddRoleEffect(static_cast<int32_t>(RoleEffectType::FadeIn), {kFadeInSeconds});
}

void Npc::setLayer() {
    engine::GameObject* root = gameObject();
    if (!root) return;
    // The whole tree is set first and the particle objects are corrected afterwards; in the
    // reverse order this call would put them back on Role. The search includes inactive objects,
    // so effects switched on later are already on their layer.
    LayerHelper::SetLayerRecursively(root, LayerHelper::Role());
    // Particle objects draw on their own layer, so they stay out of the role's outline passes.
    for (engine::ParticleSystem* ps : root->GetComponentsInChildren<engine::ParticleSystem>(true))
        ps->gameObject()->SetLayer(LayerHelper::TransparentFXNpc());
}

void Npc::pauseAnimator(bool masked) {
    AnimatorWidget* animator = TheAnimator();
    // A role built without an animator is still masked by the base; there is just nothing to
    // pause.
    if (!animator) return;
    if (masked)
        animator->Pause();
    else
        animator->Resume();
}

void Npc::SetBodyMask(bool masked) {
    EntityRole::SetBodyMask(masked);
    pauseAnimator(masked);
}

void Npc::SetBodyMaskAll(bool masked) {
    EntityRole::SetBodyMaskAll(masked);
    pauseAnimator(masked);
}
