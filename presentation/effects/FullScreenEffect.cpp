#include "presentation/effects/FullScreenEffect.h"

#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"

void FullScreenEffect::scaleObject() {
    engine::GameObject* o = EffectObject();
    if (!o) return;
    // The base sizing saves and scales the root, the particle systems and the renderers (so
    // that the undo gives the template back at its own size); the root's y is then 1.
    SimpleEffect::scaleObject();
    engine::Transform* root = o->transform();
    engine::Vector3 s = root->localScale();
    s.y = 1;
    root->SetLocalScale(s);
}
