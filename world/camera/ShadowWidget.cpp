/*
 * Renders the depth of chosen layers from a child camera into a pooled texture and projects that
 * texture onto the scene from the same spot. Settings are stored in the component and also written
 * to the camera, projector or material once these exist, so they may arrive before or after Start,
 * which builds the child from the stored values. From then on LateUpdate takes a shadow map when
 * there is none and moves the child to the target. A separate frame counter switches the camera
 * between its two layer masks through Enable.
 */
#include "world/camera/ShadowWidget.h"

#include "core/scene/LayerHelper.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/Projector.h"
#include "platform/engine/render/RenderTexture.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "world/camera/EffectMaterial.h"

namespace {
// Layer 8 gives 256; a layer outside 0 to 31 gives 0 and so adds nothing to a combined mask. The
// shift is unsigned so that layer 31 can use the top bit.
int32_t MaskOf(int32_t layer) { return layer >= 0 && layer < 32 ? static_cast<int32_t>(1u << layer) : 0; }
}  // namespace

ShadowWidget::~ShadowWidget() {
    if (instance_ == this) instance_ = nullptr;
    ReleaseShadowMap();
}

ShadowWidget* ShadowWidget::CreateShadow(engine::Transform* target, engine::Vector3 offset, float forward) {
    engine::GameObject* object = engine::GameObject::Find("Shadow");
    if (!object) object = engine::GameObject::Create("Shadow");
    ShadowWidget* shadow = object->GetComponent<ShadowWidget>();
    if (!shadow) shadow = object->AddComponent<ShadowWidget>();
    shadow->SetShadowCullingMask(MaskOf(LayerHelper::MainRole()) | MaskOf(LayerHelper::Role()));
    shadow->SetUnanbleShadowCullingMask(MaskOf(LayerHelper::CGRole()));
    // Set bits are layers the projector skips, hence the complement: only the ground bit stays
    // clear.
    shadow->SetProjectIgnoreLayers(~MaskOf(LayerHelper::Ground()));
    shadow->setFadeoutTexture(engine::Resources::Load<engine::Texture2D>("texture/white"));
    engine::DontDestroyOnLoad(object);
    shadow->SetTarget(target, offset, forward);
    return shadow;
}

void ShadowWidget::Start() {
    engine::GameObject* child = engine::GameObject::Create(kChildName);
    engine::Camera* camera = child->AddComponent<engine::Camera>();
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = {0, 0, 0, 1};
    camera->cullingMask = m_cameraCullingLayers;
    camera->orthographic = true;
    camera->SetAspect(1);
    camera->allowHDR = false;
    camera->allowMSAA = false;
    engine::Projector* projector = child->AddComponent<engine::Projector>();
    projector->orthographic = true;
    projector->ignoreLayers = m_projectIgnoreLayers;
    if (!m_ProjectorMaterial) m_ProjectorMaterial = MakeEffectMaterial(kProjectorShader);
    projector->material = m_ProjectorMaterial;
    // A texture given before Start was only stored, because setFadeoutTexture needs both projector
    // and material to apply it.
    if (m_fadeoutTexture) m_ProjectorMaterial->SetTexture("_FalloffTex", m_fadeoutTexture);
    child->AddComponent<ShadowHelperWidget>();
    // ShadowHelperWidget looks up its parent once, in its own Start, so the child has to be
    // attached by then.
    child->transform()->SetParent(transform(), false);
    child->transform()->SetLocalPosition(engine::Vector3::zero());
    child->transform()->SetLocalRotation(engine::Quaternion::identity());
    m_child = child;
    m_theShadowCamera = camera;
    m_theShadowProjector = projector;
    // Set last, so whoever gets the shadow through Instance finds its camera and projector already
    // made.
    instance_ = this;
}

engine::Camera* ShadowWidget::shadowCamera() const { return m_theShadowCamera.get(); }
engine::Projector* ShadowWidget::shadowProjector() const { return m_theShadowProjector.get(); }

void ShadowWidget::SetTarget(engine::Transform* target, engine::Vector3 offset, float forward) {
    m_targetTransform = target;
    TargetOffset = offset;
    TargetForward = forward;
}

// Changes the camera's mask only and stores no on/off state; before Start there is no camera and
// the call has no effect.
void ShadowWidget::Enable(bool on) {
    if (engine::Camera* camera = shadowCamera())
        camera->cullingMask = on ? m_cameraCullingLayers : m_unanbleCameraCullingLayers;
}

// Reads the live camera first, so after Enable(false) this returns the disabled mask, not the
// stored enabled one.
int32_t ShadowWidget::ShadowCullingMask() const {
    if (engine::Camera* camera = shadowCamera()) return camera->cullingMask;
    return m_cameraCullingLayers;
}

// Writes the enabled mask straight to the camera, which also ends an earlier Enable(false).
void ShadowWidget::SetShadowCullingMask(int32_t mask) {
    m_cameraCullingLayers = mask;
    if (engine::Camera* camera = shadowCamera()) camera->cullingMask = mask;
}

int32_t ShadowWidget::ProjectIgnoreLayers() const {
    if (engine::Projector* projector = shadowProjector()) return projector->ignoreLayers;
    return m_projectIgnoreLayers;
}

void ShadowWidget::SetProjectIgnoreLayers(int32_t mask) {
    m_projectIgnoreLayers = mask;
    if (engine::Projector* projector = shadowProjector()) projector->ignoreLayers = mask;
}

void ShadowWidget::setFadeoutTexture(std::shared_ptr<engine::Object> texture) {
    m_fadeoutTexture = std::move(texture);
    if (shadowProjector() && m_ProjectorMaterial) m_ProjectorMaterial->SetTexture("_FalloffTex", m_fadeoutTexture);
}

void ShadowWidget::MakeShadowMap() {
    m_shadowmap = engine::RenderTexture::GetTemporary(TextureSize, TextureSize, 16, engine::RenderTextureFormat::Depth);
    m_shadowmap->isPowerOfTwo = true;
    if (engine::Camera* camera = shadowCamera()) camera->targetTexture = m_shadowmap;
    if (m_ProjectorMaterial) {
        m_ProjectorMaterial->SetTexture("_ShadowTex", m_shadowmap);
        m_ProjectorMaterial->SetFloat("_Ismoblie",
                                      engine::Application::platform() == engine::RuntimePlatform::Android ? 1.0f : 0.0f);
    }
}

// Detaches the map from camera and material before giving it back, since the pool may hand the
// same texture to another user. The comparisons leave a texture alone that someone else has put
// there. Resetting the pointer makes repeated calls harmless, as when disable, destroy and the
// destructor follow one another.
void ShadowWidget::ReleaseShadowMap() {
    if (!m_shadowmap) return;
    if (engine::Camera* camera = shadowCamera(); camera && camera->targetTexture == m_shadowmap)
        camera->targetTexture = nullptr;
    if (m_ProjectorMaterial && m_ProjectorMaterial->GetTexture("_ShadowTex") == m_shadowmap)
        m_ProjectorMaterial->SetTexture("_ShadowTex", nullptr);
    engine::RenderTexture::ReleaseTemporary(m_shadowmap);
    m_shadowmap.reset();
}

// Without a map only the size is kept, and the next LateUpdate uses it.
void ShadowWidget::ResetRenderTexture(int32_t size) {
    TextureSize = size;
    if (!m_shadowmap) return;
    ReleaseShadowMap();
    MakeShadowMap();
}

void ShadowWidget::LateUpdate() {
    if (!m_shadowmap) MakeShadowMap();
    engine::Transform* target = m_targetTransform.get();
    engine::GameObject* child = m_child.get();
    if (!target || !child) return;
    const engine::Vector3 t = target->position();
    const engine::Vector3 lookAt = t + target->forward() * TargetForward;
    engine::Transform* node = child->transform();
    // Position comes before LookAt, because the rotation is worked out from where the node stands.
    node->SetPosition(t + TargetOffset);
    node->LookAt(lookAt);
    // With the default offset (-7, 10, -2) and TargetForward 0, d is the square root of 153, about
    // 12.37. The camera then covers depths 6.07 to 18.67, centred on the look-at point, while the
    // projector covers 12.37 to 15.37, so surfaces nearer than that point receive no shadow.
    const float d = engine::Vector3::Distance(node->position(), lookAt);
    if (engine::Camera* camera = shadowCamera()) {
        camera->orthographicSize = kViewSize;
        camera->nearClipPlane = d - kViewSize;
        camera->farClipPlane = d + kViewSize;
        camera->useOcclusionCulling = false;
    }
    if (engine::Projector* projector = shadowProjector()) {
        projector->orthographicSize = kViewSize;
        projector->nearClipPlane = d;
        projector->farClipPlane = d + CastingDistance;
    }
    if (m_ProjectorMaterial) m_ProjectorMaterial->SetTexture("_ShadowTex", m_shadowmap);
}

void ShadowWidget::OnDisable() { ReleaseShadowMap(); }

void ShadowWidget::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
    ReleaseShadowMap();
}

void ShadowWidget::Dispose() {
    if (engine::GameObject* own = gameObject()) engine::Object::Destroy(own);
}

void ShadowWidget::Release() {
    if (ShadowWidget* shadow = instance_) shadow->Dispose();
    // Cleared here as well, so Instance is null on return whenever the engine runs OnDestroy.
    instance_ = nullptr;
}

void ShadowHelperWidget::Start() {
    engine::Transform* parent = transform()->parent();
    m_Shadow = parent && parent->gameObject() ? parent->gameObject()->GetComponent<ShadowWidget>() : nullptr;
}

// Does not search for an existing object, so every call adds another counter.
AutoQualityWidget* AutoQualityWidget::Create() {
    engine::GameObject* object = engine::GameObject::Create("AutoQualityWidget");
    engine::DontDestroyOnLoad(object);
    return object->AddComponent<AutoQualityWidget>();
}

namespace {
// Real time since start-up at full precision (the float form loses the frame-rate boundary).
double RealNow() {
    const engine::Clock* clock = engine::Time::Current();
    // Without a clock the time stays 0, and Update never gets past its interval check.
    return clock ? clock->RealtimeSinceStartup() : 0.0;
}
}  // namespace

void AutoQualityWidget::Start() {
    lastInterval = RealNow();
    frames = 0;
}

void AutoQualityWidget::Update() {
    ++frames;
    const double now = RealNow();
    // Past this check the elapsed time is above updateInterval, so with a non-negative interval
    // the division below cannot be by zero. For example, 20 frames in 1.01 seconds give about
    // 19.8, which is verdict 0.
    if (now <= lastInterval + updateInterval) return;
    currFPS = static_cast<float>(frames / (now - lastInterval));
    frames = 0;
    lastInterval = now;
    const int32_t verdict = currFPS >= kMinFps ? 1 : 0;
    if (verdict == verdict_) return;
    ShadowWidget* shadow = ShadowWidget::Instance();
    // Leaving before verdict_ is stored keeps the change pending, so the next measurement tries
    // again.
    if (!shadow) return;  // told once a shadow exists
    verdict_ = verdict;
    shadow->Enable(verdict == 1);
}
