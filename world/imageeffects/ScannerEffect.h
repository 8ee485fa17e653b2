#pragma once
// The scan wave: a ring that spreads from a scene node (the focal point) over the scene, drawn
// by the camera's image pass from the depth texture, then a tint of the whole picture that
// stays while the scan is open. ScannerSetFog on the same object drives the fog density with
// the wave; a child camera ("ChildMaskCamera", ScannerMask) draws a mask of what the wave must
// not cover into a half-size temporary texture.
//
// open: the wave grows 0 to 500 in 5 s (tween flag) or shows at full radius for 2 s; then the
// tint. close: with the flag the wave runs back from 50 to 0 in 1.5 s, else at once; then the
// mask texture goes back to the pool, the camera gets its depth-texture mode back, the fog its
// density, the effect is disabled and the callback runs. Main thread.
#include <functional>
#include <memory>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/CameraHooks.h"
#include "platform/engine/render/ImageEffect.h"
#include "platform/engine/scene/Component.h"

namespace engine {
class GameObject;
class Material;
class RenderTexture;
class Transform;
}  // namespace engine
namespace tween {
class Tween;
}

class ScannerEffect;

// The fog that follows the scan: fog density = before + (after - before) x clamp01(radius /
// 100) each frame while isScanner is set.
class ScannerSetFog : public engine::Component {
public:
    float beforeFog = 0;
    float afterFog = 0;
    bool isScanner = false;

    // Remembers the current density; with the flag the density follows the wave up to
    // fogValue, without it the density is fogValue at once. Enables the component.
    void Open(bool tween, float fogValue);
    // Density back to beforeFog, no following, disabled.
    void Close();
    void SetfogValue(float density);
    void SetScannerEffect(ScannerEffect* effect);
    void SetScanner(bool on) { isScanner = on; }
    void Dispose();
    ScannerEffect* effect() const;

protected:
    void Update() override;

private:
    engine::Ref<engine::Component> se;
};

// On the mask camera: after that camera has rendered, draws a white quad over its target with
// every pass of "Shadow/ShadowMat" at depth -99.99.
class ScannerMask : public engine::Component, public engine::ICameraHooks {
public:
    static constexpr const char* kMaskShader = "Shadow/ShadowMat";
    ScannerEffect* effect() const;
    // The after-render step of the mask camera.
    void OnPostRender() override;
    const std::shared_ptr<engine::Material>& material() const { return m_maskMat; }

protected:
    void Start() override;
    void OnDestroy() override { m_SE = nullptr; }

private:
    engine::Ref<engine::Component> m_SE;
    std::shared_ptr<engine::Material> m_maskMat;
};

class ScannerEffect : public engine::Component, public engine::IImageEffect {
public:
    static constexpr const char* kWaveShader = "Hidden/ScannerEffect";
    static constexpr const char* kAfterShader = "Hidden/ScannerEffectAfter";
    static constexpr const char* kKeyword = "USE_SCANANI";
    static constexpr const char* kMaskChild = "ChildMaskCamera";
    static constexpr float kFullRadius = 500;
    static constexpr engine::Color kDefaultColor{0.44705883f, 0.62352943f, 0.6156863f, 1.0f};
    using Callback = std::function<void()>;

    bool isScanner = false;
    engine::Ref<engine::Transform> ScannerOrigin;
    std::shared_ptr<engine::Material> EffectMaterial;
    float ScanDistance = 0;
    engine::Color color = kDefaultColor;

    ~ScannerEffect() override;

    // The fog companion (found or added), the tint material and the mask camera child.
    void Init();
    void open(bool tween, float fogValue, engine::Color tint);
    void close(Callback onComplete, bool tween);
    void SetColor(engine::Color tint);
    // Destroys the fog companion, the mask camera object and this component.
    void Dispose();

    ScannerSetFog* fog() const { return _fog.get(); }
    engine::Camera* maskCamera() const { return m_maskCamera.get(); }
    engine::GameObject* maskObject() const { return m_child.get(); }
    const std::shared_ptr<engine::RenderTexture>& maskMap() const { return m_maskmap; }
    bool isTweening() const;

    // The four rays from the camera to the corners of its far plane, in the order bottom left,
    // bottom right, top right, top left (how the picture pass hands them to the quad's corners).
    static void CornerRays(const engine::Camera& camera, engine::Vector3 out[4]);

    void OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) override;

protected:
    void OnDestroy() override;

private:
    void StartWave();
    void EndWave();
    void ReleaseMask();
    void Kill();
    engine::Camera* camera();

    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::GameObject> m_child;
    std::shared_ptr<engine::RenderTexture> m_maskmap;
    engine::Ref<engine::Camera> m_maskCamera;
    engine::Ref<ScannerSetFog> _fog;
    std::shared_ptr<tween::Tween> tweener;
    engine::DepthTextureMode mode = engine::DepthTextureMode::None;
    bool modeTaken_ = false;
};
