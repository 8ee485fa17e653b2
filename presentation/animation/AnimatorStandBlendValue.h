#pragma once
// Values of the "speed" parameter: the two stand sets' idle and run blends.
#include <cstdint>

enum class AnimatorStandBlendValue : int32_t { Idle = 0, Run = 1, Idle2 = 2, Run2 = 3 };
