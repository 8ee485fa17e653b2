/*
 * Lets a camera draw into a square temporary texture for as long as it is lent out. init has to
 * come first, since the other methods work through the references it stores and skip the camera or
 * transform when these are empty. The quality flag sets the side of the next texture and resizes a
 * present one, so choosing it before createRT saves a resize. reset and destruction both give the
 * texture back through releaseRT.
 */
#include "ui/RenderTextureCamera.h"

#include "ui/UIRenderTextureCameraPool.h"

namespace VelaUI {

void RenderTextureCamera::init() {
    _tr = engine::Ref<engine::Transform>(transform());
    rcamera = engine::Ref<engine::Camera>(GetComponent<engine::Camera>());
    if (engine::Camera* c = rcamera.get()) {
        c->farClipPlane = kFarClipPlane;
        c->targetTexture = nullptr;
        c->useOcclusionCulling = false;
    }
    renderTexture = nullptr;
    isHighQuality = false;
    engine::Transform* found = nullptr;
    // Only direct children are searched and the first match wins; without one, Root() gives null.
    for (engine::Transform* child : transform()->children())
        if (child->gameObject()->name() == "Root") {
            found = child;
            break;
        }
    root = engine::Ref<engine::Transform>(found);
}

// A present texture is kept as an object and only its storage is freed, so holders of the pointer
// still have the camera's current target.
void RenderTextureCamera::createRT() {
    engine::Camera* c = rcamera.get();
    if (!c) return;
    if (!renderTexture)
        renderTexture = engine::RenderTexture::GetTemporary(side(), side(), kDepthBits, engine::RenderTextureFormat::ARGB32);
    else
        renderTexture->Release();
    c->targetTexture = renderTexture;
}

// An unchanged quality returns early and so keeps the picture.
void RenderTextureCamera::setQuality(bool isHigh) {
    if (isHigh == isHighQuality) return;
    isHighQuality = isHigh;
    if (!renderTexture) return;
    renderTexture->Release();
    renderTexture->SetWidth(side());
    renderTexture->SetHeight(side());
}

void RenderTextureCamera::setOrthographic(float size) {
    // Written this way round, the test turns away NaN as well as 0 and negative sizes.
    if (!(size > 0)) return;
    orthographicSize = size;
    if (engine::Camera* c = rcamera.get()) {
        c->orthographic = true;
        c->orthographicSize = size;
    }
}

void RenderTextureCamera::setCamerEnable(bool enable) {
    if (engine::Camera* c = rcamera.get()) c->SetEnabled(enable);
}

void RenderTextureCamera::setPostion(float x, float y, float z) {
    if (engine::Transform* t = _tr.get()) t->SetPosition({x, y, z});
}

// orthographicSize is tested before it is overwritten, as it records that the projection was
// changed. The quality is lowered while the texture is still held, so a 1024 texture goes back to
// the temporary pool at 512.
void RenderTextureCamera::reset() {
    if (orthographicSize > 0)
        if (engine::Camera* c = rcamera.get()) c->orthographic = false;
    orthographicSize = -1.0f;
    setCamerEnable(false);
    setQuality(false);
    releaseRT();
    placement_ = 0;
    setPostion(0, 0, 0);
}

// Can be called again without effect, as happens when a camera is destroyed after reset.
void RenderTextureCamera::releaseRT() {
    if (renderTexture) engine::RenderTexture::ReleaseTemporary(renderTexture);
    if (engine::Camera* c = rcamera.get()) c->targetTexture = nullptr;
    renderTexture = nullptr;
}

void RenderTextureCamera::OnDestroy() {
    releaseRT();
    UIRenderTextureCameraPool::DestoryCamera(this);
}

}  // namespace VelaUI
