/*
 * Checks that a scene exists before asking the SceneManager to load it, and reports the active
 * scene's name.
 */
#include "world/SceneAssetHelper.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/scene/SceneManager.h"

std::unique_ptr<SceneAssetHelper> SceneAssetHelper::instance_;

SceneAssetHelper* SceneAssetHelper::Instance() {
    if (!instance_) instance_ = std::make_unique<SceneAssetHelper>();
    return instance_.get();
}

bool SceneAssetHelper::LoadLevel(const std::string& name) {
    engine::Engine* e = engine::Engine::Current();
    // The tests run left to right, so the engine is dereferenced only when there is one; without a
    // current engine the load fails with this same error.
    if (name.empty() || !e || !e->scenes().HasScene(name)) {
        engine::Debug::LogError("SceneAssetHelper: scene '" + name + "' is not in the package; not loaded");
        return false;
    }
    engine::SceneManager::LoadScene(name);
    return true;
}

std::string SceneAssetHelper::sceneName() const { return engine::SceneManager::activeSceneName(); }
