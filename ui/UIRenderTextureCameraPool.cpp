// _pools holds weak references in creation order; a camera leaves it when the sweep removes
// it, when it is given back without being owned (it is destroyed instead), or when its
// component is destroyed by any route (OnDestroy calls DestoryCamera). An object destroyed
// from outside is marked at once but its components go at the end of the frame, so lookups
// pass over cameras whose object is already marked.
#include "ui/UIRenderTextureCameraPool.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "resources/uires/UIExtend.h"
#include "ui/RenderTextureCamera.h"

namespace VelaUI {
namespace {
// The reference must be live and its object not yet marked destroyed; the second test covers the
// rest of the frame in which the object was destroyed.
bool Usable(const engine::Ref<RenderTextureCamera>& camera) {
    return camera.IsLive() && camera->gameObject() && !camera->gameObject()->IsDestroyed();
}
}  // namespace

bool UIRenderTextureCameraPool::owns(const RenderTextureCamera* camera) {
    return std::any_of(_pools.begin(), _pools.end(), [camera](const auto& c) { return c.get() == camera; });
}

// A free camera keeps its old placement value, so GUID -1 is what gives its place back. The camera
// being placed is skipped, since it already has a GUID and may still carry the place of its last
// loan.
bool UIRenderTextureCameraPool::placeInUse(int32_t d, const RenderTextureCamera* placing) {
    return std::any_of(_pools.begin(), _pools.end(), [&](const auto& c) {
        return Usable(c) && c.get() != placing && c->GUID != -1 && c->placement() == d;
    });
}

RenderTextureCamera* UIRenderTextureCameraPool::getUnUse() {
    for (const auto& c : _pools)
        if (Usable(c) && c->GUID == -1) return c.get();
    return nullptr;
}

engine::GameObject* UIRenderTextureCameraPool::createRenderObj() {
    engine::GameObject* go = engine::GameObject::Create(kCameraName);
    auto* camera = go->AddComponent<engine::Camera>();
    camera->depth = -10;
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = {0, 0, 0, 0};
    camera->farClipPlane = 100;
    camera->allowHDR = false;
    camera->allowMSAA = false;
    engine::GameObject* root = engine::GameObject::Create("Root");
    root->transform()->SetParent(go->transform(), false);
    root->transform()->SetLocalPosition({0, 0, 10});
    return go;
}

RenderTextureCamera* UIRenderTextureCameraPool::getNewCamera() {
    engine::GameObject* go = nullptr;
    if (std::shared_ptr<engine::Prefab> templ = engine::Resources::Load<engine::Prefab>(kTemplatePath)) {
        go = engine::Instantiate(*templ);
        if (go) go->SetName(kCameraName);
    }
    if (!go) go = createRenderObj();
    // The pool is static and outlives a scene, so its cameras must survive scene changes as well.
    engine::DontDestroyOnLoad(go);
    auto* camera = go->AddComponent<RenderTextureCamera>();
    camera->init();
    return camera;
}

// Continues from the last place handed out instead of starting at the lowest. With the initial
// values there are (6000 - 1000) / 50 = 100 places; after 6000 the counter drops to 1000 and the
// step makes it 1050. The result is also left in dis, which getModelCamera reads.
engine::Vector3 UIRenderTextureCameraPool::getPos(const RenderTextureCamera* placing) {
    const int32_t places = std::max((MAX_DIS - MIN_DIS) / std::max(power, 1), 1);
    int32_t first = 0;
    for (int32_t step = 0; step < places; ++step) {
        if (dis >= MAX_DIS) dis = MIN_DIS;
        dis += power;
        if (step == 0) first = dis;
        if (!placeInUse(dis, placing)) return {static_cast<float>(dis), static_cast<float>(dis), static_cast<float>(dis)};
    }
    engine::Debug::LogWarning(kAllPlacesInUseWarning);
    // A full round has brought dis back to where it began; moving it to the first place tried
    // makes the next call go one further, so shared places are spread out.
    dis = first;
    return {static_cast<float>(dis), static_cast<float>(dis), static_cast<float>(dis)};
}

engine::Ref<RenderTextureCamera> UIRenderTextureCameraPool::getModelCamera() {
    RenderTextureCamera* camera = getUnUse();
    if (!camera) {
        camera = getNewCamera();
        _pools.emplace_back(camera);
    } else {
        camera->setCamerEnable(true);
    }
    camera->GUID = id++;
    const engine::Vector3 p = getPos(camera);
    // Must follow getPos, which has just left the chosen place in dis. Recording it is what lets
    // placeInUse see the place as taken.
    camera->setPlacement(dis);
    camera->setPostion(p.x, p.y, p.z);
    return engine::Ref<RenderTextureCamera>(camera);
}

// An owned camera stays in the list and becomes available once its GUID is -1. The borrower should
// drop its reference, as the next getModelCamera may lend the same camera to someone else.
void UIRenderTextureCameraPool::release(RenderTextureCamera* camera) {
    if (!camera) return;
    if (!owns(camera)) {
        engine::Debug::LogError(kNotOwnedError);
        camera->releaseRT();
        engine::Object::Destroy(camera->gameObject());
        return;
    }
    camera->reset();
    camera->GUID = -1;
}

// The size test keeps the last camera alive. The entry is erased before the object is destroyed,
// so the later DestoryCamera call from OnDestroy finds nothing to remove.
void UIRenderTextureCameraPool::removeCamera(RenderTextureCamera* camera) {
    if (_pools.size() == 1) return;
    auto at = std::find_if(_pools.begin(), _pools.end(), [camera](const auto& c) { return c.get() == camera; });
    if (at == _pools.end()) return;
    _pools.erase(at);
    engine::Object::Destroy(camera->gameObject());
}

void UIRenderTextureCameraPool::checkUnUse() {
    // Cameras whose object went meanwhile are no longer the pool's.
    std::erase_if(_pools, [](const auto& c) { return !Usable(c); });
    if (_pools.size() < 2) return;
    // The free cameras are collected first because removeCamera erases from _pools, which would
    // invalidate this loop's iterators. With three free cameras the first two go and the third
    // stays; with one borrowed and two free, both free ones go.
    for (const auto& c : _pools)
        if (c->GUID == -1) removeLst.push_back(c);
    for (const auto& c : removeLst)
        if (RenderTextureCamera* camera = c.get()) removeCamera(camera);
    removeLst.clear();
}

void UIRenderTextureCameraPool::DestoryCamera(RenderTextureCamera* camera) {
    std::erase_if(_pools, [camera](const auto& c) { return !c || c.get() == camera; });
}

void UIRenderTextureCameraPool::Install() {
    VelaCommon::UI::UIExtend::SetSweepListener([] { checkUnUse(); });
}

// Cameras still on loan are no longer owned after this, so giving one back takes the error path in
// release and destroys it.
void UIRenderTextureCameraPool::ResetForTests() {
    power = 50;
    dis = 1000;
    MAX_DIS = 6000;
    MIN_DIS = 1000;
    id = 1;
    _pools.clear();
    removeLst.clear();
}

}  // namespace VelaUI
