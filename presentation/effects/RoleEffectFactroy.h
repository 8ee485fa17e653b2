#pragma once
// Makes the effect of a type, initialised so that it starts at once: Dissolve, Hit, FadeIn and
// FadeOut have one; any other type gives null.
#include <memory>

#include "presentation/effects/BaseRoleEffect.h"

class RoleEffectFactroy {
public:
    static std::unique_ptr<BaseRoleEffect> getRoleEffect(RoleEffectWidget* widget, RoleEffectType type,
                                                         std::shared_ptr<RoleEffectArgs> args);
};
