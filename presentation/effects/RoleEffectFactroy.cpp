/*
 * Turns an effect type into a ready effect object. The chosen class is built with the widget and
 * the moved arguments, then its Initilize runs before the caller receives it, so callers need no
 * second start call.
 */
#include "presentation/effects/RoleEffectFactroy.h"

#include "presentation/effects/DissolveRoleEffect.h"
#include "presentation/effects/FadeInEffect.h"
#include "presentation/effects/FadeOutEffect.h"
#include "presentation/effects/HitEffect.h"

std::unique_ptr<BaseRoleEffect> RoleEffectFactroy::getRoleEffect(RoleEffectWidget* widget, RoleEffectType type,
                                                                 std::shared_ptr<RoleEffectArgs> args) {
    std::unique_ptr<BaseRoleEffect> made;
    switch (type) {
        case RoleEffectType::Dissolve: made = std::make_unique<DissolveRoleEffect>(widget, std::move(args)); break;
        case RoleEffectType::Hit: made = std::make_unique<HitEffect>(widget, std::move(args)); break;
        case RoleEffectType::FadeIn: made = std::make_unique<FadeInEffect>(widget, std::move(args)); break;
        case RoleEffectType::FadeOut: made = std::make_unique<FadeOutEffect>(widget, std::move(args)); break;
        default: return nullptr;
    }
    // The default case has already returned, so made holds an effect here.
    made->Initilize();
    return made;
}
