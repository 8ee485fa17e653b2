/*
 * Draws random values from one shared generator, so every call moves the sequence on for all
 * callers.
 */
#include "platform/engine/math/Random.h"

#include <random>

namespace engine {
namespace {
std::mt19937& Generator() {
    static std::mt19937 generator(20261230u);
    return generator;
}
}  // namespace

void Random::InitState(uint32_t seed) { Generator().seed(seed); }

float Random::Range(float min, float max) {
    // Returns without a draw, leaving the sequence where it was.
    if (min == max) return min;
    if (min > max) std::swap(min, max);
    std::uniform_real_distribution<float> d(min, max);
    return d(Generator());
}

int32_t Random::RangeInt(int32_t min, int32_t maxExclusive) {
    if (maxExclusive <= min) return min;
    // This distribution includes both ends, hence the - 1: RangeInt(0, 6) gives 0 to 5.
    std::uniform_int_distribution<int64_t> d(min, static_cast<int64_t>(maxExclusive) - 1);
    return static_cast<int32_t>(d(Generator()));
}

Vector3 Random::insideUnitSphere() {
    // Rejection sampling from the enclosing cube: uniform in the ball, on average < 2 tries.
    std::uniform_real_distribution<float> d(-1.0f, 1.0f);
    for (;;) {
        // Braces guarantee the draws happen in x, y, z order.
        const Vector3 p{d(Generator()), d(Generator()), d(Generator())};
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

}  // namespace engine
