#include "world/cutscene/StoryCGPoolMgr.h"

#include "core/scene/GameTagLayers.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/scene/GameObject.h"

std::unique_ptr<StoryCGPoolMgr> StoryCGPoolMgr::instance_;

StoryCGPoolMgr* StoryCGPoolMgr::Instance() {
    if (!instance_) instance_ = std::make_unique<StoryCGPoolMgr>();
    return instance_.get();
}

void StoryCGPoolMgr::Release() { instance_.reset(); }

engine::Camera* StoryCGPoolMgr::MainCamera() {
    if (engine::Camera* kept = mainCamera_.get()) return kept;
    engine::GameObject* object = engine::GameObject::Find(GameTagLayers::MainCamera);
    engine::Camera* camera = object ? object->GetComponent<engine::Camera>() : nullptr;
    mainCamera_ = camera;
    return camera;
}

void StoryCGPoolMgr::EnableMainCamera(bool enable) {
    if (engine::Camera* camera = Instance()->MainCamera()) camera->SetEnabled(enable);
}
