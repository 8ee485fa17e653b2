/*
 * Multiplies the size of a trap's effect by a factor and later divides it out again, using the
 * scaler, object and particle list that scaleObject leaves for resetScaler.
 */
#include "entities/TrapEntityEffectWidget.h"

#include <cmath>

#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"

void TrapEntityEffectWidget::scaleObject(float factor) {
    _scaler = factor;
    if (!_obj) _obj = engine::Ref<engine::GameObject>(gameObject());
    engine::GameObject* obj = _obj.get();
    if (!obj) return;
    // For a reach of 1 and a volume of 0.5 the trap passes 3: a local scale of 2 becomes 6.
    obj->transform()->SetLocalScale(obj->transform()->localScale() * factor);
    for (engine::ParticleSystem* p : obj->GetComponentsInChildren<engine::ParticleSystem>(true)) {
        p->SetStartSizeMultiplier(p->startSizeMultiplier() * factor);
        _scaleParticleList.emplace_back(p);
    }
}

void TrapEntityEffectWidget::resetScaler() {
    engine::GameObject* obj = _obj.get();
    if (!obj) return;
    // A scaler of 0 would divide by zero; there is nothing to undo then but the lists.
    if (_scaler != 0 && std::isfinite(_scaler)) {
        // Divides the present scale, as no earlier one is stored: 6 / 3 gives 2 again.
        obj->transform()->SetLocalScale(obj->transform()->localScale() / _scaler);
        for (const auto& ref : _scaleParticleList)
            if (engine::ParticleSystem* p = ref.get()) p->SetStartSizeMultiplier(p->startSizeMultiplier() / _scaler);
    }
    _scaleParticleList.clear();
    _scaleMeshRenderList.clear();
    _scaleSkinnedMeshRenderList.clear();
}

void TrapEntityEffectWidget::OnDestroy() {
    _obj.Reset();
    _scaleParticleList.clear();
    _scaleMeshRenderList.clear();
    _scaleSkinnedMeshRenderList.clear();
}
