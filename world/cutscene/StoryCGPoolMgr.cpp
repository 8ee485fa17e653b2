// Both cameras are held through Refs, so a camera whose object went away or is going (a scene change,
// a script destroying it) reads as missing and the next read looks again: the main camera by
// its object's name, the cut-scene camera by making a new one. The cut-scene camera is set up
// the same way whether it was made now or already existed, so a second CGCameraCreate only
// moves and re-aims it.
#include "world/cutscene/StoryCGPoolMgr.h"

#include <utility>
#include <vector>

#include "core/config/AppSetting.h"
#include "core/scene/GameTagLayers.h"
#include "core/scene/LayerHelper.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/scene/Transform.h"
#include "resources/pools/PoolMgr.h"
#include "world/camera/ShadowWidget.h"
#include "world/cutscene/CGCameraHelper.h"

std::unique_ptr<StoryCGPoolMgr> StoryCGPoolMgr::instance_;

namespace {

void SwitchShadow(bool on) {
    if (ShadowWidget* shadow = ShadowWidget::Instance()) shadow->Enable(on);
}

// The layers a cut-scene camera draws: scene blockers, scene effects, cut-scene roles, the
// ground and the default layer. A name the layer table lacks adds nothing.
int32_t CutSceneCullingMask() {
    uint32_t mask = 0;
    for (int32_t layer : {LayerHelper::BlockCameraMask(), LayerHelper::SceneEffectMask(), LayerHelper::CGRole(),
                          LayerHelper::Ground(), LayerHelper::Default()})
        if (layer >= 0 && layer < 32) mask |= 1u << layer;
    return static_cast<int32_t>(mask);
}

// A copy of the built-in cut-scene camera template; null (logged) when the template is missing
// or its root has no camera.
engine::Camera* MakeCutSceneCamera() {
    std::shared_ptr<engine::Prefab> prefab = engine::Resources::Load<engine::Prefab>(StoryCGPoolMgr::kCameraTemplate);
    engine::GameObject* object = prefab ? engine::Instantiate(*prefab) : nullptr;
    if (!object) {
        engine::Debug::LogError(std::string("StoryCGPoolMgr: no built-in template \"") +
                                StoryCGPoolMgr::kCameraTemplate + "\" for the cut-scene camera");
        return nullptr;
    }
    auto* camera = object->GetComponent<engine::Camera>();
    if (!camera) {
        engine::Debug::LogError(std::string("StoryCGPoolMgr: the template \"") + StoryCGPoolMgr::kCameraTemplate +
                                "\" has no camera on its root");
        engine::Object::DestroyImmediate(object);
        return nullptr;
    }
    object->SetName(StoryCGPoolMgr::kCameraName);
    return camera;
}

}  // namespace

StoryCGPoolMgr* StoryCGPoolMgr::Instance() {
    if (!instance_) instance_ = std::make_unique<StoryCGPoolMgr>();
    return instance_.get();
}

void StoryCGPoolMgr::Release() { instance_.reset(); }

void StoryCGPoolMgr::SetShadowHook(std::function<void()> hook) { shadowHook_ = std::move(hook); }

engine::Camera* StoryCGPoolMgr::MainCamera() {
    if (mainCamera_.IsLive()) return mainCamera_.get();
    engine::GameObject* object = engine::GameObject::Find(GameTagLayers::MainCamera);
    engine::Camera* camera = object ? object->GetComponent<engine::Camera>() : nullptr;
    mainCamera_ = camera;
    return camera;
}

void StoryCGPoolMgr::EnableMainCamera(bool enable) {
    if (engine::Camera* camera = Instance()->MainCamera()) camera->SetEnabled(enable);
}

engine::Camera* StoryCGPoolMgr::ExistingCGCamera() {
    const engine::Ref<engine::Camera>& camera = Instance()->cgCamera_;
    return camera.IsLive() ? camera.get() : nullptr;
}

engine::Camera* StoryCGPoolMgr::CGCamera() {
    if (engine::Camera* camera = ExistingCGCamera()) return camera;
    engine::Camera* main = Instance()->MainCamera();
    if (!main) return nullptr;
    const engine::Vector3 p = main->transform()->position();
    const engine::Vector3 e = main->transform()->eulerAngles();
    CGCameraCreate(p.x, p.y, p.z, e.x, e.y, e.z, main->fieldOfView);
    return ExistingCGCamera();
}

void StoryCGPoolMgr::CGCameraCreate(float px, float py, float pz, float rx, float ry, float rz, float fov) {
    StoryCGPoolMgr* self = Instance();
    engine::Camera* camera = ExistingCGCamera();
    if (!camera) {
        camera = MakeCutSceneCamera();
        self->cgCamera_ = camera;
        if (!camera) return;
    }
    camera->useOcclusionCulling = false;
    camera->backgroundColor = engine::Color{0.75f, 1.0f, 1.0f, 0.0f};
    camera->transform()->SetPosition({px, py, pz});
    camera->transform()->SetEulerAngles({rx, ry, rz});
    // The given field of view is the one for a 16:9 screen; other shapes keep the same width.
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    camera->fieldOfView = width > 0 && height > 0 ? AppSetting::SCREEN_RATIO * fov / (width / height) : fov;
    camera->farClipPlane = 1500.0f;
    camera->allowHDR = false;
    camera->allowMSAA = false;
    camera->cullingMask = CutSceneCullingMask();
    camera->depth = -2.0f;
    SwitchShadow(false);
}

engine::Camera* StoryCGPoolMgr::GetCamera() {
    engine::Camera* cg = ExistingCGCamera();
    if (cg && cg->enabled()) return cg;
    return Instance()->MainCamera();
}

void StoryCGPoolMgr::CGCameraActive(bool active) {
    engine::Camera* cg = CGCamera();
    if (cg) {
        if (cg->enabled() == active) return;
        cg->SetEnabled(active);
    }
    engine::Camera* main = Instance()->MainCamera();
    if (main) main->SetEnabled(!active);
    if (active && cg && main) {
        cg->transform()->SetPosition(main->transform()->position());
        cg->transform()->SetRotation(main->transform()->rotation());
    }
}

void StoryCGPoolMgr::CGCameraRemove() {
    engine::Camera* cg = ExistingCGCamera();
    if (!cg) return;
    engine::Object::Destroy(cg->gameObject());
    Instance()->cgCamera_ = nullptr;
    EnableMainCamera(true);
    SwitchShadow(true);
}

void StoryCGPoolMgr::CleanAll() {
    CGCameraHelper::DestoryCameraFadeWidget();
    CGCameraRemove();
    StoryCGPoolMgr* self = Instance();
    for (auto& [id, path] : self->CPS)
        if (path.IsLive()) engine::Object::Destroy(path.get());
    EnableMainCamera(true);
    if (shadowHook_) shadowHook_();
    self->CPS.clear();
    // Taken out first: giving an object back may run code that preloads again.
    std::map<std::string, engine::Ref<engine::GameObject>> preloaded = std::move(self->PreObj);
    self->PreObj.clear();
    for (auto& [url, object] : preloaded)
        if (object.IsLive()) VelaBundle::PoolMgr::Destroy(object.get());
}
