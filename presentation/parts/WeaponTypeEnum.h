#pragma once
// The weapon kinds of a weapon's model row (ModelInfo::weaponType): each rests on its own point.
#include <cstdint>

class WeaponTypeEnum {
public:
    static constexpr int32_t sword = 1;
    static constexpr int32_t staff = 2;
    static constexpr int32_t whisk = 3;
};
