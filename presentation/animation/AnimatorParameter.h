#pragma once
// The parameters of the role animation controllers. The name handed to the controller is
// exactly the member's name (AnimatorUtils::EnumToString), spelling included ("defalut").
#include <cstdint>

enum class AnimatorParameter : int32_t {
    defalut = 0,
    speed = 1,   // float: the idle/run blend
    action = 2,  // float: the action value (AnimatorValues)
    hit = 3,
    hit2 = 4,
    hitBack = 5,
    hitFloat = 6,
    standFade = 7,
    sit = 8,
    sitEnd = 9,
    revive = 10,
    sit2 = 11,
    sit2down = 12,
    sit2up = 13,
    talk = 14,
    talk1 = 15,
    dead = 16,      // trigger
    dead2 = 17,     // trigger
    merge = 18,
    jump = 19,      // trigger
    jumpEnd = 20,   // trigger
    motion31 = 21,  // trigger: crawl idle
    motion32 = 22,  // trigger: crawl run
};
