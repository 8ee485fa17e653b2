#pragma once
// Navigation meshes built in code for the path-finding tests and benchmarks: a builder that
// winds triangles so the inside is on the RIGHT_SIDE of every side, links neighbours by shared
// corner indices and fills the lookup grid; and a grid-of-cells mesh with blocked cells.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "entities/navigation/NavmeshSeeker.h"

namespace navtest {

struct NavTestMesh {
    std::vector<engine::Vector3> vertices;
    std::vector<std::array<int32_t, 3>> corners;  // per triangle, after winding
    std::vector<NavmeshTriangle> triangles;
    NavmeshGrid grid;
    engine::Rect rect;
    int32_t step = 1;

    void Install(NavmeshSeeker& seeker) const { seeker.SetData(triangles, grid, rect, step); }
};

class MeshBuilder {
public:
    int32_t AddVertex(engine::Vector3 v) {
        mesh_.vertices.push_back(v);
        return static_cast<int32_t>(mesh_.vertices.size()) - 1;
    }
    // Adds a triangle; swaps two corners when needed so that the inside is on the right.
    void AddTriangle(int32_t a, int32_t b, int32_t c) {
        const auto& v = mesh_.vertices;
        const float cross = (v[b].x - v[a].x) * (v[c].z - v[a].z) - (v[b].z - v[a].z) * (v[c].x - v[a].x);
        if (cross > 0) std::swap(b, c);
        mesh_.corners.push_back({a, b, c});
    }
    // Builds triangles (id = position), neighbours across shared sides and the grid.
    NavTestMesh Build(int32_t step) {
        NavTestMesh& m = mesh_;
        m.step = step;
        float xMin = INFINITY, zMin = INFINITY, xMax = -INFINITY, zMax = -INFINITY;
        for (const auto& v : m.vertices) {
            xMin = std::min(xMin, v.x), xMax = std::max(xMax, v.x);
            zMin = std::min(zMin, v.z), zMax = std::max(zMax, v.z);
        }
        m.rect = engine::Rect::MinMaxRect(xMin, zMin, xMax, zMax);
        std::map<std::pair<int32_t, int32_t>, std::vector<std::pair<int32_t, int32_t>>> sides;
        for (size_t t = 0; t < m.corners.size(); ++t) {
            const auto& c = m.corners[t];
            m.triangles.emplace_back(static_cast<int32_t>(t), m.vertices[c[0]], m.vertices[c[1]], m.vertices[c[2]]);
            for (int i = 0; i < 3; ++i) {
                const int32_t a = c[i], b = c[(i + 1) % 3];
                sides[{std::min(a, b), std::max(a, b)}].push_back({static_cast<int32_t>(t), i});
            }
        }
        for (const auto& [key, list] : sides) {
            if (list.size() != 2) continue;
            m.triangles[list[0].first].SetNeighbor(list[0].second, list[1].first);
            m.triangles[list[1].first].SetNeighbor(list[1].second, list[0].first);
        }
        const int32_t gridX = static_cast<int32_t>(m.rect.width / step + 1);
        for (size_t t = 0; t < m.triangles.size(); ++t) {
            const engine::Rect& box = m.triangles[t].boxCollider;
            const int x0 = static_cast<int>(std::floor((box.xMin() - m.rect.x) / step));
            const int x1 = static_cast<int>(std::floor((box.xMax() - m.rect.x) / step));
            const int z0 = static_cast<int>(std::floor((box.yMin() - m.rect.y) / step));
            const int z1 = static_cast<int>(std::floor((box.yMax() - m.rect.y) / step));
            for (int z = z0; z <= z1; ++z)
                for (int x = x0; x <= x1; ++x) m.grid[x + z * gridX].push_back(static_cast<int32_t>(t));
        }
        return std::move(mesh_);
    }

private:
    NavTestMesh mesh_;
};

// A cols x rows field of square cells (size `cell`, corner at the origin), each walkable cell
// split into two triangles; blocked(col, row) cells are left out. height(x, z) gives the
// corners' heights.
inline NavTestMesh CellMesh(int cols, int rows, float cell, const std::function<bool(int, int)>& blocked,
                            int32_t step = 1,
                            const std::function<float(float, float)>& height = [](float, float) { return 0.0f; }) {
    MeshBuilder b;
    std::vector<int32_t> index((cols + 1) * (rows + 1), -1);
    auto vertex = [&](int c, int r) {
        int32_t& i = index[r * (cols + 1) + c];
        if (i < 0) i = b.AddVertex({c * cell, height(c * cell, r * cell), r * cell});
        return i;
    };
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            if (blocked && blocked(c, r)) continue;
            const int32_t v00 = vertex(c, r), v10 = vertex(c + 1, r), v11 = vertex(c + 1, r + 1), v01 = vertex(c, r + 1);
            b.AddTriangle(v00, v10, v11);
            b.AddTriangle(v00, v11, v01);
        }
    }
    return b.Build(step);
}

// A winding corridor one cell wide: rows 0, 2, 4, ... are open, and each odd row is open at
// one end, alternating, so the corridor snakes from (0, 0) to the last even row.
inline NavTestMesh SnakeCorridor(int cols, int rows, float cell, int32_t step = 1) {
    return CellMesh(cols, rows, cell, [cols](int c, int r) {
        if (r % 2 == 0) return false;
        const bool openAtRight = (r / 2) % 2 == 0;
        return c != (openAtRight ? cols - 1 : 0);
    }, step);
}

}  // namespace navtest
