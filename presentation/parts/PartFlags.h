#pragma once
// The part kinds of a role model: the key of a part entity's part map and the argument of Lua
// command 22.
#include <cstdint>

enum class PartFlags : int32_t {
    None = 0,
    Body = 1,
    MagicWeapon = 2,
    Mount = 3,
    Weapon = 4,
    Wing = 5,
    Board = 6,
    Guard = 7,
};
