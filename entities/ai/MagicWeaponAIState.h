#pragma once
// The two behaviours of a magic weapon: ease after its bind point, or jump onto it.
#include <cstdint>

enum class MagicWeaponAIState : int32_t { FOLLOW = 0, RUNBACK = 1 };
