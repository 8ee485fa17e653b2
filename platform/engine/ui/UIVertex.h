#pragma once
// One vertex of a UI graphic's mesh: position, four texture-coordinate channels, normal,
// tangent and colour. uv0 is the texture coordinate; uv1..uv3, the normal and the tangent are
// spare channels that mesh effects may fill for their shaders (a canvas passes them on only
// when its additional shader channels ask for them). The defaults are the engine's plain UI
// vertex: white, facing the viewer.
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector.h"

namespace engine {

struct UIVertex {
    Vector3 position;
    Vector4 uv0;
    Vector4 uv1;
    Vector4 uv2;
    Vector4 uv3;
    Vector3 normal = Vector3::back();
    Vector4 tangent{1, 0, 0, -1};
    Color32 color{255, 255, 255, 255};
};

}  // namespace engine
