#pragma once
// A path corner under construction by the string puller.
#include <cstdint>

#include "platform/engine/math/Vector.h"

class NavmeshTriangle;

class NavmeshWayPoint {
public:
    // Marks a way point that has no 3D point yet (2 to the 32nd in each axis).
    static constexpr engine::Vector3 ConstPoint3D{4294967296.0f, 4294967296.0f, 4294967296.0f};

    engine::Vector2 Point2D;
    engine::Vector3 Point3D = ConstPoint3D;
    const NavmeshTriangle* triangle = nullptr;  // the triangle the point belongs to
    int32_t chainIndex = -1;                     // that triangle's position in the searched chain

    NavmeshWayPoint() = default;
    NavmeshWayPoint(const NavmeshTriangle* tri, int32_t index, engine::Vector2 p2)
        : Point2D(p2), triangle(tri), chainIndex(index) {}
    NavmeshWayPoint(const NavmeshTriangle* tri, int32_t index, engine::Vector2 p2, engine::Vector3 p3)
        : Point2D(p2), Point3D(p3), triangle(tri), chainIndex(index) {}
};
