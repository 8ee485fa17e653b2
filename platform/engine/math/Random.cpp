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
    if (min == max) return min;
    if (min > max) std::swap(min, max);
    std::uniform_real_distribution<float> d(min, max);
    return d(Generator());
}

}  // namespace engine
