/*
 * Builds a mesh as vertices plus indices that stay within them, so the stream reader needs no
 * range check. An effect rewriting the mesh must call Clear between reading the list and putting
 * it back, since putting it back appends.
 */
#include "platform/engine/ui/VertexHelper.h"

#include <string>

#include "platform/engine/Log.h"

namespace engine {

void VertexHelper::AddVert(Vector3 position, Color32 color, Vector4 uv0) {
    UIVertex v;
    v.position = position;
    v.color = color;
    v.uv0 = uv0;
    vertices_.push_back(v);
}

bool VertexHelper::AddTriangle(int32_t a, int32_t b, int32_t c) {
    const int32_t n = currentVertCount();
    // All three are checked before storing, so a refused triangle changes nothing.
    for (int32_t i : {a, b, c})
        if (i < 0 || i >= n) {
            Debug::LogError("VertexHelper: triangle index " + std::to_string(i) + " is outside the " + std::to_string(n) +
                            " vertices");
            return false;
        }
    indices_.insert(indices_.end(), {a, b, c});
    return true;
}

void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& stream) const {
    stream.clear();
    stream.reserve(indices_.size());
    for (int32_t i : indices_) stream.push_back(vertices_[static_cast<size_t>(i)]);
}

void VertexHelper::AddUIVertexTriangleStream(const std::vector<UIVertex>& stream) {
    // Taken before the insert: with 4 vertices present, 3 new ones get indices 4, 5 and 6.
    const int32_t first = currentVertCount();
    vertices_.insert(vertices_.end(), stream.begin(), stream.end());
    for (size_t i = 0; i < stream.size(); ++i) indices_.push_back(first + static_cast<int32_t>(i));
}

void VertexHelper::Clear() {
    vertices_.clear();
    indices_.clear();
}

}  // namespace engine
