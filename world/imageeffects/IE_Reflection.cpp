/*
 * Renders a mirrored view of the player camera into a texture for reflective materials. Awake
 * turns object names into references, Start saves the materials' textures, and OnEnable installs a
 * frame hook that calls LateFrame. LateFrame picks one surface and passes it to RenderHelpCameras
 * through reflectiveSurfaceHeight; that method builds the mirror and clip matrices and renders by
 * hand. Start's snapshot must precede the first render, which replaces those textures, because
 * OnDisable restores from it by index.
 */
#include "world/imageeffects/IE_Reflection.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/assets/AssetBundle.h"
#include "platform/engine/render/GL.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/render/RenderTexture.h"
#include "world/camera/PlayerCameraWidget.h"
#include "world/scripts/ScriptFields.h"

using engine::Camera;
using engine::Matrix4x4;
using engine::Vector3;
using engine::Vector4;

namespace {
// Zero maps to 0, not to a side, so a plane with no x or y tilt picks the middle of that axis in
// CalculateObliqueMatrix.
float Sgn(float a) { return a > 0 ? 1.0f : (a < 0 ? -1.0f : 0.0f); }
}  // namespace

void IE_Reflection::Awake() {
    // Names that match no object are reported and left out; the rest still work.
    for (const std::string& n : objectNames_)
        if (engine::GameObject* g = engine::GameObject::Find(n)) reflectiveObjects.emplace_back(g);
        else engine::Debug::LogWarning("IE_Reflection: no reflective object '" + n + "' on '" + name() + "'");
}

void IE_Reflection::Start() {
    remembered_ = true;
    initialReflectionTextures.clear();
    // A null material still adds an entry, which keeps both lists aligned by index for OnDisable.
    for (const auto& m : reflectiveMaterials) initialReflectionTextures.push_back(m ? m->GetTexture(reflectionSampler) : nullptr);
    if (!engine::SystemInfo::supportsRenderTextures()) SetEnabled(false);
}

void IE_Reflection::OnEnable() {
    // A nonzero hook_ means the hook is already installed; a second one would run LateFrame twice
    // a frame.
    if (hook_ != 0) return;
    engine::Engine* e = engine::Engine::Current();
    if (!e) return;
    // The hook holds a Ref rather than the bare this pointer, and checks it on each call before
    // using the component.
    const engine::Ref<IE_Reflection> self(this);
    hook_ = e->AddFrameHook(engine::FramePhase::PostLateUpdate, [self] {
        if (IE_Reflection* r = self.get(); r && r->isActiveAndEnabled()) r->LateFrame();
    });
}

void IE_Reflection::OnDisable() {
    if (hook_ != 0)
        if (engine::Engine* e = engine::Engine::Current()) e->RemoveFrameHook(hook_);
    hook_ = 0;
    // Until Start has run there is no snapshot to put back.
    if (!remembered_) return;
    for (size_t i = 0; i < reflectiveMaterials.size() && i < initialReflectionTextures.size(); ++i)
        if (reflectiveMaterials[i]) reflectiveMaterials[i]->SetTexture(reflectionSampler, initialReflectionTextures[i]);
}

void IE_Reflection::LateFrame() {
    Camera* camera = PlayerCameraWidget::GetCamera();
    if (!camera) return;
    const Vector3 eye = camera->transform()->position();
    engine::GameObject* nearest = nullptr;
    float best = 0;
    for (const auto& ref : reflectiveObjects) {
        engine::GameObject* g = ref.get();
        if (!g) continue;
        const engine::Renderer* renderer = g->GetComponent<engine::Renderer>();
        if (!renderer || !renderer->isVisible()) continue;
        const float d = (g->transform()->position() - eye).sqrMagnitude();
        // The test on nearest lets the first candidate in whatever best holds. Distances 3 and 4
        // compare as 9 and 16, so no square root is needed.
        if (!nearest || d < best) {
            nearest = g;
            best = d;
        }
    }
    if (!nearest) return;
    reflectiveSurfaceHeight = nearest->transform();
    RenderHelpCameras(camera);
    // The list only guards against a second render within the frame; left filled, it would block
    // this camera in the next one.
    helperCameras.clear();
}

Camera* IE_Reflection::CreateReflectionCameraFor(Camera& c) {
    const std::string cameraName = name() + "Reflection" + c.name();
    engine::Debug::Log(kCreatedLog + cameraName);
    // An object already bearing the name is reused with its camera, so making the reflection
    // camera again adds no duplicate.
    engine::GameObject* object = engine::GameObject::Find(cameraName);
    if (!object) object = engine::GameObject::Create(cameraName);
    Camera* camera = object->GetComponent<Camera>();
    if (!camera) camera = object->AddComponent<Camera>();
    camera->backgroundColor = {0, 0, 0, 1};
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->SetEnabled(false);
    camera->cullingMask = reflectionMask;
    // An existing target is kept, so highQuality counts only when the texture is made. A 1280 x
    // 720 camera gives 640 x 360, or 960 x 540 in high quality.
    if (!camera->targetTexture) {
        const float s = highQuality ? 0.75f : 0.5f;
        const auto w = static_cast<int32_t>(std::floor(s * c.pixelWidth()));
        const auto h = static_cast<int32_t>(std::floor(s * c.pixelHeight()));
        const bool rgb565 = engine::SystemInfo::SupportsRenderTextureFormat(
            static_cast<int32_t>(engine::RenderTextureFormat::RGB565));
        auto texture = std::make_shared<engine::RenderTexture>(
            w, h, 24, rgb565 ? engine::RenderTextureFormat::RGB565 : engine::RenderTextureFormat::Default);
        camera->targetTexture = std::move(texture);
    }
    return camera;
}

void IE_Reflection::RenderHelpCameras(Camera* c) {
    if (!c) return;
    for (const auto& done : helperCameras)
        if (done.get() == c) return;
    engine::Transform* surface = reflectiveSurfaceHeight.get();
    if (!surface) return;
    if (!reflectionCamera) {
        reflectionCamera = CreateReflectionCameraFor(*c);
        // The materials are pointed at the texture once, when the camera is made; later renders
        // refresh its contents in place.
        for (const auto& m : reflectiveMaterials)
            if (m) m->SetTexture(reflectionSampler, reflectionCamera->targetTexture);
    }
    Camera* reflect = reflectionCamera.get();
    engine::Transform* node = reflect->transform();
    engine::Transform* eye = c->transform();

    reflect->backgroundColor = {0, 0, 0, 1};
    reflect->clearFlags = engine::CameraClearFlags::SolidColor;
    reflect->backgroundColor = clearColor;
    // Mirroring reverses the winding of triangles, so culling is inverted for this render. The
    // setting is global and must be turned back afterwards, or later drawing would show the wrong
    // faces.
    engine::GL::SetInvertCulling(true);

    const Vector3 angles = eye->eulerAngles();
    node->SetEulerAngles({-angles.x, angles.y, angles.z});
    node->SetPosition(eye->position());

    const Vector3 pos = surface->position();
    const Vector3 normal = surface->up();
    // The offset lifts the mirror plane along its normal: a level surface at height 2 with offset
    // 0.07 gives d = -2.07, a plane at height 2.07.
    const float d = -Vector3::Dot(normal, pos) - clipPlaneOffset;
    const Matrix4x4 reflection = CalculateReflectionMatrix({normal.x, normal.y, normal.z, d});
    oldpos = eye->position();
    const Vector3 newpos = reflection.MultiplyPoint(oldpos);
    // The right-hand matrix acts first: world points are mirrored, then taken into the player
    // camera's view.
    reflect->SetWorldToCameraMatrix(c->worldToCameraMatrix() * reflection);

    // CameraSpacePlane reads the reflection camera's view matrix, so that has to be set
    // beforehand.
    const Vector4 clipPlane = CameraSpacePlane(*reflect, pos, normal, 1.0f);
    reflect->SetProjectionMatrix(CalculateObliqueMatrix(c->projectionMatrix(), clipPlane));

    node->SetPosition(newpos);
    // Pitch changes sign while yaw and roll stay: looking 30 degrees down becomes 30 degrees up.
    node->SetEulerAngles({-angles.x, angles.y, angles.z});
    reflect->RenderWithShader(replacementShader.get(), kReplacementTag);
    engine::GL::SetInvertCulling(false);
    helperCameras.emplace_back(c);
}

// Expects a unit normal, since the terms are those of p - 2(n . p + d)n. For the plane (0, 1, 0,
// -2), m(1, 1) is -1 and m(1, 3) is 4, so height 5 maps to -1.
Matrix4x4 IE_Reflection::CalculateReflectionMatrix(Vector4 p) {
    Matrix4x4 m = Matrix4x4::identity();
    m(0, 0) = 1 - 2 * p.x * p.x;
    m(0, 1) = -2 * p.x * p.y;
    m(0, 2) = -2 * p.x * p.z;
    m(0, 3) = -2 * p.w * p.x;
    m(1, 0) = -2 * p.y * p.x;
    m(1, 1) = 1 - 2 * p.y * p.y;
    m(1, 2) = -2 * p.y * p.z;
    m(1, 3) = -2 * p.w * p.y;
    m(2, 0) = -2 * p.z * p.x;
    m(2, 1) = -2 * p.z * p.y;
    m(2, 2) = 1 - 2 * p.z * p.z;
    m(2, 3) = -2 * p.w * p.z;
    m(3, 0) = m(3, 1) = m(3, 2) = 0;
    m(3, 3) = 1;
    return m;
}

Matrix4x4 IE_Reflection::CalculateObliqueMatrix(Matrix4x4 projection, Vector4 c) {
    // Takes the clip-space corner on the plane's side back into camera space; scaling by 2 / dot
    // makes the new far plane pass through that point.
    const Vector4 q = projection.inverse() * Vector4(Sgn(c.x), Sgn(c.y), 1, 1);
    const float dot = Vector4::Dot(c, q);
    if (dot == 0 || !std::isfinite(dot)) return projection;  // a plane through the eye: no oblique clip
    const float s = 2.0f / dot;
    const Vector4 cs{c.x * s, c.y * s, c.z * s, c.w * s};
    // Row 2 becomes the scaled plane minus row 3, so their sum, which defines the near plane where
    // clip depth runs from -w to w, is the clip plane itself.
    projection(2, 0) = cs.x - projection(3, 0);
    projection(2, 1) = cs.y - projection(3, 1);
    projection(2, 2) = cs.z - projection(3, 2);
    projection(2, 3) = cs.w - projection(3, 3);
    return projection;
}

Vector4 IE_Reflection::CameraSpacePlane(const Camera& camera, Vector3 pos, Vector3 normal, float sideSign) const {
    const Vector3 offsetPos = pos + normal * clipPlaneOffset;
    const Matrix4x4 m = camera.worldToCameraMatrix();
    const Vector3 cpos = m.MultiplyPoint(offsetPos);
    const Vector3 cnormal = m.MultiplyVector(normal).normalized() * sideSign;
    // The last term makes n . p + w zero on the plane: for a point (0, 0, -5) and normal (0, 0,
    // -1) it is -5.
    return {cnormal.x, cnormal.y, cnormal.z, -Vector3::Dot(cpos, cnormal)};
}

void IE_Reflection::OnDeserialize(const engine::json::Value& fields) {
    // Only the names are kept here; Awake looks the objects up.
    for (const auto& v : engine::json::Items(fields, "reflectiveObjects"))
        if (v.is_string()) objectNames_.push_back(v.get<std::string>());
    reflectionMask = static_cast<int32_t>(engine::json::ReadInt(fields, "reflectionMask", reflectionMask));
    for (const auto& v : engine::json::Items(fields, "reflectiveMaterials")) {
        // Entries that aren't strings are skipped, and a material that isn't found is warned about
        // without being added.
        if (!v.is_string()) continue;
        if (auto m = engine::AssetBundle::FindLoadedAsset<engine::Material>(v.get<std::string>()))
            reflectiveMaterials.push_back(std::move(m));
        else engine::Debug::LogWarning("IE_Reflection: material '" + v.get<std::string>() + "' is in no loaded bundle");
    }
    replacementShader = SceneScriptFields::ReadShader(fields, "replacementShader", replacementShader);
    highQuality = engine::json::ReadBool(fields, "highQuality", highQuality);
    clearColor = SceneScriptFields::ReadColor(fields, "clearColor", clearColor);
    reflectionSampler = engine::json::ReadString(fields, "reflectionSampler", reflectionSampler);
    clipPlaneOffset = engine::json::ReadFloat(fields, "clipPlaneOffset", clipPlaneOffset);
}
