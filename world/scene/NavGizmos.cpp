/*
 * Draws the bounds' two corner markers and the cell grid, and loads the values they depend on from
 * the description fields. Each field that is absent keeps its current value.
 */
#include "world/scene/NavGizmos.h"

#include "platform/engine/Application.h"
#include "platform/engine/Gizmos.h"

using engine::Gizmos;
using engine::Vector3;

void NavGizmos::OnDrawGizmos() const {
    if (!engine::Application::isEditor() || !showGrid) return;
    const float xMin = rect.xMin(), xMax = rect.xMax(), yMin = rect.yMin(), yMax = rect.yMax();
    Gizmos::SetColor(engine::Color::red());
    Gizmos::DrawSphere({xMin, 0, yMin}, 1);
    Gizmos::SetColor(engine::Color::green());
    Gizmos::DrawSphere({xMax, 0, yMax}, 1);
    // A step below 1 would draw without end: the grid needs whole cells of at least one unit.
    if (rect.width == 0 || rect.height == 0 || step < 1) return;
    Gizmos::SetColor(engine::Color::red());
    // Lines start at the minimum edge: from 0 to 10 with step 4 they fall at 0, 4 and 8, and the
    // edge at 10 gets none.
    for (float x = xMin; x <= xMax; x += static_cast<float>(step)) Gizmos::DrawLine({x, 0, yMin}, {x, 0, yMax});
    for (float z = yMin; z <= yMax; z += static_cast<float>(step)) Gizmos::DrawLine({xMin, 0, z}, {xMax, 0, z});
}

void NavGizmos::OnDeserialize(const engine::json::Value& fields) {
    const engine::json::Value& r = engine::json::Member(fields, "rect");
    // The rectangle is taken whole or not at all: anything but an array of exactly four numbers
    // leaves the current one.
    if (r.is_array() && r.size() == 4 && r[0].is_number() && r[1].is_number() && r[2].is_number() && r[3].is_number())
        rect = {r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>()};
    step = static_cast<int32_t>(engine::json::ReadInt(fields, "step", step));
    showGrid = engine::json::ReadBool(fields, "showGrid", showGrid);
}
