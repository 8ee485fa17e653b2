#pragma once
// The weapon kinds a UI model's weapon part is asked for: they choose its bind point and the
// body's stand pose.
#include <cstdint>

namespace VelaUI {

struct WeaponTypeUIEnum {
    static constexpr int32_t sword = 1;
    static constexpr int32_t staff = 2;
    static constexpr int32_t whisk = 3;
};

}  // namespace VelaUI
