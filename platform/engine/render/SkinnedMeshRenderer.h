#pragma once
// Draws a mesh deformed by the object's bones with its materials (nothing is drawn or skinned
// headless).
#include "platform/engine/render/Renderer.h"

namespace engine {

class SkinnedMeshRenderer : public Renderer {};

}  // namespace engine
