#include "presentation/effects/EffectFactory.h"

#include <string>

#include "platform/engine/scene/GameObject.h"
#include "presentation/effects/SimpleEffect.h"

SimpleEffect* EffectFactory::Create(int32_t eid, int32_t etype) {
    engine::GameObject* own = engine::GameObject::Create(std::to_string(eid));
    switch (etype) {
        // The path (2), pick-up (3), line (4), revolution (5) and full-screen (6) kinds are
        // made here once they exist; until then they play as simple effects.
        default:
            return own->AddComponent<SimpleEffect>();
    }
}
