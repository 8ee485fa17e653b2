/*
 * Turns the area records of a map into trigger objects under one root. Parse hands a record to
 * Build only when one was read, so a failed read leaves the present areas standing. Build replaces
 * the whole set, and from then on each area's SceneAreaListener reports by itself.
 */
#include "world/scene/SceneAreaHelper.h"

#include <optional>

#include "core/data/Json.h"
#include "core/scene/LayerHelper.h"
#include "platform/engine/Log.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "world/scene/SceneAreaListener.h"
#include "world/scene/SceneDataRecords.h"
#include "world/scene/SceneMapFile.h"

void SceneAreaHelper::Parse(const std::string& name) {
    if (std::optional<SceneAreaConfig> config =
            SceneMapFile::ReadRecord<SceneAreaConfig>(SceneMapFile::kSceneArea, name, "SceneAreaHelper", "no areas built"))
        Build(*config);
}

void SceneAreaHelper::Build(const SceneAreaConfig& config) {
    if (engine::GameObject* old = engine::GameObject::Find(kRootName)) engine::Object::Destroy(old);
    engine::GameObject* root = engine::GameObject::Create(kRootName);
    // Entry positions are relative to this point: with the root at (100, 0, 50), an entry at (5,
    // 0, -10) lands at (105, 0, 40).
    root->transform()->SetPosition({config.posX, config.posY, config.posZ});
    const int32_t layer = LayerHelper::TransparentFX();
    for (const SceneAreaTrigerConfig& entry : config.lst) {
        engine::GameObject* area = engine::GameObject::Create("area");
        if (layer >= 0) area->SetLayer(layer);
        // Replaces the listener's default tag of 1, so Lua is told which area was entered.
        area->AddComponent<SceneAreaListener>()->areaTag = entry.areaTag;
        auto* box = area->AddComponent<engine::BoxCollider>();
        box->SetIsTrigger(true);
        box->SetSize({entry.length, entry.hight, entry.width});
        area->transform()->SetParent(root->transform(), false);
        area->transform()->SetLocalPosition({entry.posX, entry.posY, entry.posZ});
        area->transform()->SetLocalRotation(engine::Quaternion::Euler(0, entry.angle, 0));
        // A body already on the object is reused rather than doubled.
        engine::Rigidbody* body = area->GetComponent<engine::Rigidbody>();
        if (!body) body = area->AddComponent<engine::Rigidbody>();
        // With gravity on, the area would fall away from its place.
        body->SetUseGravity(false);
    }
}
