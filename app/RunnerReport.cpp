/*
 * Offers Lua a few read-only questions about model views, their cameras and object pools. Each
 * answer is computed from the live objects at the time of the call, and Bind exposes the functions
 * under one table name.
 */
#include "app/RunnerReport.h"

#include <cmath>
#include <optional>
#include <string>

#include "luaapi/LuaClient.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/lua/Facade.h"
#include "resources/pools/BasePool.h"
#include "resources/pools/PoolCacheMgr.h"
#include "ui/RenderTextureCamera.h"
#include "ui/UIRenderTextureCameraPool.h"
#include "ui/model/UIModel.h"
#include "ui/modelview/VelaModelView.h"

namespace RunnerReport {

namespace {

// Passes a null object on as a null view, so the callers need one test for both cases.
VelaUI::VelaModelView* ViewOf(engine::GameObject* go) { return go ? go->GetComponent<VelaUI::VelaModelView>() : nullptr; }

bool ModelViewShown(engine::GameObject* go) {
    VelaUI::VelaModelView* view = ViewOf(go);
    engine::RawImage* image = view ? view->image() : nullptr;
    // The image must show the texture of this view's own camera and be fully opaque; a view still
    // fading in counts as not shown.
    return image && image->renderTexture() && view->camera() && image->renderTexture() == view->camera()->RTexture() &&
           image->color().a == 1.0f;
}

std::optional<float> ModelViewYaw(engine::GameObject* go) {
    VelaUI::VelaModelView* view = ViewOf(go);
    engine::GameObject* body = view && view->model() ? view->model()->GetBody() : nullptr;
    if (!body) return std::nullopt;
    float yaw = std::fmod(body->transform()->eulerAngles().y, 360.0f);
    // The remainder keeps the sign of the angle, so -30 becomes 330. Rounding to tenths then hides
    // small float noise: 329.96 is reported as 330.
    if (yaw < 0) yaw += 360.0f;
    return std::round(yaw * 10.0f) / 10.0f;
}

std::string ModelCameras() {
    int borrowed = 0, kept = 0;
    for (const auto& camera : VelaUI::UIRenderTextureCameraPool::pools()) {
        if (!camera) continue;
        ++kept;
        // A GUID of -1 marks a camera that is kept but not lent out.
        if (camera->GUID != -1) ++borrowed;
    }
    return std::to_string(borrowed) + " borrowed of " + std::to_string(kept);
}

std::string PoolCounts(const std::string& path) {
    VelaBundle::BasePool* pool = VelaBundle::PoolCacheMgr::GetPool(path);
    if (!pool) return "no pool";
    return std::to_string(pool->UsedCount()) + " out, " + std::to_string(pool->IdleCount()) + " idle";
}

}  // namespace

void Bind(lua_State* L) {
    LuaBind::Facade(L, "RunnerReport")
        .Function("ModelViewShown", &ModelViewShown)
        .Function("ModelViewYaw", &ModelViewYaw)
        .Function("ModelCameras", &ModelCameras)
        .Function("PoolCounts", &PoolCounts);
}

void Install() { LuaClient::AddBinder(&Bind); }

}  // namespace RunnerReport
