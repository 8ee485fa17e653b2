#pragma once
// The shapes of a skill target search.
#include <cstdint>

class SkillSearchType {
public:
    static constexpr int32_t Sector = 1;      // around the search direction, half-angle = angle / 2
    static constexpr int32_t Rectangle = 2;   // ahead of the caster; the angle argument is its width
    static constexpr int32_t Circle = 3;      // a sector test with the given angle in the by-id searches
    static constexpr int32_t LockTarget = 4;  // only the given target, by distance
};
