#pragma once
// Draws the mesh of the object's mesh filter with its materials (nothing is drawn headless).
// Its bounds are those of the text mesh beside it when there is one, else of the mesh
// filter's mesh.
#include "platform/engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
protected:
    bool localBounds(Bounds& out) const override;
};

}  // namespace engine
