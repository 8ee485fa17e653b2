#pragma once
// The Lua 5.4 state that the runtime host owns.
//
// Construction opens the standard libraries, binds LuaBind.ByteArray and opens the native
// modules for the scripts (each both a global and a `require` name): "lpeg" (parsing
// expression grammars), "pack" (fixed-layout records) and "pb" (protocol buffers). Every call
// into Lua made through this class or FunctionRef is protected: a Lua error is written to the
// engine's error log with its traceback, and the caller goes on. The scripts' own loaders take
// text chunks only (TextLoaders), and a script still running once the process-wide quit
// request is set is stopped with a Lua error (ScriptStop). Main thread only.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include <lua.hpp>

#include "platform/lua/FunctionRef.h"
#include "platform/lua/ModuleSearcher.h"

namespace LuaBind {

class LuaState {
public:
    LuaState();
    ~LuaState();
    LuaState(const LuaState&) = delete;
    LuaState& operator=(const LuaState&) = delete;

    lua_State* L() const { return L_; }
    // The LuaState that owns L (any of its threads), or null.
    static LuaState* From(lua_State* L);

    // Loads modules for `require` through `loader` by the script naming rule (ModuleSearcher).
    // Replaces the file-system searchers: scripts come only through the loader.
    void SetModuleLoader(ModuleLoader loader, bool lowerCaseNames);

    // Runs a chunk of Lua source (text only, never precompiled bytes). False when it does not
    // compile or raises an error (logged). `chunkName` as in lua_load ("@file.lua", "=name").
    bool DoString(std::string_view code, std::string_view chunkName = "=chunk");
    bool DoChunk(std::span<const uint8_t> bytes, std::string_view chunkName);

    // The global function `name`, or an empty handle.
    FunctionRef GetFunction(std::string_view name) const;
    // Calls the global function `name` when there is one; false when missing or on an error.
    template <class... A>
    bool CallGlobal(std::string_view name, const A&... args) {
        FunctionRef f = GetFunction(name);
        return f.IsAlive() && f.Call(args...);
    }

    // The collector: lua_gc with the option and data (LUA_GCCOLLECT is 2).
    int GC(int what, int data);

private:
    friend void detail::RegisterEngineType(lua_State*, std::type_index, const ClassInfo*);
    friend void detail::PushEngineObject(lua_State*, engine::Object*, const ClassInfo*);
    lua_State* L_ = nullptr;
    std::shared_ptr<StateLife> life_;
    // Dynamic type of each bound engine class, so a pushed object gets its most derived class.
    std::unordered_map<std::type_index, const ClassInfo*> engineTypes_;

    friend class FunctionRef;
};

}  // namespace LuaBind
