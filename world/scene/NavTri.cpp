/*
 * Holds one navigation triangle as 3D corners, their plane projections, three sides and the ids of
 * its neighbours. The constructor derives the projections first, then the sides and the bounding
 * rectangle. Neighbour ids are filled in afterwards through SetNeighbor, and isNeighbor and
 * GetNeighbor read them.
 */
#include "world/scene/NavTri.h"

#include <algorithm>

#include "entities/navigation/NavmeshMath.h"
#include "entities/navigation/NavmeshTriangle.h"
#include "platform/engine/Log.h"

using engine::Vector3;

NavTri::NavTri(int32_t id, Vector3 p0, Vector3 p1, Vector3 p2) : ID(id), Points3D{p0, p1, p2} {
    for (int i = 0; i < 3; ++i) Points[i] = NavmeshMath::ToPlane(Points3D[i]);
    // Side i runs from corner i to the next one, and the modulo closes the loop: side 2 joins
    // corner 2 to corner 0.
    for (int i = 0; i < 3; ++i) sides_[i] = NavmeshLine2D(Points3D[i], Points3D[(i + 1) % 3]);
    if (NavmeshMath::Coincide(Points[0], Points[1]) || NavmeshMath::Coincide(Points[1], Points[2]) ||
        NavmeshMath::Coincide(Points[2], Points[0])) {
        engine::Debug::LogError("Triangle:This is not a triangle.");
        // The object still exists with its corners and sides set, but boxCollider is not computed.
        return;
    }
    const float xMin = std::min({Points[0].x, Points[1].x, Points[2].x});
    const float xMax = std::max({Points[0].x, Points[1].x, Points[2].x});
    const float yMin = std::min({Points[0].y, Points[1].y, Points[2].y});
    const float yMax = std::max({Points[0].y, Points[1].y, Points[2].y});
    boxCollider = engine::Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

// An index outside 0 to 2 gives side 0 without a log, unlike the accessors below.
const NavmeshLine2D& NavTri::GetSide(int32_t index) const { return sides_[(index == 1 || index == 2) ? index : 0]; }

// The id -1 stands for no neighbour, so it never matches, even if a slot holds -1. Only this
// triangle's list is consulted, not the other's.
bool NavTri::isNeighbor(const NavTri& other) const {
    return other.ID != -1 && std::find(NeighdorIDs.begin(), NeighdorIDs.end(), other.ID) != NeighdorIDs.end();
}

// Returns the index of the shared side in this triangle, not in the other; the first match wins,
// and -1 means no side is shared.
int32_t NavTri::GetNeighborWall(const NavmeshTriangle& other) const {
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (sides_[i].Equals(other.GetSide(j))) return i;
    return -1;
}

int32_t NavTri::GetNeighbor(int32_t index) const {
    if (index < 0 || index > 2) {
        engine::Debug::LogError("GetNeighbor:The index is large than 3.");
        // The same value that isNeighbor treats as no neighbour.
        return -1;
    }
    return NeighdorIDs[index];
}

void NavTri::SetNeighbor(int32_t index, int32_t id) {
    if (index < 0 || index > 2) {
        engine::Debug::LogError("SetNeighbor:The index is large than 3.");
        return;
    }
    NeighdorIDs[index] = id;
}

Vector3 NavTri::GetPoint(int32_t index) const {
    if (index < 0 || index > 2) {
        engine::Debug::LogError("GetPoint:The index is large than 3.");
        return Vector3::zero();
    }
    return Points3D[index];
}

// Rejects only corners that coincide in 3D; three distinct corners on one line pass.
bool NavTri::isValild() const {
    const auto apart = [](Vector3 a, Vector3 b) { return !(a == b); };  // equality: squared distance below 1e-10
    return apart(Points3D[0], Points3D[1]) && apart(Points3D[1], Points3D[2]) && apart(Points3D[2], Points3D[0]);
}

std::string NavTri::ToString() const {
    return "id = " + std::to_string(ID) + " p1 = " + Points3D[0].ToString() + " p1 = " + Points3D[1].ToString() +
           " p1 = " + Points3D[2].ToString();
}
