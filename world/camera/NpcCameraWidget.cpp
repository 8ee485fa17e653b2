/*
 * Frames one NPC with two cameras: this one draws the NPC layer, and a child camera draws the
 * blurred scene. moveTo stores the target and places a focus object, whose pose is then copied to
 * the camera; Enable switches both cameras through their culling masks. Release undoes the layer
 * change and gives the view back to the player camera. The focus object lives outside the camera's
 * hierarchy, so Dispose destroys both.
 */
#include "world/camera/NpcCameraWidget.h"

#include "core/scene/LayerHelper.h"
#include "core/scene/MathHelper.h"
#include "entities/npc/Npc.h"
#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "world/camera/PlayerCameraWidget.h"
#include "world/camera/ShadowWidget.h"
#include "world/imageeffects/IE_Blur.h"

namespace {
// Layer 3 gives 8. A layer outside 0 to 31 gives an empty mask, because shifting by such a number
// is undefined; the unsigned 1 lets layer 31 work too.
int32_t MaskOf(int32_t layer) { return layer >= 0 && layer < 32 ? static_cast<int32_t>(1u << layer) : 0; }
bool InEditor() {
    const engine::RuntimePlatform p = engine::Application::platform();
    return p == engine::RuntimePlatform::OSXEditor || p == engine::RuntimePlatform::WindowsEditor;
}
}  // namespace

// ---- NpcSceneCameraWidget ----

void NpcSceneCameraWidget::Awake() {
    c = GetComponent<engine::Camera>();
    IE_Blur* blur = gameObject()->AddComponent<IE_Blur>();
    // The blur starts off; Enable switches it together with the camera.
    blur->SetEnabled(false);
    blur->mask = engine::Resources::Load<engine::Texture2D>(kBlurMask);
    blur_ = blur;
}


void NpcSceneCameraWidget::Enable(bool on) {
    if (engine::Camera* camera = c.get()) {
        if (on) {
            camera->cullingMask = MaskOf(LayerHelper::Ground()) | MaskOf(LayerHelper::BlockCameraMask()) |
                                  MaskOf(LayerHelper::Default());
            camera->depth = -1;
            camera->clearFlags = engine::CameraClearFlags::Skybox;
        } else {
            camera->cullingMask = 0;
            camera->depth = -3;
            camera->clearFlags = engine::CameraClearFlags::Nothing;
        }
    }
    if (IE_Blur* b = blur()) b->SetEnabled(on);
}

// The cast relies on Awake being the one place that fills blur_, and with an IE_Blur.
IE_Blur* NpcSceneCameraWidget::blur() const { return static_cast<IE_Blur*>(blur_.get()); }

// ---- NpcCameraWidget ----

NpcCameraWidget::~NpcCameraWidget() {
    if (instance_ == this) instance_ = nullptr;
}

void NpcCameraWidget::OnDestroy() {
    // Clears the pointer just for its holder, so a newer camera stays registered.
    if (instance_ == this) instance_ = nullptr;
}

void NpcCameraWidget::Awake() {
    instance_ = this;
    engine::GameObject* focus = engine::GameObject::Create("npcTargetFocus");
    // The focus object outlives scene changes, so it has to be destroyed by hand in Dispose.
    engine::DontDestroyOnLoad(focus);
    _npcTargetFocus = focus;
    c = GetComponent<engine::Camera>();
    _transform = transform();
    engine::GameObject* scene = engine::GameObject::Create("NPCameraScene");
    // As a child, the scene camera moves with this one, so Place needs to move just the parent.
    scene->transform()->SetParent(transform(), false);
    engine::Camera* sceneCamera = scene->AddComponent<engine::Camera>();
    sceneCamera->clearFlags = engine::CameraClearFlags::Nothing;
    sceneCamera->allowHDR = false;
    sceneCamera->allowMSAA = false;
    sceneCamera->depth = -2;
    NpcSceneCameraWidget* widget = scene->AddComponent<NpcSceneCameraWidget>();
    widget->Enable(false);
    _nscw = widget;
}

// The weak reference decides whether the raw pointer may be used; a destroyed NPC reads as null.
Npc* NpcCameraWidget::target() const { return _target.get() ? targetNpc_ : nullptr; }

bool NpcCameraWidget::Place(float offsetX, float offsetY) {
    Npc* npc = target();
    engine::GameObject* focus = _npcTargetFocus.get();
    if (!npc || !focus) return false;
    const engine::Vector3 at = npc->Position();
    // This check comes before anything is moved, so a refused placement leaves focus and camera
    // where they were.
    if (MathHelper::IsInvalid(at)) return false;
    engine::Transform* node = npc->Transform();
    const engine::Vector3 base = node ? node->position() : at;
    engine::Transform* f = focus->transform();
    // For an NPC at the origin facing +z, offsets of 2 and 1.5 put the focus at (0, 1.5, 2),
    // looking back at (0, 1, 0).
    f->SetPosition(base + npc->Forward() * offsetX + engine::Vector3::up() * offsetY);
    f->LookAt(at + engine::Vector3::up());
    if (engine::Transform* own = _transform.get()) {
        // An invalid result is not copied to the camera's position, though the rotation still is.
        if (!MathHelper::IsInvalid(f->position())) own->SetPosition(f->position());
        own->SetRotation(f->rotation());
    }
    return true;
}

void NpcCameraWidget::moveTo(Npc* npc, Callback onComplete, float offsetX, float offsetY) {
    _target = npc;
    targetNpc_ = npc;
    if (npc) npc->ChangeLayer(LayerHelper::Npc());
    // Both copies get the same value, so Update does not see a change and place the camera a
    // second time.
    if (InEditor()) Offize = _OldOffize = {offsetX, offsetY};
    Place(offsetX, offsetY);
    if (onComplete) onComplete();
}

void NpcCameraWidget::Enable(bool on) {
    if (engine::Camera* camera = c.get()) camera->cullingMask = on ? MaskOf(LayerHelper::Npc()) : 0;
    if (NpcSceneCameraWidget* scene = _nscw.get()) scene->Enable(on);
}

void NpcCameraWidget::Release(Callback onComplete) {
    if (ShadowWidget* shadow = ShadowWidget::Instance()) shadow->Enable(true);
    // A destroyed NPC is skipped, and the rest of the hand-back still runs. The target stays set
    // after Release.
    if (Npc* npc = target()) npc->ChangeLayer(LayerHelper::Role());
    Enable(false);
    if (PlayerCameraWidget* player = PlayerCameraWidget::Instance()) player->SetEnable(true);
    if (onComplete) onComplete();
}

void NpcCameraWidget::Dispose() {
    if (engine::GameObject* focus = _npcTargetFocus.get()) engine::Object::Destroy(focus);
    _npcTargetFocus = nullptr;
    if (engine::GameObject* own = gameObject()) engine::Object::Destroy(own);
}

void NpcCameraWidget::ReleaseRes() {
    if (NpcCameraWidget* camera = instance_) camera->Dispose();
    // Cleared here as well, so Instance reads null at once, whenever the destruction itself takes
    // effect.
    instance_ = nullptr;
}

void NpcCameraWidget::Update() {
    if (!InEditor() || !target()) return;
    // The limit is on the squared length, so 1e-10 means a change of 0.00001. Smaller steps add
    // up, since the old value is stored only when the camera is placed.
    if ((Offize - _OldOffize).sqrMagnitude() < 1e-10f) return;
    _OldOffize = Offize;
    Place(Offize.x, Offize.y);
}
