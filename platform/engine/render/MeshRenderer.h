#pragma once
// Draws the mesh of the object's mesh filter with its materials (nothing is drawn headless).
#include "platform/engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {};

}  // namespace engine
