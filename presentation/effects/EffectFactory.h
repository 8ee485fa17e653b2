#pragma once
// Makes the effect component of a kind on a new scene object named by the effect id's text.
// Main thread.
#include <cstdint>

class SimpleEffect;

class EffectFactory {
public:
    // etype 1 and any kind not built yet or unknown: a SimpleEffect.
    static SimpleEffect* Create(int32_t eid, int32_t etype);
};
