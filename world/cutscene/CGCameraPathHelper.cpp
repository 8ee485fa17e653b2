#include "world/cutscene/CGCameraPathHelper.h"

#include <memory>
#include <utility>

#include "platform/engine/render/Camera.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "world/camerapath/CameraPathAnimator.h"
#include "world/cutscene/CGPreloadHelper.h"
#include "world/cutscene/StoryCGPoolMgr.h"

namespace {

// The path object registered under id, or null.
engine::GameObject* PathObject(int32_t id) {
    auto& paths = StoryCGPoolMgr::Instance()->CPS;
    auto it = paths.find(id);
    return it != paths.end() && it->second.IsLive() ? it->second.get() : nullptr;
}

// Stops the path object's animator, destroys the object and takes id out of CPS, when id
// still names that live object.
void RemovePath(int32_t id, engine::GameObject* object) {
    auto& paths = StoryCGPoolMgr::Instance()->CPS;
    auto it = paths.find(id);
    if (it == paths.end() || !object || object->IsDestroyed() || it->second.get() != object) return;
    if (auto* animator = object->GetComponent<CameraPathAnimator>()) animator->Stop();
    engine::Object::Destroy(object);
    paths.erase(it);
}

// Back to the start of the animator's direction of play, so the next Play begins a new pass.
void Rewind(CameraPathAnimator* animator) {
    using Mode = CameraPathAnimator::animationModes;
    const bool backwards = animator->animationMode == Mode::reverse || animator->animationMode == Mode::reverseLoop ||
                           (animator->animationMode == Mode::pingPong && animator->pingPongDirection < 0);
    animator->Stop();
    if (backwards) animator->Seek(1.0f);
}

}  // namespace

void CGCameraPathHelper::PlayCameraPath(int32_t uid, int32_t id, Complete complete) {
    actionUid = uid;
    cpid = id;
    engine::Camera* camera = StoryCGPoolMgr::CGCamera();
    CGPreloadHelper::LoadCameraPath(id);
    engine::GameObject* object = PathObject(id);
    auto* animator = object ? object->GetComponent<CameraPathAnimator>() : nullptr;
    if (!animator) {
        if (complete) complete();
        return;
    }
    if (camera) animator->animationObject = camera->transform();
    // The cut-scene decides when the path plays: a Start still to come must not restart it.
    animator->playOnStart = false;
    auto pending = std::make_shared<Complete>(std::move(complete));
    engine::Ref<engine::GameObject> started = object;
    // No owner on the handler: the list lives on the animator, and a second play of the same
    // path adds its own handler that must still run after this one has destroyed the object.
    animator->AnimationFinishedEvent.Add(Delegate<void()>([id, started, pending] {
        RemovePath(id, started.get());
        Complete run = std::move(*pending);
        *pending = nullptr;
        if (run) run();
    }));
    Rewind(animator);
    animator->Play();
}

void CGCameraPathHelper::StopCameraPath(int32_t id) {
    if (engine::GameObject* object = PathObject(id)) RemovePath(id, object);
}
