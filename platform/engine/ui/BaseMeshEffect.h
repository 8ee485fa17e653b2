#pragma once
// Base of the mesh effects: components that rewrite the mesh of the UI graphic on their object
// each time it is rebuilt. The graphic calls ModifyMesh of each enabled effect of its object,
// in component order, after it filled the helper with its own vertices. Enabling or disabling
// an effect marks the graphic's mesh dirty. Main thread.
#include "platform/engine/scene/Component.h"
#include "platform/engine/ui/VertexHelper.h"

namespace engine {

class Graphic;

class BaseMeshEffect : public Component {
public:
    // The graphic on the same object; null when there is none.
    Graphic* graphic() const;
    // Rewrites the graphic's vertex stream in place.
    virtual void ModifyMesh(VertexHelper& helper) = 0;

protected:
    BaseMeshEffect() = default;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
