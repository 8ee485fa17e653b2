/*
 * Takes a map from a Load call to its onFinish across many frames. Load requests the bundle, the
 * completion handler passes control to onBundle, and that starts sceneTask, which loads the scene,
 * reads the data files, cleans up and finishes. The one helper instance holds the state they
 * share: the map name, the callback and the current ticket. Code that resumes later must check
 * both the instance and its ticket before it touches that state.
 */
#include "world/scene/SceneLoadHelper.h"

#include <utility>

#include "core/log/LogUtils.h"
#include "core/lua/VelaLuaCallMgr.h"
#include "platform/engine/GC.h"
#include "platform/engine/Log.h"
#include "platform/engine/scene/SceneManager.h"
#include "resources/bundles/AssetLoader.h"
#include "resources/bundles/AssetMgr.h"
#include "resources/bundles/AssetThread.h"
#include "resources/pools/PoolMgr.h"
#include "world/scene/OcclusionBoxHelper.h"
#include "world/scene/SceneAirWallHelp.h"
#include "world/scene/SceneAreaHelper.h"
#include "world/scene/SceneNavmeshDataHelper.h"

std::unique_ptr<SceneLoadHelper> SceneLoadHelper::instance_;

SceneLoadHelper* SceneLoadHelper::Instance() {
    if (!instance_) instance_ = std::make_unique<SceneLoadHelper>();
    return instance_.get();
}

void SceneLoadHelper::Release() { instance_.reset(); }

void SceneLoadHelper::SetStepListener(std::function<void(std::string_view)> listener) {
    stepListener_ = std::move(listener);
}

// Calls a copy of the listener, so a listener that replaces itself through SetStepListener does
// not destroy the function that is still running.
void SceneLoadHelper::step(std::string_view name) {
    if (std::function<void(std::string_view)> listener = stepListener_) listener(name);
}

// Lua is told even when no helper exists; only the stored progress needs the instance.
void SceneLoadHelper::report(float progress) {
    if (instance_) instance_->process_ = progress;
    VelaLuaCallMgr::callFloatString(LuaCallCmd::onLoadSceneProcess, progress, kProgressText);
}

std::string SceneLoadHelper::BundlePath(const std::string& name) { return "scenemap/" + name + "/" + name; }

void SceneLoadHelper::Load(const std::string& name, std::function<void()> onFinish) {
    // Taking the new number first makes the handlers and the routine of an earlier load out of
    // date. That load's onFinish is replaced on the next line and is never called.
    const int64_t ticket = ++ticket_;
    onFinish_ = std::move(onFinish);
    curName_ = name;
    process_ = 0;
    loading_ = true;
    if (!VelaBundle::AssetMgr::Instance()) {
        fail("the bundle services are not running");
        return;
    }
    // The handlers reach the helper through the instance and check their ticket: a released
    // helper or a newer load makes them do nothing.
    VelaBundle::AssetLoader::WWW(
        BundlePath(name),
        VelaBundle::CompleteHandler([ticket](const std::string&, std::shared_ptr<VelaBundle::VelaAsset> asset) {
            if (instance_ && instance_->current(ticket)) instance_->onBundle(ticket, asset != nullptr);
        }),
        nullptr,
        VelaBundle::ProgressHandler([ticket](const std::string&, int32_t done, int32_t total) {
            // A total of zero or less is skipped, as it would give a division by zero or a
            // meaningless share. With 3 of 4 done, Lua gets 0.75.
            if (!instance_ || !instance_->current(ticket) || total <= 0) return;
            report(static_cast<float>(done) / static_cast<float>(total));
        }),
        true, false, false);
}

// Drops the callback before logging, so whatever it captured is freed and it cannot run later. The
// ticket and curName_ stay as they are, and the message uses the name.
void SceneLoadHelper::fail(const std::string& reason) {
    loading_ = false;
    onFinish_ = nullptr;
    engine::Debug::LogError("SceneLoadHelper: map \"" + curName_ + "\" not loaded: " + reason);
}

void SceneLoadHelper::onBundle(int64_t ticket, bool loaded) {
    if (!loaded) {
        fail("its bundle " + BundlePath(curName_) + " could not be loaded");
        return;
    }
    step("bundle");
    VelaBundle::AssetThread::LoadFileFromAnsyc(sceneTask(ticket));
}

engine::Routine SceneLoadHelper::sceneTask(int64_t ticket) {
    if (!instance_ || !instance_->current(ticket)) co_return;
    // A copy, because a newer Load may overwrite curName_ while this routine is suspended or a
    // step calls out.
    const std::string name = instance_->curName_;
    if (!engine::SceneManager::HasScene(name)) {
        instance_->fail("its bundle " + BundlePath(name) + " holds no scene \"" + name + "\"");
        co_return;
    }
    std::shared_ptr<engine::AsyncOperation> operation = engine::SceneManager::LoadSceneAsync(name);
    for (;;) {
        // Waits a frame before each look at the operation, and the check after it is needed
        // because the helper may have been released or given another map in between. A scene
        // progress of 0.9 is reported as 0.3.
        co_await engine::NextFrame{};
        if (!instance_ || !instance_->current(ticket)) co_return;
        if (operation->isDone()) break;
        report(operation->progress() / 3.0f);
    }
    // The data files below build objects in the active scene, so the chain must not go on when
    // another scene has taken its place.
    if (engine::SceneManager::activeSceneName() != name) {
        instance_->fail("its scene load was replaced by another scene's");
        co_return;
    }
    step("scene");
    SceneAreaHelper::Parse(name);
    step("areas");
    SceneAirWallHelp::Parse(name);
    step("airwalls");
    // The result is not used: a map without navigation data still runs through the remaining steps
    // and finishes.
    SceneNavmeshDataHelper::Parse(name);
    step("navigation");
    OcclusionBoxHelper::Parse(name);
    step("occlusion");
    VelaUtils::LogUtils::Flush();
    step("flush");
    VelaBundle::PoolMgr::OnLoadLevel();
    step("pools");
    VelaBundle::AssetLoader::ClearUnused();
    step("unused");
    engine::GC::Collect();
    step("collect");
    VelaLuaCallMgr::LuaGC();
    step("luagc");
    // A step above may have started another load (Lua answering a report, say): then this
    // one ends here and the newer one finishes.
    if (!instance_ || !instance_->current(ticket)) co_return;
    instance_->loading_ = false;
    // The callback is moved out and loading_ cleared before it runs, so onFinish may itself call
    // Load: the new load's callback and loading flag are not overwritten afterwards. After the
    // call only the static step is used, so onFinish may also release the helper.
    std::function<void()> finish = std::move(instance_->onFinish_);
    instance_->onFinish_ = nullptr;
    if (finish) finish();
    step("finish");
    co_await engine::NextFrame{};
}
