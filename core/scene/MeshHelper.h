#pragma once
// Sector and rectangle meshes on the local x-z plane (y = 0, forward +z). Main thread.
#include <memory>
#include <string>

#include "platform/engine/math/Matrix4x4.h"
#include "platform/engine/render/Mesh.h"

namespace engine {
class GameObject;
}

class MeshHelper {
public:
    // A new object "sector" with a mesh filter holding DrawSectorMesh(angle, radius) and a mesh
    // renderer with a new material of the shader (of "Diffuse" when the name is empty).
    static engine::GameObject* DrawSector(int32_t angle, float radius, const std::string& shader = "");
    // The same with DrawRectMesh(width, height); the object is also named "sector".
    static engine::GameObject* DrawRect(float width, float height, const std::string& shader = "");
    // The rotation about y by the angle (degrees) in its 3x3 part; every other element 0,
    // m33 included. For turning directions only.
    static engine::Matrix4x4 GetYAxisMatrix(float angle);
    // A fan of angle whole degrees around +z: angle + 2 vertices, angle triangles. A negative
    // angle is refused with an error and gives an empty mesh.
    static std::shared_ptr<engine::Mesh> DrawSectorMesh(int32_t angle, float radius);
    // A width x height rectangle from the origin forward along +z.
    static std::shared_ptr<engine::Mesh> DrawRectMesh(float width, float height);
};
