#pragma once
// The full-screen effect (etype 6): the simple effect stretched to the screen's aspect (the
// factor the manager gives it): x and z of the effect object's scale are multiplied by the
// factor, its y scale is 1. Main thread.
#include "presentation/effects/SimpleEffect.h"

class FullScreenEffect : public SimpleEffect {
public:
    void scaleObject() override;
};
