#pragma once
// The engine's random source: one generator for the process, seeded with a fixed value so
// simulated runs repeat; InitState reseeds it. Main thread.
#include <cstdint>

#include "platform/engine/math/Vector.h"

namespace engine {

class Random {
public:
    static void InitState(uint32_t seed);
    // Uniform in [min, max] (max when min == max).
    static float Range(float min, float max);
    // A whole number uniform in [min, maxExclusive); min when the range is empty.
    static int32_t RangeInt(int32_t min, int32_t maxExclusive);
    // Uniform in [0, 1].
    static float value() { return Range(0, 1); }
    // A point uniform inside the sphere of radius 1 round the origin.
    static Vector3 insideUnitSphere();
};

}  // namespace engine
