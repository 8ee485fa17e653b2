#pragma once
// The vertex stream of a UI graphic while its mesh is built: vertices and triangles (three
// vertex indices each). A graphic fills it, then its mesh effects rewrite it, usually by taking
// it as a triangle list (one vertex per triangle corner), changing that list and putting it
// back. Main thread.
#include <cstdint>
#include <vector>

#include "platform/engine/ui/UIVertex.h"

namespace engine {

class VertexHelper {
public:
    int32_t currentVertCount() const { return static_cast<int32_t>(vertices_.size()); }
    int32_t currentIndexCount() const { return static_cast<int32_t>(indices_.size()); }
    const std::vector<UIVertex>& vertices() const { return vertices_; }
    const std::vector<int32_t>& indices() const { return indices_; }

    void AddVert(const UIVertex& vertex) { vertices_.push_back(vertex); }
    void AddVert(Vector3 position, Color32 color, Vector4 uv0);
    // A triangle of vertices already added; refused with an error when an index is outside them.
    bool AddTriangle(int32_t a, int32_t b, int32_t c);

    // Replaces stream with the triangle list: the vertex of every index, in index order.
    void GetUIVertexStream(std::vector<UIVertex>& stream) const;
    // Appends the list's vertices with one index each, so GetUIVertexStream gives the same list
    // back. A trailing partial triangle (a size not a multiple of 3) is kept as given.
    void AddUIVertexTriangleStream(const std::vector<UIVertex>& stream);
    void Clear();

private:
    std::vector<UIVertex> vertices_;
    std::vector<int32_t> indices_;
};

}  // namespace engine
