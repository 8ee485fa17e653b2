/*
 * Turns a numeric effect kind into a component on a freshly created scene object, which the
 * manager then initialises, stores and starts.
 */
#include "presentation/effects/EffectFactory.h"

#include <string>

#include "platform/engine/scene/GameObject.h"
#include "presentation/effects/EffectType.h"
#include "presentation/effects/FullScreenEffect.h"
#include "presentation/effects/LineEffect.h"
#include "presentation/effects/PathEffect.h"
#include "presentation/effects/PickUpEffect.h"
#include "presentation/effects/RevolutionEffect.h"
#include "presentation/effects/SimpleEffect.h"

SimpleEffect* EffectFactory::Create(int32_t eid, int32_t etype) {
    // Created before the kind is looked at, so an unlisted etype such as 9 also gets its own
    // object, with a SimpleEffect on it.
    engine::GameObject* own = engine::GameObject::Create(std::to_string(eid));
    switch (etype) {
        case EffectType::Path: return own->AddComponent<PathEffect>();
        case EffectType::pickUp: return own->AddComponent<PickUpEffect>();
        case EffectType::Line: return own->AddComponent<LineEffect>();
        case EffectType::Revolution: return own->AddComponent<RevolutionEffect>();
        case EffectType::FullScreen: return own->AddComponent<FullScreenEffect>();
        default: return own->AddComponent<SimpleEffect>();
    }
}
