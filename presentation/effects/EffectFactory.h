#pragma once
// Makes the effect component of a kind on a new scene object named by the effect id's text.
// Main thread.
#include <cstdint>

class SimpleEffect;

class EffectFactory {
public:
    // Path 2, pick-up 3, line 4, revolution 5 and full-screen 6 get their own kind; etype 1
    // and unknown kinds a SimpleEffect.
    static SimpleEffect* Create(int32_t eid, int32_t etype);
};
