#pragma once
// Brings an object in: "_Amount" from 1 to 0 over the time; at the end the renderers get their
// remembered materials back and the component destroys itself.
#include "presentation/effects/DissolveBaseEffect.h"

class Appear : public DissolveBaseEffect {
public:
    void Execute(float seconds) { DissolveBaseEffect::Execute(seconds, 1, engine::Color{1, 1, 1, 1}); }

protected:
    void doit() override;
};
