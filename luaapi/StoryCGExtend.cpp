/*
 * Publishes the cut-scene functions to Lua and runs the fade that gives the picture back to the
 * game camera. Bind registers a table of names; a call from a script goes straight to a static
 * helper or through a small lambda that first converts the Lua arguments. Lua functions pass
 * through FromLua, which turns them into C++ completions the helpers can keep after the Lua call
 * has returned. FadeMainCamera is the one entry with logic of its own: it may collect Lua garbage,
 * then enables the main camera, starts the fade and finishes in the fade's callback.
 */
#include "luaapi/StoryCGExtend.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "luaapi/LuaMgr.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/lua/Facade.h"
#include "platform/lua/FunctionRef.h"
#include "presentation/effects/EffectData.h"
#include "presentation/effects/EffectMgr.h"
#include "world/camera/CameraFadeWidget.h"
#include "world/cutscene/CGActorHelper.h"
#include "world/cutscene/CGCameraHelper.h"
#include "world/cutscene/CGCameraPathHelper.h"
#include "world/cutscene/CGPreloadHelper.h"
#include "world/cutscene/StoryCGPoolMgr.h"

namespace {
using Fn = std::optional<LuaBind::FunctionRef>;

// Gives an empty Complete for nil or for a function that is no longer alive, so receivers test the
// completion before calling it. Otherwise the lambda holds its own copy of the reference, which
// keeps the function reachable after the argument f has gone out of scope.
CGActorHelper::Complete FromLua(const Fn& f) {
    if (!f || !f->IsAlive()) return nullptr;
    return [fn = *f] { fn.Call(); };
}

// The collector option of a full collection, and how long after the last one the hand-back
// fade runs another (ms).
constexpr int kFullCollection = 2;
// Compared with LuaMgr::GCInterval by a strict greater-than: at exactly 60000 no collection is
// run, at 60001 it is.
constexpr double kCollectAfterMs = 60000;
constexpr float kHandBackFadeSeconds = 1.0f;
}  // namespace

void StoryCGExtend::FadeMainCamera(Complete complete) {
    engine::Camera* main = StoryCGPoolMgr::Instance()->MainCamera();
    // With nothing to fade, the completion runs inside this call, before it returns to the script.
    // A script must therefore have its state ready before it calls FadeMainCamera.
    if (!main) {
        if (complete) complete();
        return;
    }
    // Requested before the camera is enabled and the fade begins, so the collection is not started
    // in the middle of the fade. Without a LuaMgr the step is skipped and the fade still runs.
    if (LuaMgr* lua = LuaMgr::Instance(); lua && lua->GCInterval() > kCollectAfterMs) lua->LuaGC(kFullCollection, 0);
    main->SetEnabled(true);
    // The camera is held weakly: a camera destroyed during the fade is not touched, and the
    // completion still reaches the script.
    engine::Ref<engine::Camera> kept(main);
    // The callback owns the completion by move and a weak reference by copy, since both locals are
    // gone when the fade ends. It disables the camera first and calls the script second: a
    // completion that calls EnableMainCamera then has the last word, while the opposite order
    // would switch the camera off again.
    CameraFadeWidget::FadeOut(main->gameObject(), kHandBackFadeSeconds, [kept, complete = std::move(complete)] {
        if (engine::Camera* camera = kept.get()) camera->SetEnabled(false);
        if (complete) complete();
    });
}

void StoryCGExtend::Bind(lua_State* L) {
    // Helpers whose parameters Lua can supply directly are registered by address; the lambdas are
    // for those that need a completion, a vector or a colour built first. CGCameraCreate accepts
    // the call and does nothing.
    LuaBind::Facade(L, "StoryCGExtend")
        // the main camera (the cut-scene camera is made by its services when first used)
        .Function("CGCameraCreate", [] {})
        .Function("EnableMainCamera", &StoryCGPoolMgr::EnableMainCamera)
        .Function("FadeMainCamera", [](Fn complete) { FadeMainCamera(FromLua(complete)); })
        // the cut-scene camera
        .Function("CGCameraRemove", &StoryCGPoolMgr::CGCameraRemove)
        .Function("CGCameraActive", &StoryCGPoolMgr::CGCameraActive)
        .Function("GetCamera", &StoryCGPoolMgr::GetCamera)
        .Function("StoryCGEnd", &StoryCGPoolMgr::CleanAll)
        .Function("SetCamera", &CGCameraHelper::SetCamera)
        .Function("SetGameObjectBind", &CGCameraHelper::SetGameObjectBind)
        .Function("CameraReplace",
                  [](bool isMainCamera, bool useFade, Fn complete) {
                      // FromLua runs during the call, so the helper receives a plain Complete and
                      // needs no knowledge of Lua. The other entries with a completion work the
                      // same way.
                      CGCameraHelper::CameraReplace(isMainCamera, useFade, FromLua(complete));
                  })
        .Function("CameraCullingMask", &CGCameraHelper::CameraCullingMask)
        .Function("DestoryCameraFadeWidget", &CGCameraHelper::DestoryCameraFadeWidget)
        .Function("PlayCameraFade", [](int32_t fade, float time,
                                       Fn complete) { CGCameraHelper::PlayCameraFade(fade, time, FromLua(complete)); })
        .Function("MainCameraFade", [](int32_t fade, float time,
                                       Fn complete) { CGCameraHelper::MainCameraFade(fade, time, FromLua(complete)); })
        .Function("Shake", &CGCameraHelper::Shake)
        .Function("DelShake", &CGCameraHelper::DelShake)
        // preloading and camera paths
        .Function("PreloadRes",
                  [](std::optional<std::vector<std::string>> urls, std::optional<std::vector<int32_t>> ids, Fn complete) {
                      CGPreloadHelper::Instance()->PreloadRes(urls, ids, FromLua(complete));
                  })
        .Function("PlayCameraPath",
                  [](int32_t actionUid, int32_t cpid, Fn complete) {
                      CGCameraPathHelper::PlayCameraPath(actionUid, cpid, FromLua(complete));
                  })
        .Function("StopCameraPath", &CGCameraPathHelper::StopCameraPath)
        // effects
        .Function("PlayEffect",
                  [](std::shared_ptr<EffectData> data, float x, float y, float z) {
                      // Lua passes three loose numbers, joined here into one position; the data
                      // reference is moved on, as the lambda has no further use for it.
                      EffectMgr::createEffect(std::move(data), engine::Vector3{x, y, z}, nullptr);
                  })
        .Function("BreakFX", [](int32_t fxid) { EffectMgr::Instance()->Remove(fxid); })
        // the actors
        .Function("LookAtAngle", &CGActorHelper::LookAtAngle)
        .Function("ScaleEntity", &CGActorHelper::ScaleEntity)
        .Function("FloatEntity", &CGActorHelper::FloatEntity)
        .Function("Kick", &CGActorHelper::Kick)
        .Function("ActorBindModel",
                  [](int64_t id, int32_t modelId, const std::string& bindName, Fn complete) {
                      CGActorHelper::ActorBindModel(id, modelId, bindName, FromLua(complete));
                  })
        .Function("PlayMotion", &CGActorHelper::PlayMotion)
        .Function("PlayAnimation", &CGActorHelper::PlayAnimation)
        .Function("EntityMoveTo",
                  [](int64_t id, int32_t type, float x, float y, float z, float duration, Fn complete) {
                      CGActorHelper::EntityMoveTo(id, type, x, y, z, duration, FromLua(complete));
                  })
        .Function("ActorMoveTo",
                  [](int64_t id, const std::string& motion, float x, float y, float z, float speed, Fn complete) {
                      CGActorHelper::ActorMoveTo(id, motion, x, y, z, speed, FromLua(complete));
                  })
        .Function("GoMoveTo",
                  [](engine::GameObject* object, int32_t type, float x, float y, float z, float duration, Fn complete) {
                      CGActorHelper::GoMoveTo(object, type, x, y, z, duration, FromLua(complete));
                  })
        .Function("EntityRotateTo", &CGActorHelper::EntityRotateTo)
        .Function("EntityLookAtActor", &CGActorHelper::EntityLookAtActor)
        .Function("EntityAppearEffect", &CGActorHelper::EntityAppearEffect)
        .Function("EntityDissolveEffect",
                  [](int64_t id, float duration, int32_t type, float r, float g, float b, float a) {
                      // The four numbers are taken in the order red, green, blue, alpha, so 1, 0,
                      // 0, 0.5 gives a half-transparent red.
                      CGActorHelper::EntityDissolveEffect(id, duration, type, engine::Color{r, g, b, a});
                  })
        .Function("GoDissolveEffect",
                  [](engine::GameObject* object, float duration, int32_t type, float r, float g, float b, float a) {
                      CGActorHelper::GoDissolveEffect(object, duration, type, engine::Color{r, g, b, a});
                  })
        .Function("EntityPlayEffect", &CGActorHelper::EntityPlayEffect);
}
