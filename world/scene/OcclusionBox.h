#pragma once
// An occlusion box: an invisible box collider on the layer "OcclusionMask" that names the
// renderers it hides while the player camera's ray to the player passes through it. Empty
// slots are allowed. Main thread.
#include <vector>

#include "platform/engine/render/Renderer.h"
#include "platform/engine/scene/Component.h"

class OcclusionBox : public engine::Component {
public:
    std::vector<engine::Ref<engine::Renderer>> Renderers;
};
