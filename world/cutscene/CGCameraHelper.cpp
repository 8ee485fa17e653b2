// The faded camera swap reaches both cameras again through Refs when each fade ends: a camera
// removed in the meantime (a cut-scene ended mid-fade) is skipped, and complete still follows.
#include "world/cutscene/CGCameraHelper.h"

#include <utility>

#include "core/scene/GameUtil.h"
#include "entities/Actor.h"
#include "entities/registry/EntityMgr.h"
#include "platform/engine/Log.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "world/camera/CameraFadeWidget.h"
#include "world/camera/CameraShakeWidget.h"
#include "world/camera/ShadowWidget.h"
#include "world/cutscene/StoryCGPoolMgr.h"

namespace {

// Length of one fade step: SetCamera uses it once, a faded CameraReplace twice, so that swap takes
// about 2 s.
constexpr float kSwapFadeSeconds = 1.0f;

// Goes through CGCamera, so a fade or a shake may create the camera. The removing methods read
// ExistingCGCamera instead, or they would build a camera just to strip it.
engine::GameObject* CutSceneObject() {
    engine::Camera* camera = StoryCGPoolMgr::CGCamera();
    return camera ? camera->gameObject() : nullptr;
}

engine::GameObject* FindNamed(const std::string& name) {
    return name.empty() ? nullptr : engine::GameObject::Find(name);
}

template <class W>
void DestroyWidget(engine::GameObject* object) {
    if (W* widget = object ? object->GetComponent<W>() : nullptr) engine::Object::Destroy(widget);
}

}  // namespace

void CGCameraHelper::SetCamera(float px, float py, float pz, float rx, float ry, float rz, float fov, int64_t bindId,
                               bool useFade) {
    StoryCGPoolMgr::CGCameraCreate(px, py, pz, rx, ry, rz, fov);
    // CGCameraCreate returns nothing, so its result is read back here. CGCamera would retry a
    // failed creation and log the error a second time.
    engine::Camera* camera = StoryCGPoolMgr::ExistingCGCamera();
    if (!camera) return;
    engine::Transform* node = camera->transform();
    if (bindId == 0) {
        node->SetParent(nullptr, true);
    } else if (Actor* role = EntityMgr::Roles().GetRole(bindId)) {
        engine::GameObject* model = role->Prefab();
        engine::Transform* mount = model ? GameUtil::findChildsByName(model->transform(), "camera") : nullptr;
        if (mount) {
            // With a mount the camera snaps onto it: the next two lines replace the position and
            // angles passed in, and of the caller's numbers only fov still shows.
            node->SetParent(mount, false);
            node->SetLocalPosition(engine::Vector3::zero());
            node->SetLocalRotation(engine::Quaternion::identity());
        } else {
            // Without a mount the world pose just set by CGCameraCreate is kept, and the camera
            // then moves with the role.
            node->SetParent(role->transform(), true);
        }
    }
    if (useFade) CameraFadeWidget::FadeIn(camera->gameObject(), kSwapFadeSeconds, nullptr);
}

void CGCameraHelper::SetGameObjectBind(const std::string& name, const std::string& bindName, float px, float py,
                                       float pz, float rx, float ry, float rz) {
    engine::GameObject* object = FindNamed(name);
    if (!object) return;
    engine::GameObject* bind = FindNamed(bindName);
    engine::Transform* node = object->transform();
    // A null parent makes the object a root, so the local values set below are then world values.
    node->SetParent(bind ? bind->transform() : nullptr, false);
    node->SetLocalEulerAngles({rx, ry, rz});
    node->SetLocalPosition({px, py, pz});
}

void CGCameraHelper::PlayCameraFade(int32_t fade, float time, Complete complete) {
    engine::GameObject* object = CutSceneObject();
    // complete is dropped here, not called, unlike in CameraReplace.
    if (!object) return;
    if (fade == static_cast<int32_t>(Fade::FadeIn))
        CameraFadeWidget::FadeIn(object, time, std::move(complete));
    else
        CameraFadeWidget::FadeOut(object, time, std::move(complete));
}

void CGCameraHelper::MainCameraFade(int32_t fade, float time, Complete complete) {
    if (fade == static_cast<int32_t>(Fade::FadeIn))
        CameraFadeWidget::FadeInMainCam(time, std::move(complete));
    else
        CameraFadeWidget::FadeoutMainCam(time, std::move(complete));
}

void CGCameraHelper::DestoryCameraFadeWidget() {
    engine::Camera* cg = StoryCGPoolMgr::ExistingCGCamera();
    // One call removes at most one widget. CleanAll calls this before CGCameraRemove, while the
    // cut-scene camera can still be found.
    if (CameraFadeWidget* widget = cg ? cg->GetComponent<CameraFadeWidget>() : nullptr) {
        engine::Object::Destroy(widget);
        return;
    }
    engine::Camera* main = StoryCGPoolMgr::Instance()->MainCamera();
    DestroyWidget<CameraFadeWidget>(main ? main->gameObject() : nullptr);
}

void CGCameraHelper::Shake(float duration, float amplitude, float frequency) {
    engine::GameObject* object = CutSceneObject();
    if (!object) return;
    // An existing widget is reused, so repeated shakes don't pile up components.
    auto* shake = object->GetComponent<CameraShakeWidget>();
    if (!shake) shake = object->AddComponent<CameraShakeWidget>();
    shake->ShaKeAny(duration, amplitude, frequency);
}

void CGCameraHelper::DelShake() {
    engine::Camera* cg = StoryCGPoolMgr::ExistingCGCamera();
    DestroyWidget<CameraShakeWidget>(cg ? cg->gameObject() : nullptr);
}

void CGCameraHelper::CameraReplace(bool toMainCamera, bool useFade, Complete complete) {
    // May create the cut-scene camera even when switching to the main one; creation also turns the
    // projected shadow off.
    engine::Camera* cg = StoryCGPoolMgr::CGCamera();
    engine::Camera* main = StoryCGPoolMgr::Instance()->MainCamera();
    if (!cg || !main) {
        if (complete) complete();
        return;
    }
    if (!useFade) {
        cg->SetEnabled(!toMainCamera);
        main->SetEnabled(toMainCamera);
        if (ShadowWidget* shadow = ShadowWidget::Instance()) shadow->Enable(toMainCamera);
        // Runs last, so the callback already sees the swapped cameras and shadow.
        if (complete) complete();
        return;
    }
    // For toMainCamera = true, left is the cut-scene camera and other the main one.
    engine::Ref<engine::Camera> left = toMainCamera ? cg : main;
    engine::Ref<engine::Camera> other = toMainCamera ? main : cg;
    CameraFadeWidget::FadeOut(left->gameObject(), kSwapFadeSeconds, [left, other, complete = std::move(complete)] {
        // Switched off only after its fade-out; the other camera comes on in this same callback.
        if (engine::Camera* l = left.get()) l->SetEnabled(false);
        engine::Camera* o = other.get();
        if (!o) {
            if (complete) complete();
            return;
        }
        o->SetEnabled(true);
        CameraFadeWidget::FadeIn(o->gameObject(), kSwapFadeSeconds, [complete] {
            if (complete) complete();
        });
    });
}

void CGCameraHelper::CameraCullingMask(bool mainCamera, bool show, const std::vector<int32_t>& layers) {
    // Edits to the cut-scene camera last only until the next CGCameraCreate, which SetCamera calls
    // and which writes the fixed mask again.
    engine::Camera* camera = mainCamera ? StoryCGPoolMgr::Instance()->MainCamera() : StoryCGPoolMgr::CGCamera();
    if (!camera) return;
    // Unsigned, so that setting or clearing bit 31 stays clear of the sign bit.
    uint32_t mask = static_cast<uint32_t>(camera->cullingMask);
    for (int32_t layer : layers) {
        // In C++ -1 % 32 is -1, and shifting by a negative count is undefined.
        if (layer < 0) {
            engine::Debug::LogError("CGCameraHelper.CameraCullingMask: layer " + std::to_string(layer) +
                                    " is negative; layers are 0 or more");
            continue;
        }
        // Layer 35 gives 35 % 32 = 3, so bit = 8. With mask 12, hiding it leaves 12 & ~8 = 4.
        const uint32_t bit = 1u << (layer % 32);
        mask = show ? (mask | bit) : (mask & ~bit);
    }
    // Written once after the loop; an empty list puts the same mask back.
    camera->cullingMask = static_cast<int32_t>(mask);
}
