#pragma once
// Shared settings of a UI sub-tree: its alpha, whether it is interactable and whether it
// blocks pointer hits. Main thread.
#include "platform/engine/scene/Component.h"

namespace engine {

class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

}  // namespace engine
