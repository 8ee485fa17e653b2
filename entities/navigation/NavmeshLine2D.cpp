/*
 * Geometric tests on plane segments, built on the sign and size of 2D cross products. The string
 * puller steers by the side test, and the triangle search compares side lengths with the required
 * offset.
 */
#include "entities/navigation/NavmeshLine2D.h"

#include <algorithm>

using engine::Vector2;

PointSide NavmeshLine2D::ClassifyPoint(Vector2 p) const {
    if (NavmeshMath::Coincide(p, startPoint) || NavmeshMath::Coincide(p, endPoint)) return PointSide::ON_LINE;
    const Vector2 s = startPoint, e = endPoint;
    // Positive means left: from (0,0) to (1,0), the point (0,1) gives 1. The value grows with
    // segment length, so the tolerance is no fixed distance: on a segment 0.01 long, a point 0.005
    // aside gives 0.00005 and counts as ON_LINE. A zero-length ray puts every point ON_LINE, which
    // lets the string puller replace a ray whose end is its own origin.
    const float c = (p.y - s.y) * (e.x - s.x) - (p.x - s.x) * (e.y - s.y);
    if (NavmeshMath::IsEqualZero(c)) return PointSide::ON_LINE;
    return c < 0 ? PointSide::RIGHT_SIDE : PointSide::LEFT_SIDE;
}

bool NavmeshLine2D::Equals(const NavmeshLine2D& other) const {
    // Without this test a zero-length segment would match any segment that has an end at its
    // position.
    if (NavmeshMath::IsEqualZero(startPoint - endPoint) || NavmeshMath::IsEqualZero(other.startPoint - other.endPoint))
        return false;
    const bool startMatches = NavmeshMath::IsEqualZero(startPoint - other.startPoint) ||
                              NavmeshMath::IsEqualZero(startPoint - other.endPoint);
    const bool endMatches = NavmeshMath::IsEqualZero(endPoint - other.startPoint) ||
                            NavmeshMath::IsEqualZero(endPoint - other.endPoint);
    return startMatches && endMatches;
}

double NavmeshLine2D::GetLength() const {
    const double dx = static_cast<double>(endPoint.x) - startPoint.x;
    const double dy = static_cast<double>(endPoint.y) - startPoint.y;
    return std::sqrt(dx * dx + dy * dy);
}

LineCrossState NavmeshLine2D::Intersection(const NavmeshLine2D& other, Vector2* crossPoint) const {
    const Vector2 a = startPoint, b = endPoint, c = other.startPoint, d = other.endPoint;
    // Bounding boxes apart: no contact.
    if (std::max(a.x, b.x) < std::min(c.x, d.x) || std::max(c.x, d.x) < std::min(a.x, b.x) ||
        std::max(a.y, b.y) < std::min(c.y, d.y) || std::max(c.y, d.y) < std::min(a.y, b.y))
        return LineCrossState::NOT_CROSS;
    // Each segment must straddle the other's line.
    const Vector2 ab = b - a, cd = d - c;
    const float s1 = NavmeshMath::CrossProduct(ab, c - a), s2 = NavmeshMath::CrossProduct(ab, d - a);
    const float s3 = NavmeshMath::CrossProduct(cd, a - c), s4 = NavmeshMath::CrossProduct(cd, b - c);
    // A positive product puts both ends strictly on one side. Zero passes, so touching at an end
    // point still counts as contact.
    if (s1 * s2 > 0 || s3 * s4 > 0) return LineCrossState::NOT_CROSS;
    const float denom = NavmeshMath::CrossProduct(ab, cd);
    if (NavmeshMath::IsEqualZero(denom)) {
        return ClassifyPoint(c) == PointSide::ON_LINE ? LineCrossState::COLINE : LineCrossState::PARALLEL;
    }
    if (crossPoint) {
        // Here t is the fraction of the way from a to b: (0,0)-(4,0) against (1,-1)-(1,1) gives 2
        // / 8 = 0.25, hence (1,0).
        const float t = NavmeshMath::CrossProduct(c - a, cd) / denom;
        *crossPoint = a + ab * t;
    }
    return LineCrossState::CROSS;
}
