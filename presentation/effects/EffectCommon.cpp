/*
 * Keeps one root Transform in a function-local Ref that the creating, reading and destroying calls
 * share; reading goes through creation, so a root destroyed from elsewhere is replaced on the next
 * request.
 */
#include "presentation/effects/EffectCommon.h"

engine::Ref<engine::Transform>& EffectCommon::rootRef() {
    static engine::Ref<engine::Transform> root;
    return root;
}

void EffectCommon::CreateSkillRoot() {
    if (rootRef().IsLive()) return;
    engine::GameObject* root = engine::GameObject::Create(kRootName);
    engine::DontDestroyOnLoad(root);
    rootRef() = engine::Ref<engine::Transform>(root->transform());
}

engine::Transform* EffectCommon::rootInstanceEffectTrans() {
    CreateSkillRoot();
    return rootRef().get();
}

void EffectCommon::Relsese() {
    if (engine::Transform* root = rootRef().get()) engine::Object::Destroy(root->gameObject());
    rootRef().Reset();
}
