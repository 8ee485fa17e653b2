// The state keeps a pointer to its LuaState in the Lua extra space (copied to every thread the
// state creates), so bound functions and handles find their owner from any lua_State*.
// Closing clears the liveness token first: handles freed while the state closes (a record
// holding a FunctionRef, collected by lua_close) see a dead state and touch nothing.
#include "platform/lua/LuaState.h"

#include <new>
#include <string>

#include "platform/engine/Log.h"
#include "platform/lua/ByteArray.h"
#include "platform/lua/PackModule.h"
#include "platform/lua/PbModule.h"
#include "platform/lua/ScriptStop.h"
#include "platform/lua/TextLoaders.h"

extern "C" int luaopen_lpeg(lua_State* L);

namespace LuaBind {
namespace {

void OpenModule(lua_State* L, const char* name, lua_CFunction open) {
    luaL_requiref(L, name, open, 1);
    lua_pop(L, 1);
}

}  // namespace

LuaState::LuaState() {
    L_ = luaL_newstate();
    if (!L_) throw std::bad_alloc();
    *static_cast<LuaState**>(lua_getextraspace(L_)) = this;
    life_ = std::make_shared<StateLife>(StateLife{L_});
    luaL_openlibs(L_);
    TextLoaders::Install(L_);
    ScriptStop::Install(L_);
    ByteArray::Register(L_);
    OpenModule(L_, "lpeg", luaopen_lpeg);
    OpenModule(L_, "pack", PackModule::Open);
    OpenModule(L_, "pb", PbModule::Open);
}

LuaState::~LuaState() {
    life_->L = nullptr;
    lua_close(L_);
}

LuaState* LuaState::From(lua_State* L) {
    return L ? *static_cast<LuaState**>(lua_getextraspace(L)) : nullptr;
}

void LuaState::SetModuleLoader(ModuleLoader loader, bool lowerCaseNames) {
    ModuleSearcher::Install(L_, std::move(loader), lowerCaseNames);
}

bool LuaState::DoString(std::string_view code, std::string_view chunkName) {
    return DoChunk(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(code.data()), code.size()), chunkName);
}

bool LuaState::DoChunk(std::span<const uint8_t> bytes, std::string_view chunkName) {
    std::string name(chunkName);
    if (luaL_loadbufferx(L_, reinterpret_cast<const char*>(bytes.data()), bytes.size(), name.c_str(), "t") != LUA_OK) {
        engine::Debug::LogError(lua_tostring(L_, -1));
        lua_pop(L_, 1);
        return false;
    }
    return ProtectedCall(L_, 0, 0);
}

FunctionRef LuaState::GetFunction(std::string_view name) const {
    lua_pushglobaltable(L_);
    lua_pushlstring(L_, name.data(), name.size());
    lua_rawget(L_, -2);
    FunctionRef f = FunctionRef::FromStack(L_, -1);
    lua_pop(L_, 2);
    return f;
}

int LuaState::GC(int what, int data) { return lua_gc(L_, what, data); }

}  // namespace LuaBind
