/*
 * Runs a scan as a small state machine around one tweened number, ScanDistance. Init must come
 * first, since it makes the fog companion and the mask camera that open and close work on. The
 * tween writes ScanDistance, and the fog's Update and the image pass read it. isScanner tells the
 * image pass whether the wave or the tint is showing, and EffectMaterial changes shader along with
 * it. Tween callbacks reach the effect through a Ref and test it, because the effect may be gone
 * when they run.
 */
#include "world/imageeffects/ScannerEffect.h"

#include <cmath>

#include "core/scene/LayerHelper.h"
#include "platform/engine/Application.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/render/GL.h"
#include "platform/engine/render/Graphics.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/RenderSettings.h"
#include "platform/engine/render/RenderTexture.h"
#include "platform/engine/render/Shader.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "world/camera/EffectMaterial.h"

namespace {
// A layer outside 0 to 31 yields no bit, so it takes nothing out of MaskLayers. The shift is
// unsigned because bit 31 does not fit a positive int32_t.
int32_t MaskOf(int32_t layer) { return layer >= 0 && layer < 32 ? static_cast<int32_t>(1u << layer) : 0; }
// Everything but the ground and the default layer: what the wave must not paint over.
int32_t MaskLayers() { return ~(MaskOf(LayerHelper::Ground()) | MaskOf(LayerHelper::Default())); }

// uv1 must follow the same corner order, as CornerRays does. Null leaves the second coordinate set
// unsent.
void DrawQuad(const engine::Vector3 uv1[4], float depth) {
    // Corners (0,0), (1,0), (1,1), (0,1), each with its own texture coordinate and a second set.
    static constexpr float kCorners[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    engine::GL::Begin(engine::GL::QUADS);
    for (int i = 0; i < 4; ++i) {
        engine::GL::MultiTexCoord2(0, kCorners[i][0], kCorners[i][1]);
        if (uv1) engine::GL::MultiTexCoord(1, uv1[i]);
        engine::GL::Vertex3(kCorners[i][0], kCorners[i][1], depth);
    }
    engine::GL::End();
}
}  // namespace

// ---- ScannerSetFog ----

void ScannerSetFog::Open(bool tween, float fogValue) {
    beforeFog = engine::RenderSettings::fogDensity();
    isScanner = tween;
    if (tween) afterFog = fogValue;
    else SetfogValue(fogValue);
    SetEnabled(true);
}

void ScannerSetFog::Close() {
    SetfogValue(beforeFog);
    isScanner = false;
    SetEnabled(false);
}

void ScannerSetFog::SetfogValue(float density) { engine::RenderSettings::SetFogDensity(density); }
void ScannerSetFog::SetScannerEffect(ScannerEffect* effect) { se = effect; }
ScannerEffect* ScannerSetFog::effect() const { return static_cast<ScannerEffect*>(se.get()); }

void ScannerSetFog::Dispose() {
    se = nullptr;
    engine::Object::Destroy(this);
}

void ScannerSetFog::Update() {
    if (!isScanner) return;
    ScannerEffect* wave = effect();
    if (!wave) return;
    // The fog is fully changed at radius 100, well before the wave ends at 500. With densities
    // 0.01 before and 0.05 after, radius 25 gives 0.02. A closing wave starts at 50, so the fog
    // then sets out from halfway between the two.
    const float t = engine::Mathf::Clamp01(wave->ScanDistance * 0.01f);
    SetfogValue(beforeFog + (afterFog - beforeFog) * t);
}

// ---- ScannerMask ----

void ScannerMask::Start() {
    engine::Transform* parent = transform()->parent();
    m_SE = parent && parent->gameObject() ? parent->gameObject()->GetComponent<ScannerEffect>() : nullptr;
}

ScannerEffect* ScannerMask::effect() const { return static_cast<ScannerEffect*>(m_SE.get()); }

void ScannerMask::OnPostRender() {
    if (!m_maskMat) m_maskMat = MakeEffectMaterial(kMaskShader);
    m_maskMat->SetColor("_Color", engine::Color{1, 1, 1, 1});
    // The active target is shared by all drawing, so it is saved here and put back at the end;
    // otherwise later drawing would land in the mask texture.
    const std::shared_ptr<engine::RenderTexture> previous = engine::RenderTexture::active();
    engine::Camera* camera = GetComponent<engine::Camera>();
    if (camera && camera->targetTexture) engine::RenderTexture::SetActive(camera->targetTexture);
    engine::GL::PushMatrix();
    // The orthographic view spans 0 to 1 on both axes, which is why corners of 0 and 1 fill the
    // target.
    engine::GL::LoadOrtho();
    for (int32_t pass = 0; pass < m_maskMat->passCount; ++pass) {
        engine::GL::SetPass(*m_maskMat, pass);
        DrawQuad(nullptr, -99.99f);
    }
    engine::GL::PopMatrix();
    engine::RenderTexture::SetActive(previous);
}

// ---- ScannerEffect ----

ScannerEffect::~ScannerEffect() { ReleaseMask(); }

void ScannerEffect::OnDestroy() {
    Kill();
    // The keyword is set on the Shader class, not on this material, so it would stay on after the
    // effect is gone. When isScanner is false, EndWave has already switched it off.
    if (isScanner) engine::Shader::DisableKeyword(kKeyword);
    isScanner = false;
    ReleaseMask();
}

engine::Camera* ScannerEffect::camera() {
    if (!_camera) _camera = GetComponent<engine::Camera>();
    return _camera.get();
}

bool ScannerEffect::isTweening() const { return tweener && tweener->IsActive() && !tweener->IsComplete(); }

void ScannerEffect::Kill() {
    if (!tweener) return;
    // The member is emptied before the kill, so code that runs during it already sees no tween.
    std::shared_ptr<tween::Tween> running = std::move(tweener);
    running->Kill(false);
}

void ScannerEffect::Init() {
    ScannerSetFog* f = GetComponent<ScannerSetFog>();
    if (!f) {
        f = gameObject()->AddComponent<ScannerSetFog>();
        f->SetScannerEffect(this);
    }
    _fog = f;
    EffectMaterial = MakeEffectMaterial(kAfterShader);
    engine::GameObject* child = engine::GameObject::Create(kMaskChild);
    engine::Camera* mask = child->AddComponent<engine::Camera>();
    mask->clearFlags = engine::CameraClearFlags::SolidColor;
    mask->backgroundColor = {0, 0, 0, 1};
    mask->allowHDR = false;
    mask->allowMSAA = false;
    mask->cullingMask = MaskLayers();
    child->AddComponent<ScannerMask>();
    child->transform()->SetParent(transform(), false);
    // Without an offset or turn of its own, the child views the scene from this object's position
    // and direction.
    child->transform()->SetLocalPosition(engine::Vector3::zero());
    child->transform()->SetLocalRotation(engine::Quaternion::identity());
    m_child = child;
    m_maskCamera = mask;
}

void ScannerEffect::SetColor(engine::Color tint) {
    color = tint;
    if (EffectMaterial) EffectMaterial->SetColor("_Color", tint);
}

void ScannerEffect::StartWave() {
    if (engine::GameObject* child = m_child.get()) child->SetActive(true);
    if (!EffectMaterial) EffectMaterial = MakeEffectMaterial(kAfterShader);
    // Both stages use one material object; only its shader changes, here to the wave and in
    // EndWave to the tint.
    EffectMaterial->SetShaderName(kWaveShader);
    engine::Camera* cam = camera();
    // The camera's mode is read once, before the first wave overwrites it. Reading it again on a
    // later wave would pick up the Depth or None that this effect set itself, and close would then
    // restore the wrong mode.
    if (cam && !modeTaken_) {
        modeTaken_ = true;
        mode = cam->depthTextureMode;
    }
    isScanner = true;
    if (cam) cam->depthTextureMode = engine::DepthTextureMode::Depth;
}

void ScannerEffect::EndWave() {
    if (EffectMaterial) EffectMaterial->SetShaderName(kAfterShader);
    engine::Shader::DisableKeyword(kKeyword);
    isScanner = false;
}

void ScannerEffect::ReleaseMask() {
    // The camera must let go of the texture before it returns to the pool, where another user may
    // receive it. A target set by someone else is left alone. The reset below makes repeated calls
    // harmless, and the destructor, OnDestroy, close and Dispose all rely on that.
    if (engine::Camera* mask = m_maskCamera.get(); mask && mask->targetTexture == m_maskmap) mask->targetTexture = nullptr;
    if (m_maskmap) engine::RenderTexture::ReleaseTemporary(m_maskmap);
    m_maskmap.reset();
}

void ScannerEffect::open(bool tween, float fogValue, engine::Color tint) {
    // An opening or closing wave may still be running; it is stopped so that two tweens do not
    // both write ScanDistance.
    Kill();
    SetEnabled(true);
    if (engine::Camera* mask = m_maskCamera.get()) {
        mask->cullingMask = MaskLayers();
        // A texture still held from an earlier opening is reused. A new one for a 1920 x 1080
        // screen is 960 x 540.
        if (!m_maskmap) {
            m_maskmap = engine::RenderTexture::GetTemporary(engine::Screen::width() / 2, engine::Screen::height() / 2, 16,
                                                            engine::RenderTextureFormat::ARGB32);
            mask->targetTexture = m_maskmap;
        }
    }
    if (ScannerSetFog* f = _fog.get()) f->Open(tween, fogValue);
    StartWave();
    ScanDistance = 0;
    engine::Shader::EnableKeyword(kKeyword);
    engine::Ref<ScannerEffect> self(this);
    // Without the flag the value runs from 500 to 500, so the tween serves only as a two-second
    // hold before the same completion step. With it, the quadratic ease gives a radius of 125
    // after 2.5 of the 5 seconds.
    const float from = tween ? 0.0f : kFullRadius;
    auto wave = tween::Tweens::Value(from, kFullRadius, tween ? 5.0f : 2.0f, [self](float v) {
        if (ScannerEffect* e = self.get()) e->ScanDistance = v;
    });
    wave->SetEase(tween::Ease::InQuad);
    wave->OnComplete([self] {
        ScannerEffect* e = self.get();
        if (!e) return;
        e->tweener = nullptr;
        e->ScanDistance = kFullRadius;
        e->EndWave();
        // Following stops but the density is not reset, so the fog keeps its last value until
        // close.
        if (ScannerSetFog* f = e->_fog.get()) f->isScanner = false;
        // The saved mode does not come back here but in close; the camera stays at None while the
        // tint shows.
        if (engine::Camera* cam = e->camera()) cam->depthTextureMode = engine::DepthTextureMode::None;
    });
    tweener = wave;
    // Comes after StartWave, which may have just made the material; without one, SetColor would
    // only store the tint.
    SetColor(tint);
}

void ScannerEffect::close(Callback onComplete, bool tween) {
    Kill();
    engine::Ref<ScannerEffect> self(this);
    // The release and restore that end a scan, with or without the wave running back.
    auto finish = [self](const Callback& done) {
        ScannerEffect* e = self.get();
        // If the effect no longer exists, the caller's callback is not run either.
        if (!e) return;
        e->EndWave();
        e->ReleaseMask();
        if (engine::Camera* cam = e->camera()) cam->depthTextureMode = e->mode;
        if (engine::GameObject* child = e->m_child.get()) child->SetActive(false);
        if (ScannerSetFog* f = e->_fog.get()) f->Close();
        e->SetEnabled(false);
        // Last, so the callback finds everything restored and may open a new scan at once.
        if (done) done();
    };
    if (!tween) {
        finish(onComplete);
        return;
    }
    StartWave();
    if (ScannerSetFog* f = _fog.get()) f->isScanner = true;
    // Set directly so that an image drawn before the tween's first step does not use the old
    // radius. The ease slows towards the end: after 0.75 of the 1.5 seconds the radius is already
    // 12.5.
    ScanDistance = 50;
    engine::Shader::EnableKeyword(kKeyword);
    auto wave = tween::Tweens::Value(50.0f, 0.0f, 1.5f, [self](float v) {
        if (ScannerEffect* e = self.get()) e->ScanDistance = v;
    });
    wave->SetEase(tween::Ease::OutQuad);
    wave->OnComplete([self, finish, onComplete] {
        // Must precede finish: if the callback opens a new scan, clearing afterwards would drop
        // the new tween.
        if (ScannerEffect* e = self.get()) e->tweener = nullptr;
        finish(onComplete);
    });
    tweener = wave;
}

void ScannerEffect::Dispose() {
    Kill();
    if (ScannerSetFog* f = _fog.get()) f->Dispose();
    _fog = nullptr;
    // Goes through the mask camera, so it has to run before the child that carries it is
    // destroyed.
    ReleaseMask();
    if (engine::GameObject* child = m_child.get()) engine::Object::Destroy(child);
    m_child = nullptr;
    engine::Object::Destroy(this);
}

void ScannerEffect::CornerRays(const engine::Camera& camera, engine::Vector3 out[4]) {
    const engine::Transform* t = camera.transform();
    const float f = camera.farClipPlane;
    const float h = std::tan(camera.fieldOfView * 0.5f * engine::Mathf::Deg2Rad);
    const engine::Vector3 forward = t->forward();
    const engine::Vector3 right = t->right() * (h * camera.aspect());
    const engine::Vector3 up = t->up() * h;
    const engine::Vector3 topLeft = forward - right + up;
    // The four corner vectors are equally long by symmetry, so one scale serves them all. With a
    // 90 degree field of view, aspect 1 and far plane 100, h is 1, the vector's length 1.732 and
    // the scale 173.2; each ray then reaches exactly 100 along forward.
    const float scale = f * topLeft.magnitude();
    const auto ray = [scale](engine::Vector3 v) {
        return v.magnitude() < 0.00001f ? engine::Vector3::zero() : v.normalized() * scale;
    };
    out[0] = ray(forward - right - up);  // bottom left
    out[1] = ray(forward + right - up);  // bottom right
    out[2] = ray(forward + right + up);  // top right
    out[3] = ray(topLeft);               // top left
}

void ScannerEffect::OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) {
    engine::Transform* origin = ScannerOrigin.get();
    engine::Camera* cam = camera();
    if (isScanner && EffectMaterial && origin && cam) {
        const engine::Vector3 p = origin->position();
        EffectMaterial->SetVector("_WorldSpaceScannerPos", {p.x, p.y, p.z, 0});
        EffectMaterial->SetFloat("_ScanDistance", ScanDistance);
        engine::Vector3 rays[4];
        CornerRays(*cam, rays);
        const std::shared_ptr<engine::RenderTexture> previous = engine::RenderTexture::active();
        // When no shared_ptr owns the texture, this form yields an empty pointer, where
        // shared_from_this would throw.
        engine::RenderTexture::SetActive(destination.weak_from_this().lock());
        EffectMaterial->SetTexture("_MainTex", source.weak_from_this().lock());
        if (m_maskmap) EffectMaterial->SetTexture("_MaskTex", m_maskmap);
        // Headless no shader runs: the picture goes through as it is and the quad is recorded.
        engine::Graphics::Blit(source, destination, EffectMaterial.get());
        engine::GL::PushMatrix();
        engine::GL::LoadOrtho();
        engine::GL::SetPass(*EffectMaterial, 0);
        DrawQuad(rays, 0);
        engine::GL::PopMatrix();
        // The pass holds no frame textures beyond its own draw.
        EffectMaterial->SetTexture("_MainTex", nullptr);
        engine::RenderTexture::SetActive(previous);
        return;
    }
    // During a wave that lacks its origin or camera, the material carries the wave shader without
    // fresh inputs, so the image is copied plainly. Otherwise the tint applies, or a plain copy if
    // Init has not made the material.
    engine::Graphics::Blit(source, destination, isScanner ? nullptr : EffectMaterial.get());
}
