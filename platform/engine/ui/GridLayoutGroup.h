#pragma once
// Lays the children out in cells of one size with spacing between them. Only the settings are
// modelled here; the cell size is what the tweens change. Main thread.
#include "platform/engine/math/Vector.h"
#include "platform/engine/scene/Component.h"

namespace engine {

class GridLayoutGroup : public Component {
public:
    Vector2 cellSize{100, 100};
    Vector2 spacing{0, 0};
};

}  // namespace engine
