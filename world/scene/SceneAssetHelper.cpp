/*
 * Takes a map change from name check to Lua notice. LoadLevel records the wanted map in
 * sceneName_, and loadedName_ follows only when that load completes; comparing the two tells a
 * shown map from one that is loading or failed.
 */
#include "world/scene/SceneAssetHelper.h"

#include <vector>

#include "core/lua/VelaLuaCallMgr.h"
#include "platform/engine/Log.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/scene/GameObject.h"
#include "resources/bundles/AssetLoader.h"
#include "world/cutscene/StoryCGPoolMgr.h"
#include "world/scene/OcclusionBoxHelper.h"
#include "world/scene/SceneLoadHelper.h"
#include "world/scene/SceneMapFile.h"

std::unique_ptr<SceneAssetHelper> SceneAssetHelper::instance_;

SceneAssetHelper* SceneAssetHelper::Instance() {
    if (!instance_) instance_ = std::make_unique<SceneAssetHelper>();
    return instance_.get();
}

void SceneAssetHelper::Release() { instance_.reset(); }

bool SceneAssetHelper::LoadLevel(const std::string& name) {
    if (!SceneMapFile::IsMapName(name)) {
        std::string shown;
        // A NUL is written out as \0 so that it shows in the log.
        for (char c : name) shown += c == '\0' ? std::string("\\0") : std::string(1, c);
        engine::Debug::LogError("SceneAssetHelper: map name \"" + shown +
                                "\" is not a single file name; nothing is loaded");
        return false;
    }
    // Each accepted call resets the type, so LoadGameLevel has to come after LoadLevel to have an
    // effect.
    type_ = LevelType::Other;
    if (name == sceneName_ && name == loadedName_) {
        loadComplete();
        return true;
    }
    sceneName_ = name;
    loadedName_.clear();
    OcclusionBoxHelper::Clear();
    SceneLoadHelper::Instance()->Load(name, [loaded = name] {
        // Looks the instance up again, as it may have been released meanwhile. If B is requested
        // while A loads, A's completion finds sceneName_ at B and is dropped.
        if (SceneAssetHelper* self = instance_.get(); self && loaded == self->sceneName_) {
            self->loadedName_ = loaded;
            self->loadComplete();
        }
    });
    return true;
}

void SceneAssetHelper::LoadGameLevel(int32_t /*sceneID*/) { type_ = LevelType::Game; }

void SceneAssetHelper::loadComplete() {
    StoryCGPoolMgr::EnableMainCamera(true);
    state_ = SceneState::Gameing;
    VelaLuaCallMgr::call(LuaCallCmd::OnLoadSceneComplete);
}

void SceneAssetHelper::ConvertLocalShader(engine::GameObject* object) {
    if (!object) return;
    for (engine::Renderer* renderer : object->GetComponentsInChildren<engine::Renderer>(true)) {
        // The list is a copy but the materials are shared, so a new shader also shows on other
        // renderers using them.
        std::vector<std::shared_ptr<engine::Material>> materials = renderer->sharedMaterials();
        for (const std::shared_ptr<engine::Material>& material : materials) {
            // Null entries stay in the list, so the other materials keep their slots.
            if (!material) continue;
            if (std::shared_ptr<engine::Shader> shader = VelaBundle::AssetLoader::GetShader(material->shaderName()))
                material->SetShaderName(shader->name());
        }
        renderer->SetSharedMaterials(std::move(materials));
    }
}
