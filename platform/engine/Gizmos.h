#pragma once
// The editor's scene-view drawing (gizmos), headless: what the components draw is recorded
// with its colour (the current `color` when drawn) and kept until Clear. Only the editor
// platform draws gizmos, so components ask Application::isEditor() before they draw. Main
// thread.
#include <vector>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector.h"

namespace engine {

struct GizmoRecord {
    enum class Kind { Line, Sphere };
    Kind kind = Kind::Line;
    Vector3 from;     // a line's start, a sphere's centre
    Vector3 to;       // a line's end
    float radius = 0; // a sphere's
    Color color;
};

class Gizmos {
public:
    static Color color();
    static void SetColor(Color c);
    static void DrawLine(Vector3 from, Vector3 to);
    static void DrawSphere(Vector3 center, float radius);
    static const std::vector<GizmoRecord>& Records();
    // Forgets the records and sets the colour back to white.
    static void Clear();
};

}  // namespace engine
