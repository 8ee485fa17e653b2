#pragma once
// One triangle of a navigation mesh: its geometry, the ids of the triangles across its sides
// and the marks of the search in progress. Side i runs from corner i to corner i + 1 (side 2
// from corner 2 to corner 0); neighbour slot i is the triangle across side i. The corners are
// expected in the order that puts the inside on the RIGHT_SIDE of every side.
//
// Not thread-safe: the search marks belong to the one NavmeshSeeker search in progress.
#include <array>
#include <cstdint>

#include "entities/navigation/NavmeshLine2D.h"
#include "platform/engine/math/Bounds.h"

class NavmeshTriangle {
public:
    int32_t ID = -1;  // equal to the triangle's position in its mesh
    std::array<engine::Vector3, 3> Points3D{};
    std::array<engine::Vector2, 3> Points{};
    std::array<int32_t, 3> NeighdorIDs{-1, -1, -1};  // -1: no neighbour (a wall)
    engine::Vector2 Center;
    engine::Vector3 Center3D;
    engine::Rect boxCollider;  // all zero when the corners are degenerate
    // [0] midpoints of sides 0 and 1, [1] sides 1 and 2, [2] sides 2 and 0 (2D distances).
    std::array<double, 3> wallDistance{};

    // Search marks (see Reset).
    int32_t sessionID = -1;  // 1 once reached in the current search
    int32_t ParentID = -1;
    bool isOpen = false;
    double HValue = 0;
    double GValue = 0;
    int32_t InWallIndex = -1;
    int32_t OutWallIndex = -1;

    NavmeshTriangle() = default;
    // Fills every derived field; logs "Triangle:This is not a triangle." when two corners coincide.
    NavmeshTriangle(int32_t id, engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2);

    void Reset();

    // Side i (any index other than 1 or 2 gives side 0).
    const NavmeshLine2D& GetSide(int32_t index) const;
    void SetNeighbor(int32_t index, int32_t id);
    int32_t GetNeighbor(int32_t index) const;
    engine::Vector3 GetPoint(int32_t index) const;
    double GetWallDis(int32_t index) const;

    // Whether p lies in the triangle or on one of its sides (the segment, not its extension).
    bool IsPointIn(engine::Vector2 p) const;
    // The first side of this triangle equal to a side of other; -1 if none.
    int32_t GetNeighborWall(const NavmeshTriangle& other) const;
    // The first slot naming id; -1 if none (or id is -1).
    int32_t GetWallIndex(int32_t id) const;
    void SetArrivalWall(int32_t id);
    // Cost of crossing this triangle from InWallIndex to the neighbour's slot.
    double GetCost(int32_t neighbourId) const;
    void CalcHeuristic(engine::Vector2 end);

private:
    std::array<NavmeshLine2D, 3> sides_{};
};
