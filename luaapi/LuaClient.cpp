// The host starts everything in Awake, so the main script has run by the time the component
// that added it (LuaMgr::Initilize) goes on. The per-frame functions are looked up once after
// the main script, as OnLevelWasLoaded is: a script that wants them defines them globally
// while it loads. `print` is replaced so that script output reaches the engine's log (and so
// the log back end) rather than bypassing it on standard output.
#include "luaapi/LuaClient.h"

#include <algorithm>

#include "core/config/AppPath.h"
#include "core/text/PathText.h"
#include "luaapi/AppNetExtend.h"
#include "luaapi/AppPoolExtend.h"
#include "luaapi/EffectExtend.h"
#include "luaapi/AppAnalyze.h"
#include "luaapi/AppUIExtend.h"
#include "luaapi/AudioExtend.h"
#include "luaapi/EntityExtend.h"
#include "luaapi/EntityExtendCamera.h"
#include "luaapi/EntityExtendLooks.h"
#include "luaapi/EntityExtendWarnings.h"
#include "luaapi/LuaByteArray.h"
#include "luaapi/LuaCallMgr.h"
#include "luaapi/LuaExtend.h"
#include "luaapi/StoryCGExtend.h"
#include "luaapi/LuaHandlers.h"
#include "luaapi/SkillExtend.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/lua/ModuleSearcher.h"
#include "resources/FileProxy.h"

namespace {

// print(...): the arguments through tostring, joined by tabs, as one engine log line.
int Print(lua_State* L) {
    int n = lua_gettop(L);
    std::string line;
    for (int i = 1; i <= n; ++i) {
        size_t len = 0;
        const char* s = luaL_tolstring(L, i, &len);
        if (i > 1) line += '\t';
        line.append(s, len);
        lua_pop(L, 1);
    }
    engine::Debug::Log(line);
    return 0;
}

}  // namespace

bool LuaClient::LowerCaseNames() { return engine::Application::isMobilePlatform(); }

std::string LuaClient::ChunkFileName(const std::string& moduleName) {
    return LuaBind::ModuleSearcher::ChunkFileName(moduleName, LowerCaseNames());
}

std::optional<std::vector<uint8_t>> LuaClient::LoadChunk(const std::string& relativeName) {
    return VelaFile::FileProxy::LoadFileBytes(VelaUtils::PathText::Join(AppPath::ScriptPath, relativeName), relativeName);
}

namespace {
std::vector<LuaClient::Binder>& binders() {
    static std::vector<LuaClient::Binder> list;
    return list;
}
}  // namespace

void LuaClient::AddBinder(Binder binder) {
    auto& list = binders();
    if (binder && std::find(list.begin(), list.end(), binder) == list.end()) list.push_back(binder);
}

int LuaClient::GC(int what, int data) { return lua_ ? lua_->GC(what, data) : -1; }

void LuaClient::Awake() {
    lua_ = std::make_unique<LuaBind::LuaState>();
    lua_State* L = lua_->L();
    lua_register(L, "print", Print);
    lua_->SetModuleLoader(&LuaClient::LoadChunk, LowerCaseNames());
    // The classes the scripts see. The Lua-facing facades join here as they are built.
    LuaCallMgr::Bind(L);
    LuaByteArray::Bind(L);
    LuaExtend::Bind(L);
    AppNetExtend::Bind(L);
    AppPoolExtend::Bind(L);
    EffectExtend::Bind(L);
    EntityExtend::Bind(L);
    EntityExtendWarnings::Bind(L);
    StoryCGExtend::Bind(L);
    EntityExtendLooks::Bind(L);
    EntityExtendCamera::Bind(L);
    SkillExtend::Bind(L);
    AudioExtend::Bind(L);
    AppUIExtend::Bind(L);
    AppAnalyze::Bind(L);
    GVoiceExtend::Bind(L);
    for (Binder bind : binders()) bind(L);

    mainScriptFailed_ = !lua_->CallGlobal("require", std::string(kMainScript));
    update_ = lua_->GetFunction("Update");
    lateUpdate_ = lua_->GetFunction("LateUpdate");
    fixedUpdate_ = lua_->GetFunction("FixedUpdate");
    levelLoaded_ = lua_->GetFunction("OnLevelWasLoaded");
    sceneListener_ = engine::SceneManager::AddSceneLoadedListener([this](const std::string& scene) {
        if (levelLoaded_.IsAlive()) levelLoaded_.Call(scene);
    });
}

void LuaClient::Update() {
    if (update_.IsAlive()) update_.Call(engine::Time::deltaTime(), engine::Time::unscaledDeltaTime());
}

void LuaClient::LateUpdate() {
    if (lateUpdate_.IsAlive()) lateUpdate_.Call();
}

void LuaClient::FixedUpdate() {
    if (fixedUpdate_.IsAlive()) fixedUpdate_.Call(engine::Time::fixedDeltaTime());
}

void LuaClient::OnDestroy() { close(); }

void LuaClient::close() {
    if (!lua_) return;
    if (sceneListener_) engine::SceneManager::RemoveSceneLoadedListener(sceneListener_);
    sceneListener_ = 0;
    lua_->CallGlobal("OnApplicationQuit");
    LuaHandlers::Forget(lua_->L());
    update_.Release();
    lateUpdate_.Release();
    fixedUpdate_.Release();
    levelLoaded_.Release();
    lua_.reset();
}
