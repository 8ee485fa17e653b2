// The player camera. The five handlers live in an array indexed by their type, made once by
// the first initilize, so the per-frame lookup is an index. The target is kept as the
// interface plus, for engine objects, a weak reference: a destroyed entity then reads as a
// disposed target instead of a dangling one.
#include "world/camera/PlayerCameraWidget.h"

#include <algorithm>
#include <cmath>

#include "core/config/AppSetting.h"
#include "core/scene/GameTagLayers.h"
#include "core/scene/LayerHelper.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/render/FlareLayer.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "world/camera/CameraShakeWidget.h"
#include "world/camera/FallHandler.h"
#include "world/camera/FixedHandler.h"
#include "world/camera/FreeHandler.h"
#include "world/camera/SkyHandler.h"
#include "world/camera/TurnHandler.h"
#include "world/imageeffects/ScannerEffect.h"

using engine::Vector3;

namespace {
// Layer 5 gives 32. A layer outside 0 to 31 gives an empty mask instead of an undefined shift.
int32_t MaskOf(int32_t layer) { return layer >= 0 && layer < 32 ? static_cast<int32_t>(1u << layer) : 0; }
}  // namespace

PlayerCameraWidget::PlayerCameraWidget()
    : collisionLayers(MaskOf(LayerHelper::BlockCameraMask())), occlusionLayers(MaskOf(LayerHelper::OcclusionMask())) {}

PlayerCameraWidget::~PlayerCameraWidget() {
    // Only the registered camera clears the pointer, so destroying an older one leaves its
    // successor in place.
    if (instance_ == this) instance_ = nullptr;
}

void PlayerCameraWidget::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

// May run more than once on the same camera: it registers the camera again, scales the distances
// from their first values, takes the current culling mask as the one to restore, and keeps
// handlers already made. The active handler's Start comes after all of this, because it works on
// the camera's fields.
void PlayerCameraWidget::initilize() {
    instance_ = this;
    disposed_ = false;
    const float h = static_cast<float>(engine::Screen::height());
    // A screen height of zero would divide by zero; the reference ratio is used instead and makes
    // the scale 1.
    _curScreenRatio = h > 0 ? static_cast<float>(engine::Screen::width()) / h : AppSetting::SCREEN_RATIO;
    // The unscaled distances are remembered on the first run. With a distance of 10 and a scale of
    // 1.2, each run gives 12; scaling the field itself would give 14.4 the second time.
    if (!distancesTaken_) {
        distancesTaken_ = true;
        startMinDistance_ = minDistance;
        startDistance_ = distance;
        startMaxDistance_ = maxDistance;
    }
    // A wider screen brings the camera nearer: at twice the reference ratio the distances are
    // halved.
    const float scale = AppSetting::SCREEN_RATIO / _curScreenRatio;
    minDistance = startMinDistance_ * scale;
    distance = startDistance_ * scale;
    maxDistance = startMaxDistance_ * scale;
    _enable = true;
    _t = transform();
    _camera = GetComponent<engine::Camera>();
    // SetEnable(true) restores this mask, so layers to be left out for good must be removed before
    // initilize runs.
    if (engine::Camera* camera = _camera.get()) _masklayer = camera->cullingMask;
    // Slot 1 is Free and stands for all five, which are made together. Slot 0 stays empty, as the
    // types begin at 1.
    if (!_handlers[1]) {
        _handlers[static_cast<size_t>(CameraHandlerType::Free)] = std::make_unique<FreeHandler>(this);
        _handlers[static_cast<size_t>(CameraHandlerType::Fixed)] = std::make_unique<FixedHandler>(this);
        _handlers[static_cast<size_t>(CameraHandlerType::Trun)] = std::make_unique<TurnHandler>(this);
        _handlers[static_cast<size_t>(CameraHandlerType::Fall)] = std::make_unique<FallHandler>(this);
        _handlers[static_cast<size_t>(CameraHandlerType::Sky)] = std::make_unique<SkyHandler>(this);
    }
    if (CameraHandler* active = activeHandler()) active->Start();
    _focalOffsetY = _defaultFocalOffset ? 1.0f : 0.0f;
}

void PlayerCameraWidget::Dispose() {
    if (disposed_) return;
    // Set first, so a second call returns at once, and OpenScanner and getCamera no longer add or
    // look up components on an object that is going away.
    disposed_ = true;
    if (instance_ == this) instance_ = nullptr;
    // The focal point is a separate object kept across scene loads, so destroying the camera's
    // object would leave it behind.
    if (engine::Transform* focal = focalPoint_.get()) engine::Object::Destroy(focal->gameObject());
    focalPoint_ = nullptr;
    if (ScannerEffect* scan = scannerEffect()) scan->Dispose();
    _scannerEffect = nullptr;
    _isOpenScanner = false;
    if (CameraShakeWidget* shake = _shakeWidget.get()) engine::Object::Destroy(shake);
    _shakeWidget = nullptr;
    target_ = nullptr;
    targetLife_ = nullptr;
    _camera = nullptr;
    _t = nullptr;
    if (engine::GameObject* own = gameObject()) engine::Object::Destroy(own);
}

// Makes the shake component on first use. One already on the object is taken over instead of
// adding a second, and a reference whose component has been destroyed is looked up again. Returns
// null once the camera is disposed or before initilize has set the transform.
CameraShakeWidget* PlayerCameraWidget::GetShakeWidget() {
    engine::Transform* node = _t.get();
    if (!node || !node->gameObject()) return nullptr;
    if (!_shakeWidget.IsLive()) {
        engine::GameObject* object = node->gameObject();
        CameraShakeWidget* shake = object->GetComponent<CameraShakeWidget>();
        _shakeWidget = shake ? shake : object->AddComponent<CameraShakeWidget>();
    }
    return _shakeWidget.get();
}

// The cast holds because OpenScanner is where the reference is filled, and with a ScannerEffect.
ScannerEffect* PlayerCameraWidget::scannerEffect() const { return static_cast<ScannerEffect*>(_scannerEffect.get()); }

void PlayerCameraWidget::OpenScanner(engine::Color color, float fogValue, bool tween) {
    // While the scanner is open, a further call is ignored, including its colour and fog value;
    // CloseScanner has to come first.
    if (_isOpenScanner) return;
    engine::GameObject* object = gameObject();
    if (!object || disposed_) return;
    _isOpenScanner = true;
    ScannerEffect* scan = scannerEffect();
    if (!scan || scan->IsDestroyed()) {
        scan = object->GetComponent<ScannerEffect>();
        if (!scan) scan = object->AddComponent<ScannerEffect>();
        // Init runs when the effect is newly attached to this reference, not on each opening.
        scan->Init();
        _scannerEffect = scan;
    }
    // The scan starts at the focal point, which FocalPoint creates if there is none yet.
    scan->ScannerOrigin = FocalPoint();
    scan->open(tween, fogValue, color);
}

void PlayerCameraWidget::CloseScanner(bool tween) {
    ScannerEffect* scan = scannerEffect();
    if (!_isOpenScanner || !scan) return;
    // Cleared before the closing tween ends, so the scanner can be opened again while it is still
    // fading.
    _isOpenScanner = false;
    // The closing callback may run after this camera is gone, so it holds a weak reference and not
    // this.
    engine::Ref<PlayerCameraWidget> self(this);
    scan->close(
        [self] {
            // Writes the culling mask again from the enabled state at that moment, so a camera
            // disabled during the tween stays disabled.
            if (PlayerCameraWidget* camera = self.get()) camera->SetEnable(camera->_enable);
        },
        tween);
}

void PlayerCameraWidget::Release() {
    if (PlayerCameraWidget* camera = instance_) camera->Dispose();
    instance_ = nullptr;
}

// Returns the existing main camera's widget, adds one to a main camera object that lacks it, or
// builds the whole object. The lens and rendering settings are applied just to an object built
// here; the settings at the end apply in all three cases and overwrite what an existing widget
// had.
PlayerCameraWidget* PlayerCameraWidget::CreateMianCamera() {
    engine::GameObject* object = engine::GameObject::Find(GameTagLayers::MainCamera);
    PlayerCameraWidget* widget = object ? object->GetComponent<PlayerCameraWidget>() : nullptr;
    if (!object) {
        object = engine::GameObject::Create(GameTagLayers::MainCamera);
        auto* camera = object->AddComponent<engine::Camera>();
        // Must come before initilize, which stores this mask. Otherwise SetEnable and cullingLayer
        // would bring the UI layers back.
        camera->cullingMask &= ~(MaskOf(LayerHelper::UI()) | MaskOf(LayerHelper::NoMainCamera()));
        object->AddComponent<engine::FlareLayer>();
        widget = object->AddComponent<PlayerCameraWidget>();
        widget->initilize();
        engine::DontDestroyOnLoad(object);
        camera->fieldOfView = 60;
        camera->depth = -1;
        object->SetTag(GameTagLayers::MainCamera);
        camera->useOcclusionCulling = false;
        camera->nearClipPlane = 0.1f;
        camera->farClipPlane = 1500;
        camera->allowHDR = false;
        camera->allowMSAA = false;
    } else if (!widget) {
        widget = object->AddComponent<PlayerCameraWidget>();
        widget->initilize();
    }
    widget->collisionLayers = MaskOf(LayerHelper::BlockCameraMask()) | MaskOf(LayerHelper::Ground());
    widget->originRotation = {0, 10};
    widget->targetOffset = Vector3::up();
    return widget;
}

// Null for a type outside 1 to 5 and also before initilize has made the handlers, so callers check
// the result.
CameraHandler* PlayerCameraWidget::handler(CameraHandlerType type) const {
    const auto index = static_cast<int32_t>(type);
    if (index < 1 || index > 5) return nullptr;
    return _handlers[static_cast<size_t>(index)].get();
}

void PlayerCameraWidget::Update() {
    if (CameraHandler* active = activeHandler()) active->Update();
}

void PlayerCameraWidget::LateUpdate() {
    if (CameraHandler* active = activeHandler()) active->LateUpdate();
}

// ---- target and focal point ----

IPlayerCameraTarget* PlayerCameraWidget::liveTarget() const {
    if (!target_) return nullptr;
    // The flag tells a target that is no engine object, and so has no weak reference, from one
    // that was destroyed. The test must come before IsDispose, which would otherwise be called on
    // a dangling pointer.
    if (targetIsObject_ && !targetLife_) return nullptr;
    return target_->IsDispose() ? nullptr : target_;
}

// Finds or creates the focal point on first use and again after it was destroyed. UpdateFocalPoint
// and UpdateFocalPointImm do not create it; they do nothing until this has run.
engine::Transform* PlayerCameraWidget::FocalPoint() {
    if (!focalPoint_) {
        engine::GameObject* focal = engine::GameObject::Find("focalPoint");
        if (!focal) focal = engine::GameObject::Create("focalPoint");
        engine::DontDestroyOnLoad(focal);
        focalPoint_ = focal->transform();
        // A new focal point starts at the target, so the first frames do not travel there from the
        // origin.
        if (IPlayerCameraTarget* t = liveTarget()) focal->transform()->SetPosition(t->Position() + t->Rotation() * targetOffset);
    }
    return focalPoint_.get();
}

void PlayerCameraWidget::LookAtTargetImm(IPlayerCameraTarget* t) {
    target_ = t;
    // A target that is also an engine object gets a weak reference; for any other kind, the caller
    // must keep it alive until RemoveLookAt or a new target.
    auto* object = dynamic_cast<engine::Object*>(t);
    targetIsObject_ = object != nullptr;
    targetLife_ = object;
    // Null ends the following; the focal point stays where it was.
    if (!t) return;
    if (engine::Transform* focal = FocalPoint()) focal->SetPosition(t->Position() + t->Rotation() * targetOffset);
    if (CameraHandler* active = activeHandler()) active->LookAtTargetImm(false);
}

void PlayerCameraWidget::LookAtTargetImm(bool useLast) {
    if (!target_) return;
    UpdateFocalPointImm();
    if (CameraHandler* active = activeHandler()) active->LookAtTargetImm(useLast);
}

// Puts the focal point on the target in one step, with neither the offset smoothing nor the follow
// easing of UpdateFocalPoint.
void PlayerCameraWidget::UpdateFocalPointImm() {
    IPlayerCameraTarget* t = liveTarget();
    engine::Transform* focal = focalPoint_.get();
    if (!t || !focal) return;
    const engine::Quaternion rotation = t->Rotation();
    const Vector3 offset = relativeOffset ? rotation * targetOffset : targetOffset;
    focal->SetPosition(t->Position() + offset + Vector3::up() * _focalOffsetY);
    focal->SetRotation(rotation);
}

// The per-frame counterpart of UpdateFocalPointImm. The caller owns currentOffset and must pass
// the same variable each frame, since it carries the smoothed offset from one call to the next.
void PlayerCameraWidget::UpdateFocalPoint(Vector3& currentOffset) {
    IPlayerCameraTarget* t = liveTarget();
    engine::Transform* focal = focalPoint_.get();
    if (!t || !focal) return;
    const engine::Quaternion rotation = t->Rotation();
    Vector3 offset = relativeOffset ? rotation * targetOffset : targetOffset;
    const float dt = engine::Time::deltaTime();
    if (smoothOffset) {
        // With a speed of 5 and a frame of 0.02 s, k is 0.1 and a tenth of the gap closes. The
        // clamp makes a long frame land on the offset and not beyond it.
        const float k = engine::Mathf::Clamp01(smoothOffsetSpeed * dt);
        currentOffset = currentOffset + (offset - currentOffset) * k;
        offset = currentOffset;
    }
    const Vector3 wanted = t->Position() + offset + Vector3::up() * _focalOffsetY;
    if (followType == FollowType::Fixed) {
        focal->SetPosition(wanted);
    } else if (followType == FollowType::Smooth) {
        const Vector3 at = focal->position();
        // At 0.05 s per frame the factor is 0.2: a focal point at 0 with its goal at 10 goes to 2,
        // then 3.6. From 0.25 s per frame it arrives in one step.
        focal->SetPosition(at + (wanted - at) * engine::Mathf::Clamp01(4 * dt));
    }
    // The rotation follows at once in both follow types; only the position is eased.
    focal->SetRotation(rotation);
}

// All three fields change together, because liveTarget reads them as one. The focal point keeps
// its last position.
void PlayerCameraWidget::RemoveLookAt() {
    target_ = nullptr;
    targetLife_ = nullptr;
    targetIsObject_ = false;
}

void PlayerCameraWidget::SetDefaultFocalOffset(bool on) {
    // Kept in a static, so a camera made later picks it up in initilize; an existing one gets it
    // right away.
    _defaultFocalOffset = on;
    if (instance_) instance_->_focalOffsetY = on ? 1.0f : 0.0f;
}

// ---- modes and angles ----

void PlayerCameraWidget::ChangeMode(int32_t type) {
    // Checked before the cast, so a bad number from a caller leaves the current mode running.
    if (type < 1 || type > 5) {
        engine::Debug::LogError("PlayerCameraWidget: camera mode " + std::to_string(type) +
                                " is not one of 1 (Free) to 5 (Sky); the mode stays " +
                                std::to_string(static_cast<int32_t>(HandlerType)));
        return;
    }
    ChangeMode(static_cast<CameraHandlerType>(type));
}

// Switches handlers in a fixed order: the old one exits, its distance and rotation are read, the
// type changes, the new one receives both values, then Execute runs. Choosing the current mode
// again skips onExit but still runs Execute.
void PlayerCameraWidget::ChangeMode(CameraHandlerType type) {
    const auto index = static_cast<int32_t>(type);
    if (index < 1 || index > 5) {
        // The index is an integer, so this picks the other overload, which returns for such a
        // value and does not call back here.
        ChangeMode(index);  // logs the refusal
        return;
    }
    CameraHandler* current = activeHandler();
    CameraHandler* next = handler(type);
    if (!next) {
        HandlerType = type;  // before initilize there are no handlers to hand over
        return;
    }
    // Runs while HandlerType still names the old mode and before its distance is read, so what
    // onExit sets is what the next handler inherits.
    if (current && type != HandlerType) current->onExit();
    // Without a current handler, the next one is given back its own values.
    const float oldDistance = current ? current->oldDistance() : next->oldDistance();
    const engine::Quaternion oldRotation = current ? current->oldRotation() : next->oldRotation();
    HandlerType = type;
    next->setOldDistance(oldDistance);
    next->setOldRotation(oldRotation);
    next->Execute();
}

void PlayerCameraWidget::UpdateAngle(float x, float y) {
    if (CameraHandler* active = activeHandler()) active->UpdateAngle({x, y});
}

void PlayerCameraWidget::UpdateAngleY(float y) {
    if (CameraHandler* active = activeHandler()) active->UpdateAngleY(y);
}

// Applies the same scale as initilize: on a screen twice as wide as the reference ratio, 10
// becomes 5. The result is not limited to minDistance and maxDistance here.
void PlayerCameraWidget::setDistance(float dist) { distance = AppSetting::SCREEN_RATIO * dist / _curScreenRatio; }

Vector3 PlayerCameraWidget::GetOrgPos() {
    CameraHandler* active = activeHandler();
    return active ? active->getOriginalPos() : Vector3::zero();
}

// The angle in degrees, 0 to 180, between the viewing direction and the target's forward. 0 also
// means that there is no camera transform or no live target.
float PlayerCameraWidget::getAngleCameraWithTarget() const {
    const engine::Transform* t = _t.get();
    IPlayerCameraTarget* followed = liveTarget();
    if (!t || !followed) return 0;
    const Vector3 a = t->forward();
    const Vector3 b = followed->Forward();
    const float lengths = a.magnitude() * b.magnitude();
    // A direction of zero length has no angle, and dividing by it would give NaN.
    if (lengths < 1e-15f) return 0;
    // Rounding can push the quotient of two parallel vectors just past 1, where acos returns NaN.
    const float cosine = engine::Mathf::Clamp(Vector3::Dot(a, b) / lengths, -1.0f, 1.0f);
    return std::acos(cosine) * engine::Mathf::Rad2Deg;
}

// ---- rendering and access ----

void PlayerCameraWidget::SetEnable(bool enable) {
    _enable = enable;
    // Disabling empties the culling mask and leaves the component running, so the handlers go on
    // moving the camera. The stored mask is untouched and comes back on enabling.
    if (engine::Camera* camera = getCamera()) camera->cullingMask = enable ? _masklayer : 0;
}

// Changes the stored mask first. While the camera is disabled the change waits there, and the next
// SetEnable(true) applies it; writing it to the camera at once would make a disabled camera draw
// again.
void PlayerCameraWidget::cullingLayer(int32_t layer, bool isHide) {
    if (layer < 0 || layer > 31) {
        engine::Debug::LogError("PlayerCameraWidget: culling layer " + std::to_string(layer) + " is outside 0 to 31");
        return;
    }
    const uint32_t bit = 1u << layer;
    auto mask = static_cast<uint32_t>(_masklayer);
    // Hiding layer 3 in a mask of 15 leaves 7; showing it again gives 15. Repeating either call
    // changes nothing.
    mask = isHide ? (mask & ~bit) : (mask | bit);
    _masklayer = static_cast<int32_t>(mask);
    if (_enable)
        if (engine::Camera* camera = getCamera()) camera->cullingMask = _masklayer;
}

engine::Transform* PlayerCameraWidget::GetTransform() { return instance_ ? instance_->getTransform() : nullptr; }

engine::Camera* PlayerCameraWidget::GetCamera() { return instance_ ? instance_->getCamera() : nullptr; }

engine::Camera* PlayerCameraWidget::getCamera() {
    // Looks the component up again if the reference is empty, for example before initilize. After
    // Dispose it stays empty, so callers must accept null.
    if (!_camera && !disposed_) _camera = GetComponent<engine::Camera>();
    return _camera.get();
}
