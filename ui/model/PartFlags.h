#pragma once
// The parts of a UI model: the key of its part map.
#include <cstdint>

namespace VelaUI {

enum class PartFlags : int32_t {
    None = 0,
    Body = 1,
    MagicWeapon = 2,
    Mount = 3,
    Weapon = 4,
    Wing = 5,
};

}  // namespace VelaUI
