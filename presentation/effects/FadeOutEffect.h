#pragma once
// Fades the role out over argument 0 seconds: "_Alpha" from 1 to 0. A fade-out that ran to
// its end leaves the role faded out when it is retired (only the queues come back), so it
// stays invisible until a fade-in; one replaced or disposed before its end makes the role
// opaque again.
#include "presentation/effects/FadeEffect.h"

class FadeOutEffect : public FadeEffect {
public:
    FadeOutEffect(RoleEffectWidget* owner, std::shared_ptr<RoleEffectArgs> args)
        : FadeEffect(owner, RoleEffectType::FadeOut, std::move(args)) {}
    void InitEffect() override { StartFade(1.0f, 0.0f); }

protected:
    bool keepAlpha() const override { return _isFinish; }
};
