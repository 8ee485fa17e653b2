#pragma once
// A 2D segment of the navigation mesh: a triangle side (with its 3D end points) or a ray of
// the string puller. Plain value; any thread.
#include "entities/navigation/NavmeshMath.h"

class NavmeshLine2D {
public:
    engine::Vector2 startPoint, endPoint;
    engine::Vector3 startPoint3D, endPoint3D;  // set when the segment is a triangle side

    NavmeshLine2D() = default;
    NavmeshLine2D(engine::Vector2 start, engine::Vector2 end) : startPoint(start), endPoint(end) {}
    // A triangle side: the 2D points are the corners' (x, z).
    NavmeshLine2D(engine::Vector3 start, engine::Vector3 end)
        : startPoint(NavmeshMath::ToPlane(start)), endPoint(NavmeshMath::ToPlane(end)),
          startPoint3D(start), endPoint3D(end) {}

    // ON_LINE when p coincides with an end point or lies on the (infinite) line within
    // EPSILON of the cross product; else RIGHT_SIDE or LEFT_SIDE.
    PointSide ClassifyPoint(engine::Vector2 p) const;
    // Same segment in either direction; a degenerate segment equals nothing.
    bool Equals(const NavmeshLine2D& other) const;
    double GetLength() const;
    // How this segment meets another; on CROSS, *crossPoint (optional) receives the point.
    LineCrossState Intersection(const NavmeshLine2D& other, engine::Vector2* crossPoint = nullptr) const;
};
