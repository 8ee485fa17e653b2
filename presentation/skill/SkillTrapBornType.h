#pragma once
// Where a trap is born.
#include <cstdint>

class SkillTrapBornType {
public:
    static constexpr int32_t Mine = 1;      // at the caster
    static constexpr int32_t Target = 2;    // at the target
    static constexpr int32_t Relative = 3;  // ahead of the caster
};
