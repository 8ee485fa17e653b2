/*
 * Holds a camera's view values, converts between world points, screen points and rays, and finds
 * cameras for callers. OnEnable and OnDisable keep one shared list in enabling order, which
 * EnabledCameras prunes and filters; allCameras walks the engine's objects instead, so the two
 * orders can differ. Rendering itself is handed to RenderPipeline. Matrices set by the caller
 * replace only what the two matrix getters return: WorldToScreenPoint and ScreenPointToRay work
 * from the transform and view fields.
 */
#include "platform/engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/engine/Application.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/Engine.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/render/Graphics.h"
#include "platform/engine/render/ImageEffect.h"
#include "platform/engine/render/RenderPipeline.h"
#include "platform/engine/render/RenderTexture.h"

namespace engine {
namespace {
// NaN is handled first because clamp's comparisons can't bring it into range.
float Unit(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }
}  // namespace

void Camera::SetRect(Rect r) {
    const float x = Unit(r.x), y = Unit(r.y);
    // The position is settled before the size is cut: x 0.75 with width 0.5 leaves width 0.25.
    rect_ = {x, y, std::min(Unit(r.width), 1.0f - x), std::min(Unit(r.height), 1.0f - y)};
}

// Measured on the screen even when a target texture is set, unlike pixelWidth and pixelHeight.
Rect Camera::pixelRect() const {
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    return {rect_.x * w, rect_.y * h, rect_.width * w, rect_.height * h};
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    Engine* engine = Engine::Current();
    if (!engine) return out;
    for (GameObject* g : engine->AllObjects()) {
        if (g->IsDestroyed() || g->isTemplate() || !g->activeInHierarchy()) continue;
        for (Camera* c : g->GetComponents<Camera>())
            if (c->enabled()) out.push_back(c);
    }
    return out;
}

// Builds the whole camera list on each call, so the cost grows with the number of objects; the
// first match wins.
Camera* Camera::main() {
    for (Camera* c : allCameras())
        if (c->gameObject()->CompareTag("MainCamera")) return c;
    return nullptr;
}

Color32 Camera::PatternColor(int32_t x, int32_t y, int32_t width, int32_t height) {
    const auto ramp = [](int32_t v, int32_t size) {
        // The product is widened to 64 bits before dividing. The last pixel reaches 255, and a
        // size of 1 gives 0 instead of dividing by zero.
        return static_cast<uint8_t>(size > 1 ? static_cast<int64_t>(v) * 255 / (size - 1) : 0);
    };
    return {ramp(x, width), ramp(y, height), 96, 255};
}

void Camera::Render() { RenderPipeline::RenderCamera(*this, nullptr, std::string(), true); }

void Camera::RenderWithShader(const Shader* shader, const std::string& replacementTag) {
    RenderPipeline::RenderCamera(*this, shader, replacementTag, true);
}

namespace {
// Cameras enabled in the frame loop, in the order they were enabled. Refs: a camera of an
// engine that went without disabling it reads null and is dropped. Main thread.
std::vector<Ref<Camera>>& Enabled() {
    static std::vector<Ref<Camera>> cameras;
    return cameras;
}
}  // namespace

void Camera::OnEnable() {
    auto& list = Enabled();
    // A camera already listed keeps its place, so it is never returned twice.
    for (const Ref<Camera>& c : list)
        if (c.get() == this) return;
    list.emplace_back(this);
}

void Camera::OnDisable() {
    auto& list = Enabled();
    // Dead references are dropped in the same pass.
    list.erase(std::remove_if(list.begin(), list.end(), [this](const Ref<Camera>& c) { return !c || c.get() == this; }),
               list.end());
}

void Camera::EnabledCameras(std::vector<Camera*>& out) {
    out.clear();
    auto& list = Enabled();
    // Pruning first means get() gives a live camera in the loop below.
    list.erase(std::remove_if(list.begin(), list.end(), [](const Ref<Camera>& c) { return !c; }), list.end());
    for (const Ref<Camera>& c : list) {
        Camera* camera = c.get();
        const GameObject* object = camera->gameObject();
        // Being listed is not enough: the enabled flag, template state and active state are
        // checked again at the time of the call.
        if (camera->enabled() && object && !object->isTemplate() && object->activeInHierarchy()) out.push_back(camera);
    }
}

void Camera::OnDeserialize(const json::Value& fields) {
    // A missing field, a wrong type or a non-finite number leaves the current value as it was.
    const auto number = [&](const char* key, float& out) {
        const json::Value& v = json::Member(fields, key);
        if (v.is_number() && std::isfinite(v.get<double>())) out = v.get<float>();
    };
    const auto flag = [&](const char* key, bool& out) {
        const json::Value& v = json::Member(fields, key);
        if (v.is_boolean()) out = v.get<bool>();
    };
    number("fieldOfView", fieldOfView);
    number("orthographicSize", orthographicSize);
    number("nearClipPlane", nearClipPlane);
    number("farClipPlane", farClipPlane);
    number("depth", depth);
    flag("orthographic", orthographic);
    flag("useOcclusionCulling", useOcclusionCulling);
    flag("allowHDR", allowHDR);
    flag("allowMSAA", allowMSAA);
    const json::Value& clear = json::Member(fields, "clearFlags");
    // The range is checked before the cast because only 1 to 4 name a clear mode.
    if (clear.is_number_integer() && clear.get<int64_t>() >= 1 && clear.get<int64_t>() <= 4)
        clearFlags = static_cast<CameraClearFlags>(clear.get<int32_t>());
    const json::Value& bg = json::Member(fields, "backgroundColor");
    // The colour is replaced whole or not at all; one non-numeric part keeps the old one.
    if (bg.is_array() && bg.size() == 4 && bg[0].is_number() && bg[1].is_number() && bg[2].is_number() && bg[3].is_number())
        backgroundColor = {bg[0].get<float>(), bg[1].get<float>(), bg[2].get<float>(), bg[3].get<float>()};
}

Camera* Camera::FindOn(const GameObject* object) {
    return object ? object->GetComponentInChildren<Camera>() : nullptr;
}

}  // namespace engine

// Projection: a point is taken into the camera's frame (its rotation only; the camera's scale
// plays no part) and divided by the view's half extents at its distance (perspective) or by the
// orthographic half size.
namespace engine {
namespace {
constexpr float kDeg2Rad = 3.14159265358979f / 180.0f;
}

float Camera::pixelWidth() const {
    return static_cast<float>(targetTexture ? targetTexture->width() : Screen::width());
}

float Camera::aspect() const {
    if (aspect_ > 0) return aspect_;
    const float h = pixelHeight();
    // A view without height falls back to a square aspect instead of dividing by zero.
    return h > 0 ? pixelWidth() / h : 1.0f;
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    if (hasWorldToCamera_) return worldToCamera_;
    const Transform* t = transform();
    const Matrix4x4 worldToLocal = Matrix4x4::TRS(t->position(), t->rotation(), Vector3::one()).inverse();
    // The flip is applied after the move into local space, so a point 10 units ahead ends at z =
    // -10.
    return Matrix4x4::Scale({1, 1, -1}) * worldToLocal;
}

Matrix4x4 Camera::projectionMatrix() const {
    if (hasProjection_) return projection_;
    if (orthographic) {
        // The size is half the height: size 5 at aspect 2 spans -10 to 10 across.
        const float halfW = orthographicSize * aspect();
        return Matrix4x4::Ortho(-halfW, halfW, -orthographicSize, orthographicSize, nearClipPlane, farClipPlane);
    }
    return Matrix4x4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
}
float Camera::pixelHeight() const {
    return static_cast<float>(targetTexture ? targetTexture->height() : Screen::height());
}
Vector3 Camera::forward() const { return transform()->forward(); }

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const float w = pixelWidth(), h = pixelHeight();
    const float aspect = this->aspect();
    const Transform* t = transform();
    const Vector3 local = Quaternion::Inverse(t->rotation()) * (world - t->position());
    float halfH = orthographicSize;
    if (!orthographic) {
        // Half the view height at the point's distance: at 60 degrees and z = 10 it is about 5.77,
        // so local y = 5.77 lands on the top edge. Behind the camera it turns negative, which
        // mirrors x and y.
        halfH = std::tan(fieldOfView * 0.5f * kDeg2Rad) * local.z;
        if (local.z == 0) return {w * 0.5f, h * 0.5f, 0};
    }
    const float halfW = halfH * aspect;
    // A view with no extent puts the point at the centre.
    const float vx = halfW != 0 ? local.x / halfW * 0.5f + 0.5f : 0.5f;
    const float vy = halfH != 0 ? local.y / halfH * 0.5f + 0.5f : 0.5f;
    return {vx * w, vy * h, local.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    const float w = pixelWidth(), h = pixelHeight();
    return {w > 0 ? screen.x / w : 0, h > 0 ? screen.y / h : 0, screen.z};
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    const Vector3 v = ScreenToViewportPoint(screen);
    const float aspect = this->aspect();
    const Transform* t = transform();
    const Quaternion rot = t->rotation();
    const float sx = v.x * 2 - 1, sy = v.y * 2 - 1;
    if (orthographic) {
        // Orthographic rays are parallel: the screen point shifts the origin, not the direction.
        const Vector3 local{sx * orthographicSize * aspect, sy * orthographicSize, nearClipPlane};
        return Ray(t->position() + rot * local, rot * Vector3::forward());
    }
    const float tanHalf = std::tan(fieldOfView * 0.5f * kDeg2Rad);
    // z must stay 1 here so that scaling by nearClipPlane puts the origin on the near plane. At 90
    // degrees and aspect 2, the middle of the right edge gives (2,0,1).
    const Vector3 dir{sx * tanHalf * aspect, sy * tanHalf, 1};
    return Ray(t->position() + rot * (dir * nearClipPlane), rot * dir);
}

}  // namespace engine
