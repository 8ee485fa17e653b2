#pragma once
// Fades the role in over argument 0 seconds: "_Alpha" from 0 to 1.
#include "presentation/effects/FadeEffect.h"

class FadeInEffect : public FadeEffect {
public:
    FadeInEffect(RoleEffectWidget* owner, std::shared_ptr<RoleEffectArgs> args)
        : FadeEffect(owner, RoleEffectType::FadeIn, std::move(args)) {}
    void InitEffect() override { StartFade(0.0f, 1.0f); }
};
