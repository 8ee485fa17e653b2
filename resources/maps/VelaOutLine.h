#pragma once
// A mesh effect on a UI graphic (text or image) that has the outline shader draw an outline:
// every triangle of the graphic is enlarged by OutlineWidth, and spare vertex channels carry
// what the shader needs. Per vertex of the graphic's triangle list:
//
//   position  x and y moved outward by OutlineWidth; z unchanged
//   uv0       (u, v) shifted to match the moved position; z and w 0
//   uv1       (u min, v min, 0, 0) of the unmoved triangle's texture rectangle
//   uv2       (u max, v max, 0, 0) of that rectangle
//   uv3       (OutlineColor red, green, 0, 0)
//   normal    (0, 0, OutlineWidth)
//   tangent   (0, 0, OutlineColor blue, alpha)
//   colour    unchanged
//
// Set-up when the component is created (on an object with a graphic, while playing): the
// graphic's material becomes the shared outline material unless it already uses the outline
// shader, and the graphic's canvas is made to pass on the channels above.
//
// Main thread only: one scratch vertex list serves every instance, so meshes must never be
// processed on two threads at once.
#include <cstdint>
#include <vector>

#include "platform/engine/math/Color.h"
#include "platform/engine/ui/BaseMeshEffect.h"
#include "platform/engine/ui/UIVertex.h"

class VelaOutLine : public engine::BaseMeshEffect {
public:
    static constexpr const char* kOutlineShader = "Rhom Shaders/UI/OutlineEx";
    // Edges this short or shorter have no direction and add no texture shift.
    static constexpr float kMinEdgeLength = 1e-5f;

    engine::Color OutlineColor{0, 0, 0, 100.0f / 255.0f};
    int32_t OutlineWidth = 1;  // UI units

    // Marks the graphic's vertices changed, so its mesh is rebuilt with the current values.
    void Refresh();
    // Takes the helper's triangle list, outlines every whole triangle (vertices past the last
    // whole one are left as they are) and puts the list back.
    void ModifyMesh(engine::VertexHelper& helper) override;

protected:
    void Awake() override;
    // "OutlineColor": [r, g, b, a] (a optional), "OutlineWidth": integer.
    void OnDeserialize(const engine::json::Value& fields) override;

private:
    void ProcessTriangle(engine::UIVertex& a, engine::UIVertex& b, engine::UIVertex& c) const;

    static std::vector<engine::UIVertex> vetexList_;
};
