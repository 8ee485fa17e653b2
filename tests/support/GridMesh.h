#pragma once
// Test meshes: a square grid with heights from a function.
#include <memory>
#include <vector>

#include "platform/engine/render/Mesh.h"

namespace noxtest {

// A square grid of cells x cells over [-half, half] in x and z, heights from height(x, z),
// faces up.
template <class HeightFn>
std::shared_ptr<engine::Mesh> GridMesh(float half, int cells, HeightFn height) {
    auto mesh = std::make_shared<engine::Mesh>();
    std::vector<engine::Vector3> v;
    std::vector<int32_t> t;
    const float step = 2 * half / static_cast<float>(cells);
    for (int j = 0; j <= cells; ++j)
        for (int i = 0; i <= cells; ++i) {
            float x = -half + step * static_cast<float>(i), z = -half + step * static_cast<float>(j);
            v.push_back({x, height(x, z), z});
        }
    auto at = [cells](int i, int j) { return static_cast<int32_t>(j * (cells + 1) + i); };
    for (int j = 0; j < cells; ++j)
        for (int i = 0; i < cells; ++i) {
            int32_t a = at(i, j), b = at(i + 1, j), c = at(i + 1, j + 1), d = at(i, j + 1);
            t.insert(t.end(), {a, c, b, d, c, a});
        }
    mesh->SetVertices(std::move(v));
    mesh->SetTriangles(std::move(t));
    return mesh;
}

}  // namespace noxtest
