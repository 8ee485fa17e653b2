#pragma once
// Takes an object away: "_Amount" from where it is (0 on a new component) to 1 over the time.
// The component and its dissolve materials stay, so the next run for the same object finds
// it and starts from the amount the last one reached.
#include "presentation/effects/DissolveBaseEffect.h"

class Dissolve : public DissolveBaseEffect {
protected:
    void doit() override {
        SetAmount(_amount);
        RunAmount(_amount, 1.0f, nullptr);
    }
};
