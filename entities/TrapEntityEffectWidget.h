#pragma once
// Enlarges a trap's effect model to the trap's extra reach and shrinks it back: the object's
// local scale is multiplied once (what is under it follows), and the start size of every
// particle system under it, which does not follow the transform, is multiplied too. Renderers
// under the object are not scaled again: their parent already carries the factor.
// Lives on the trap's model. Main thread.
#include <vector>

#include "core/events/BaseWidget.h"
#include "platform/engine/scene/Object.h"

namespace engine {
class GameObject;
class MeshRenderer;
class ParticleSystem;
class SkinnedMeshRenderer;
}  // namespace engine

class TrapEntityEffectWidget : public VelaEvent::BaseWidget {
public:
    // The factor becomes the scaler; the object and its particle systems are scaled by it.
    virtual void scaleObject(float factor);
    // Divides back what scaleObject multiplied; the scaler keeps its value.
    void resetScaler();
    float Scaler() const { return _scaler; }
    size_t ScaledParticleCount() const { return _scaleParticleList.size(); }

protected:
    void OnDestroy() override;

    float _scaler = 1;
    engine::Ref<engine::GameObject> _obj;
    std::vector<engine::Ref<engine::ParticleSystem>> _scaleParticleList;
    std::vector<engine::Ref<engine::MeshRenderer>> _scaleMeshRenderList;
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> _scaleSkinnedMeshRenderList;
};
