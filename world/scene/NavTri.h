#pragma once
// The authoring copy of a navigation-mesh triangle (see NavmeshTriangle): the id, the corners
// (3D and in the horizontal plane), the neighbours across the sides (-1: a wall) and the 2D
// bounding box, without the search's centre, side distances and marks. Side i runs from corner
// i to corner i + 1 (side 2 from corner 2 to corner 0). Not thread-safe.
#include <array>
#include <cstdint>
#include <string>

#include "entities/navigation/NavmeshLine2D.h"
#include "platform/engine/math/Bounds.h"

class NavmeshTriangle;

class NavTri {
public:
    int32_t ID = -1;
    std::array<engine::Vector3, 3> Points3D{};
    std::array<engine::Vector2, 3> Points{};
    std::array<int32_t, 3> NeighdorIDs{-1, -1, -1};
    engine::Rect boxCollider;  // all zero when the corners are degenerate

    NavTri() = default;
    // Logs "Triangle:This is not a triangle." when two corners coincide in the plane.
    NavTri(int32_t id, engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2);

    // Side i (any index other than 1 or 2 gives side 0).
    const NavmeshLine2D& GetSide(int32_t index) const;
    // Whether one of the neighbour slots names other's id.
    bool isNeighbor(const NavTri& other) const;
    // The first side of this triangle equal to a side of other; -1 if none.
    int32_t GetNeighborWall(const NavmeshTriangle& other) const;
    int32_t GetNeighbor(int32_t index) const;  // -1 (logged) outside 0..2
    void SetNeighbor(int32_t index, int32_t id);  // ignored (logged) outside 0..2
    engine::Vector3 GetPoint(int32_t index) const;  // zero (logged) outside 0..2
    // True when the three 3D corners are pairwise apart (squared distance at least 1e-10).
    bool isValild() const;
    // "id = <id> p1 = <corner 0> p1 = <corner 1> p1 = <corner 2>", corners as vector text.
    std::string ToString() const;

private:
    std::array<NavmeshLine2D, 3> sides_{};
};
