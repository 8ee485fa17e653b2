/*
 * Builds a triangle's flat geometry from its 3D corners and answers what a path search asks of it:
 * whether a point lies inside, which side leads to a neighbour, what a crossing costs. The
 * geometry is derived once, in the constructor, while neighbour ids are filled in afterwards.
 * Search marks change with each search: GetCost depends on the entry side that SetArrivalWall
 * recorded, and Reset clears the marks for the next search.
 */
#include "entities/navigation/NavmeshTriangle.h"

#include <algorithm>

#include "platform/engine/Log.h"

using engine::Vector2;
using engine::Vector3;

NavmeshTriangle::NavmeshTriangle(int32_t id, Vector3 p0, Vector3 p1, Vector3 p2) : ID(id), Points3D{p0, p1, p2} {
    for (int i = 0; i < 3; ++i) Points[i] = NavmeshMath::ToPlane(Points3D[i]);
    for (int i = 0; i < 3; ++i) sides_[i] = NavmeshLine2D(Points3D[i], Points3D[(i + 1) % 3]);
    Center = (Points[0] + Points[1] + Points[2]) / 3.0f;
    Center3D = (p0 + p1 + p2) / 3.0f;

    // Corners are compared in the plane, so two that differ only in height count as coinciding.
    // The triangle is still built, but its box stays zero, which IsPointIn takes as the sign of
    // degenerate corners.
    if (NavmeshMath::Coincide(Points[0], Points[1]) || NavmeshMath::Coincide(Points[1], Points[2]) ||
        NavmeshMath::Coincide(Points[2], Points[0])) {
        engine::Debug::LogError("Triangle:This is not a triangle.");
    } else {
        const float xMin = std::min({Points[0].x, Points[1].x, Points[2].x});
        const float xMax = std::max({Points[0].x, Points[1].x, Points[2].x});
        const float yMin = std::min({Points[0].y, Points[1].y, Points[2].y});
        const float yMax = std::max({Points[0].y, Points[1].y, Points[2].y});
        boxCollider = engine::Rect::MinMaxRect(xMin, yMin, xMax, yMax);
    }

    std::array<Vector2, 3> mid;
    for (int i = 0; i < 3; ++i) mid[i] = (sides_[i].startPoint + sides_[i].endPoint) * 0.5f;
    // For plane corners (0, 0), (0, 3) and (4, 0) the midpoints are (0, 1.5), (2, 1.5) and (2, 0),
    // which gives distances of 2, 1.5 and 2.5.
    for (int i = 0; i < 3; ++i) wallDistance[i] = NavmeshLine2D(mid[i], mid[(i + 1) % 3]).GetLength();
}

// Leaves geometry and neighbour ids alone, so the next search can use the triangle without a
// rebuild.
void NavmeshTriangle::Reset() {
    sessionID = -1;
    ParentID = -1;
    isOpen = false;
    HValue = 0;
    GValue = 0;
    InWallIndex = -1;
    OutWallIndex = -1;
}

const NavmeshLine2D& NavmeshTriangle::GetSide(int32_t index) const {
    return sides_[(index == 1 || index == 2) ? index : 0];
}

void NavmeshTriangle::SetNeighbor(int32_t index, int32_t id) {
    if (index < 0 || index > 2) {
        engine::Debug::LogError("SetNeighbor:The index is large than 3.");
        return;
    }
    NeighdorIDs[index] = id;
}

int32_t NavmeshTriangle::GetNeighbor(int32_t index) const {
    if (index < 0 || index > 2) {
        engine::Debug::LogError("GetNeighbor:The index is large than 3.");
        return -1;
    }
    return NeighdorIDs[index];
}

Vector3 NavmeshTriangle::GetPoint(int32_t index) const {
    if (index < 0 || index > 2) {
        engine::Debug::LogError("GetPoint:The index is large than 3.");
        return Vector3::zero();
    }
    return Points3D[index];
}

double NavmeshTriangle::GetWallDis(int32_t index) const {
    if (index < 0 || index > 2) {
        engine::Debug::LogError("GetWallDis:The index is large than 3.");
        return -1;
    }
    return wallDistance[index];
}

bool NavmeshTriangle::IsPointIn(Vector2 p) const {
    // Quick rejection before the side tests. A box without width, as degenerate corners leave it,
    // skips this and lets the sides decide.
    if (boxCollider.xMin() != boxCollider.xMax() && !boxCollider.Contains(p)) return false;
    // Inside, or on a side: no side has p on its outer (left) side. A point on the line of one
    // side then lies between that side's end points, since the other two sides bound it; a
    // point on a side's extension beyond a corner is left of a neighbouring side.
    for (int i = 0; i < 3; ++i) {
        if (sides_[i].ClassifyPoint(p) == PointSide::LEFT_SIDE) return false;
    }
    if (boxCollider.width == 0 && boxCollider.height == 0) {
        // Degenerate corners: only points on one of the sides themselves.
        for (int i = 0; i < 3; ++i) {
            const NavmeshLine2D& s = sides_[i];
            // ON_LINE alone would also accept the side's extension, hence the range check. lo is
            // negative: adding it to the minimum and subtracting it from the maximum widens both
            // ends by EPSILON.
            const float lo = -NavmeshMath::EPSILON;
            if (p.x >= std::min(s.startPoint.x, s.endPoint.x) + lo && p.x <= std::max(s.startPoint.x, s.endPoint.x) - lo &&
                p.y >= std::min(s.startPoint.y, s.endPoint.y) + lo && p.y <= std::max(s.startPoint.y, s.endPoint.y) - lo &&
                s.ClassifyPoint(p) == PointSide::ON_LINE)
                return true;
        }
        return false;
    }
    return true;
}

// Compares the sides themselves, not the stored ids, so it works before any neighbour slot is set.
int32_t NavmeshTriangle::GetNeighborWall(const NavmeshTriangle& other) const {
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            if (sides_[i].Equals(other.sides_[j])) return i;
        }
    }
    return -1;
}

int32_t NavmeshTriangle::GetWallIndex(int32_t id) const {
    // -1 also marks an empty slot, so without this check it would match the first side that is a
    // wall.
    if (id == -1) return -1;
    for (int i = 0; i < 3; ++i) {
        if (NeighdorIDs[i] == id) return i;
    }
    return -1;
}

void NavmeshTriangle::SetArrivalWall(int32_t id) {
    // An id of -1 keeps the earlier entry side, whereas an id that is no neighbour sets it to -1.
    if (id != -1) InWallIndex = GetWallIndex(id);
}

double NavmeshTriangle::GetCost(int32_t neighbourId) const {
    const int32_t out = GetWallIndex(neighbourId);
    switch (InWallIndex) {
        // With no entry side recorded, the crossing is free whichever neighbour is asked for.
        case -1: return 0;
        case 0: return out == 1 ? wallDistance[0] : wallDistance[2];
        case 1:
        case 2: return wallDistance[1];
        default: return 0;
    }
}

void NavmeshTriangle::CalcHeuristic(Vector2 end) { HValue = NavmeshLine2D(Center, end).GetLength(); }
