#pragma once
// Shared 2D helpers of the navigation-mesh search. All 2D work is in the horizontal plane:
// a 2D point (x, y) is the world point's (x, z).
#include <cmath>
#include <cstdint>

#include "platform/engine/math/Vector.h"

// Which side of a directed segment a point lies on.
enum class PointSide : int32_t { ON_LINE = 0, LEFT_SIDE = 1, RIGHT_SIDE = 2 };

// How two segments meet (NavmeshLine2D::Intersection).
enum class LineCrossState : int32_t { COLINE = 0, PARALLEL = 1, CROSS = 2, NOT_CROSS = 3 };

class NavmeshMath {
public:
    // Tolerance of the zero tests (single precision 1e-4).
    static constexpr float EPSILON = 0.0001f;

    static bool IsEqualZero(double d) { return std::fabs(d) <= EPSILON; }
    static bool IsEqualZero(engine::Vector2 v) { return IsEqualZero(v.x) && IsEqualZero(v.y); }
    // Points coincide when their squared distance is below 1e-10 (the engine's vector equality).
    static bool Coincide(engine::Vector2 a, engine::Vector2 b) { return a == b; }
    // 2D cross product a.x * b.y - a.y * b.x.
    static float CrossProduct(engine::Vector2 a, engine::Vector2 b) { return a.x * b.y - a.y * b.x; }
    // The horizontal-plane point of a world point: (x, z).
    static engine::Vector2 ToPlane(engine::Vector3 p) { return {p.x, p.z}; }
};
