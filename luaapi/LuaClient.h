#pragma once
// The Lua runtime host: a component on "_luaMgr" (added by LuaMgr) that owns the Lua state.
//
// Added (Awake): creates the state (standard libraries; the native modules lpeg, pack and pb;
// LuaBind.ByteArray), sends Lua's `print` to the engine's log, installs the script loader
// (module "a.b" is the file "a/b.lua", lower-cased on Android and iOS, read through the file
// proxy under AppPath::ScriptPath), binds the exported classes, runs the main script "main"
// and looks up the global functions it calls later. Each frame: Lua's "Update"(deltaTime,
// unscaledDeltaTime), "LateUpdate"() and, per physics step, "FixedUpdate"(fixedDeltaTime),
// when the scripts define them. After every scene load: "OnLevelWasLoaded"(scene name).
// Destroyed: "OnApplicationQuit"() and the state is closed. Every call into Lua is protected
// (an error is logged with its traceback and the client goes on). Main thread.
#include <cstdint>
#include <lua.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/scene/Component.h"
#include "platform/lua/LuaState.h"

class LuaClient : public engine::Component {
public:
    static constexpr const char* kMainScript = "main";

    // The state; null before Awake and after destruction.
    LuaBind::LuaState* state() const { return lua_.get(); }
    // Whether `require "main"` in Awake failed: the main script did not load or raised in its
    // first chunk (the error is logged). The runner ends the run on it.
    bool mainScriptFailed() const { return mainScriptFailed_; }
    // Runs the collector (lua_gc with the option and data); -1 without a state.
    int GC(int what, int data);

    // Whether script and schema file names are lower-cased (Android and iOS).
    static bool LowerCaseNames();
    // The script loader's rule: the chunk's relative file name for a module name.
    static std::string ChunkFileName(const std::string& moduleName);
    // The script's bytes: the file proxy with ScriptPath joined with the relative name.
    static std::optional<std::vector<uint8_t>> LoadChunk(const std::string& relativeName);

    // Registers the Lua surface of a class from a layer above the Lua host (the application
    // shell's launcher hand-over): bound, in registration order, into every state created
    // afterwards, after the host's own classes. Adding the same function again does nothing.
    using Binder = void (*)(lua_State* L);
    static void AddBinder(Binder binder);

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void close();

    std::unique_ptr<LuaBind::LuaState> lua_;
    LuaBind::FunctionRef update_, lateUpdate_, fixedUpdate_, levelLoaded_;
    int64_t sceneListener_ = 0;
    bool mainScriptFailed_ = false;
};
