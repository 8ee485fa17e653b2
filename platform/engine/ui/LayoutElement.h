#pragma once
// Size wishes of a UI object that layout groups honour: minimum and preferred width and
// height (-1 for none). Main thread.
#include "platform/engine/scene/Component.h"

namespace engine {

class LayoutElement : public Component {
public:
    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
};

}  // namespace engine
