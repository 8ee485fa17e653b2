#pragma once
// The NPC close-up camera: a camera (placed by scene authors) that frames one non-player
// character for a dialogue, drawing only the "Npc" layer over the scene drawn blurred by a
// second camera, NpcSceneCameraWidget, on its child "NPCameraScene". moveTo frames an NPC from
// a focus object ("npcTargetFocus") placed in front of it; Release hands the view back to the
// player camera and the role shadow. One at a time: Instance is the last one made. Main thread.
#include <cstdint>
#include <functional>

#include "platform/engine/math/Vector.h"
#include "platform/engine/scene/Component.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
}  // namespace engine
class IE_Blur;
class Npc;

class NpcSceneCameraWidget : public engine::Component {
public:
    static constexpr const char* kBlurMask = "texture/BlurMask";

    // On: draws "Ground", "BlockCameraMask" and "Default" cleared with the sky at depth -1,
    // blurred; off: draws nothing, does not clear, depth -3, no blur.
    void Enable(bool on);
    engine::Camera* camera() const { return c.get(); }
    IE_Blur* blur() const;

protected:
    void Awake() override;

private:
    engine::Ref<engine::Camera> c;
    engine::Ref<engine::Component> blur_;
};

class NpcCameraWidget : public engine::Component {
public:
    using Callback = std::function<void()>;

    engine::Vector2 Offize{0, 0};  // x: in front of the NPC along its forward, y: height
    float fadeIn = 0.5f, fadeOut = 0.5f;  // not read

    ~NpcCameraWidget() override;
    static NpcCameraWidget* Instance() { return instance_; }

    // Frames the NPC: moves it to the "Npc" layer, puts the focus object at its position +
    // forward x offsetX + up x offsetY looking at its position + up, and the camera there;
    // then calls back. An NPC at the invalid position is not framed (the camera stays) but the
    // callback still runs, so a dialogue waiting on it goes on.
    void moveTo(Npc* npc, Callback onComplete, float offsetX, float offsetY);
    // Own camera: the "Npc" layer (on) or nothing (off); the scene camera likewise.
    void Enable(bool on);
    // The shadow back on, the NPC back on the "Role" layer, this camera off, the player camera
    // on; then the callback.
    void Release(Callback onComplete);
    // Destroys its object and the focus object.
    void Dispose();
    // Disposes Instance, if any, and clears it (quit).
    static void ReleaseRes();

    engine::Camera* camera() const { return c.get(); }
    NpcSceneCameraWidget* sceneCamera() const { return _nscw.get(); }
    engine::GameObject* focus() const { return _npcTargetFocus.get(); }
    Npc* target() const;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Focus object and camera placed in front of the target; false when the target is at the
    // invalid position (nothing moved).
    bool Place(float offsetX, float offsetY);

    static inline NpcCameraWidget* instance_ = nullptr;

    engine::Ref<engine::Camera> c;
    engine::Ref<engine::Component> _target;
    Npc* targetNpc_ = nullptr;  // read only while _target is live
    engine::Vector2 _OldOffize{0, 0};
    engine::Ref<engine::GameObject> _npcTargetFocus;
    engine::Ref<NpcSceneCameraWidget> _nscw;
    engine::Ref<engine::Transform> _transform;
};
