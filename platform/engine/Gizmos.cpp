/*
 * Appends each drawn shape with the current colour to one static list, which grows until Clear
 * replaces the whole state.
 */
#include "platform/engine/Gizmos.h"

namespace engine {
namespace {
struct GizmoState {
    Color color = Color::white();
    std::vector<GizmoRecord> records;
};
GizmoState& State() {
    static GizmoState state;
    return state;
}
}  // namespace

Color Gizmos::color() { return State().color; }
void Gizmos::SetColor(Color c) { State().color = c; }
void Gizmos::DrawLine(Vector3 from, Vector3 to) {
    State().records.push_back({GizmoRecord::Kind::Line, from, to, 0, State().color});
}
// A sphere has no end point, so its centre fills both `from` and `to`.
void Gizmos::DrawSphere(Vector3 center, float radius) {
    State().records.push_back({GizmoRecord::Kind::Sphere, center, center, radius, State().color});
}
const std::vector<GizmoRecord>& Gizmos::Records() { return State().records; }
void Gizmos::Clear() { State() = GizmoState{}; }

}  // namespace engine
