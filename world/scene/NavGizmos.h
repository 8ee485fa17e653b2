#pragma once
// Scene-authoring marker: the grid of a navigation mesh's cells over its bounds (rect, in the
// horizontal plane: x is world x, y is world z) with cells of `step` units. In the editor's
// scene view, when showGrid is on, it draws a red sphere of radius 1 at (xMin, 0, yMin), a green
// one at (xMax, 0, yMax) and, when the bounds have a width and a height, red grid lines every
// `step` units at height 0 (OnDrawGizmos; nothing on other platforms). Description fields:
// "rect" [x, y, w, h], "step", "showGrid". Main thread.
#include <cstdint>

#include <nlohmann/json.hpp>

#include "platform/engine/math/Bounds.h"
#include "platform/engine/scene/Component.h"

class NavGizmos : public engine::Component {
public:
    engine::Rect rect;
    int32_t step = 0;
    bool showGrid = false;

    void OnDrawGizmos() const;

protected:
    void OnDeserialize(const engine::json::Value& fields) override;
};
