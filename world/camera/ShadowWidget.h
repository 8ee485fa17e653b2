#pragma once
// The projected role shadow: a child camera ("ChildCamProjector") renders the depth of the
// chosen role layers into a square shadow map, and a texture projector at the same place
// projects it through a multiply material onto the ground. Camera and projector follow one
// target node at a fixed world offset, aimed TargetForward ahead of it. One shadow at a time:
// Instance is set when the component starts and cleared when it goes.
//
// The shadow map is a temporary render texture: it is given back to the pool when the
// component is disabled or destroyed (and when its size changes), and the next frame's step
// takes a new one. Main thread.
#include <cstdint>
#include <memory>

#include "platform/engine/math/Vector.h"
#include "platform/engine/scene/Component.h"

namespace engine {
class Camera;
class GameObject;
class Material;
class Object;
class Projector;
class RenderTexture;
class Transform;
}  // namespace engine

class ShadowWidget : public engine::Component {
public:
    static constexpr const char* kProjectorShader = "Shadow/ShadowProjectorMultiply";
    static constexpr const char* kChildName = "ChildCamProjector";
    static constexpr float kViewSize = 6.3f;  // orthographic half size of camera and projector

    float Lightness = 0.5f;  // not read
    int32_t TextureSize = 512;
    float CastingDistance = 3;
    float TargetForward = 0;
    engine::Vector3 TargetOffset{-7, 10, -2};

    ~ShadowWidget() override;

    static ShadowWidget* Instance() { return instance_; }
    // The shadow as the scripts make it: the scene object "Shadow" (made with this component
    // when missing, kept across scene loads) drawing "MainRole" and "Role" while enabled and
    // "CGRole" while disabled, projecting on "Ground" only, with the fall-off texture
    // "texture/white"; then SetTarget.
    static ShadowWidget* CreateShadow(engine::Transform* target, engine::Vector3 offset, float forward);

    void SetTarget(engine::Transform* target, engine::Vector3 offset, float forward);
    engine::Transform* target() const { return m_targetTransform.get(); }
    // The shadow camera draws the enabled layers (on) or the disabled ones (off); the
    // projector keeps projecting.
    void Enable(bool on);
    int32_t ShadowCullingMask() const;
    void SetShadowCullingMask(int32_t mask);
    int32_t ProjectIgnoreLayers() const;
    void SetProjectIgnoreLayers(int32_t mask);
    int32_t UnanbleShadowCullingMask() const { return m_unanbleCameraCullingLayers; }
    void SetUnanbleShadowCullingMask(int32_t mask) { m_unanbleCameraCullingLayers = mask; }
    void setFadeoutTexture(std::shared_ptr<engine::Object> texture);
    // New edge: an existing shadow map is given back and a new one taken at once.
    void ResetRenderTexture(int32_t size);
    // Destroys the component's object.
    void Dispose();
    // Disposes Instance, if any, and clears it (quit).
    static void Release();

    engine::Camera* shadowCamera() const;
    engine::Projector* shadowProjector() const;
    const std::shared_ptr<engine::RenderTexture>& shadowMap() const { return m_shadowmap; }
    const std::shared_ptr<engine::Material>& projectorMaterial() const { return m_ProjectorMaterial; }

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void MakeShadowMap();
    void ReleaseShadowMap();

    static inline ShadowWidget* instance_ = nullptr;

    std::shared_ptr<engine::Object> m_fadeoutTexture;
    int32_t m_cameraCullingLayers = 0;
    int32_t m_unanbleCameraCullingLayers = 0;
    int32_t m_projectIgnoreLayers = 0;
    engine::Ref<engine::GameObject> m_child;
    std::shared_ptr<engine::RenderTexture> m_shadowmap;
    std::shared_ptr<engine::Material> m_ProjectorMaterial;
    engine::Ref<engine::Transform> m_targetTransform;
    engine::Ref<engine::Camera> m_theShadowCamera;
    engine::Ref<engine::Projector> m_theShadowProjector;
    int32_t m_savedPixelLightCount = 0;  // not used
};

// On the shadow's child: the shadow of the parent object, taken when it starts.
class ShadowHelperWidget : public engine::Component {
public:
    ShadowWidget* shadow() const { return m_Shadow.get(); }

protected:
    void Start() override;
    void OnDestroy() override { m_Shadow = nullptr; }

private:
    engine::Ref<ShadowWidget> m_Shadow;
};

// Measures the frame rate once a second (real time) and keeps the shadow on at 20 frames per
// second or more, off below. It tells the shadow only when its verdict changes (the first
// measurement included), so a shadow switched off on purpose between changes stays off.
class AutoQualityWidget : public engine::Component {
public:
    static constexpr float kMinFps = 20.0f;

    float updateInterval = 1.0f;
    double lastInterval = 0;
    int32_t frames = 0;
    float currFPS = 0;

    // A scene object "AutoQualityWidget" with this component, kept across scene loads.
    static AutoQualityWidget* Create();

protected:
    void Start() override;
    void Update() override;

private:
    int32_t verdict_ = -1;  // -1: none yet; 0 off; 1 on
};
