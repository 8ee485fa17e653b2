/*
 * Reads the helper's mesh as one vertex stream, builds the outlined stream beside it and clears
 * the helper before writing back, so the original vertices are not left in twice.
 */
#include "platform/engine/ui/Outline.h"

namespace engine {

void Outline::ModifyMesh(VertexHelper& helper) {
    if (!isActiveAndEnabled()) return;
    std::vector<UIVertex> stream;
    helper.GetUIVertexStream(stream);
    std::vector<UIVertex> out;
    out.reserve(stream.size() * 5);
    const Vector2 d = effectDistance();
    AppendCopy(stream, d.x, d.y, out);
    AppendCopy(stream, d.x, -d.y, out);
    AppendCopy(stream, -d.x, d.y, out);
    AppendCopy(stream, -d.x, -d.y, out);
    out.insert(out.end(), stream.begin(), stream.end());
    helper.Clear();
    helper.AddUIVertexTriangleStream(out);
}

}  // namespace engine
