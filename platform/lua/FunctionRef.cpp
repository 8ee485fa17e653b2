// Protected calls: a message handler below the function turns the error into its text and
// keeps the traceback (taken while the failing frames are still on the stack) in a registry
// slot; after lua_pcall both go to the engine's error log as one entry.
#include "platform/lua/FunctionRef.h"

#include "platform/engine/Log.h"
#include "platform/lua/LuaState.h"

namespace LuaBind {
namespace {

// Its address is the registry key; the value is never read.
const char kTracebackKey = 0;

int MessageHandler(lua_State* L) {
    const char* message = lua_tostring(L, 1);
    if (!message) {
        // The converted text stays on the stack, which keeps the message pointer valid until it is
        // pushed as the result.
        if (luaL_callmeta(L, 1, "__tostring") && lua_type(L, -1) == LUA_TSTRING) {
            message = lua_tostring(L, -1);
        } else {
            message = lua_pushfstring(L, "(error object is a %s value)", luaL_typename(L, 1));
        }
    }
    // Level 1 leaves this handler out of the traceback.
    luaL_traceback(L, L, nullptr, 1);
    lua_rawsetp(L, LUA_REGISTRYINDEX, &kTracebackKey);
    lua_pushstring(L, message);
    return 1;
}

}  // namespace

bool ProtectedCall(lua_State* L, int nargs, int nresults) {
    // With 5 values on the stack and 2 arguments, the function is at 3; the insert puts the
    // handler there and moves the function to 4.
    int base = lua_gettop(L) - nargs;  // the function's index
    lua_pushcfunction(L, MessageHandler);
    lua_insert(L, base);
    return detail::ProtectedCallAt(L, base, nargs, nresults);
}

int detail::PushMessageHandler(lua_State* L) {
    lua_pushcfunction(L, MessageHandler);
    return lua_gettop(L);
}

bool detail::ProtectedCallAt(lua_State* L, int handler, int nargs, int nresults) {
    int status = lua_pcall(L, nargs, nresults, handler);
    if (status == LUA_OK) {
        if (nresults == 0) lua_settop(L, handler - 1);  // the handler is on top: no shifting
        else lua_remove(L, handler);
        return true;
    }
    lua_remove(L, handler);
    size_t n = 0;
    const char* message = lua_tolstring(L, -1, &n);
    // Copied before the pop, after which Lua may collect the string.
    std::string text = message ? std::string(message, n) : std::string("(no error message)");
    lua_pop(L, 1);
    std::string traceback;
    // Lua does not run the handler for a memory error, so the slot can be empty; the traceback
    // then stays empty.
    if (lua_rawgetp(L, LUA_REGISTRYINDEX, &kTracebackKey) == LUA_TSTRING) traceback = lua_tostring(L, -1);
    lua_pop(L, 1);
    // Clears the slot so that a later error without a traceback does not show this one.
    lua_pushnil(L);
    lua_rawsetp(L, LUA_REGISTRYINDEX, &kTracebackKey);
    engine::Debug::Write(engine::LogType::Error, text, traceback);
    return false;
}

FunctionRef::Slot::~Slot() {
    // The expiry test must come first, since lifeRaw points into the token. L is null while
    // LuaState closes, so slots freed by the collector then skip the unref.
    if (!life.expired() && lifeRaw->L) luaL_unref(lifeRaw->L, LUA_REGISTRYINDEX, ref);
}

FunctionRef FunctionRef::FromStack(lua_State* L, int idx) {
    FunctionRef out;
    LuaState* state = LuaState::From(L);
    if (!state || lua_type(L, idx) != LUA_TFUNCTION) return out;
    out.slot_ = std::make_shared<Slot>();
    out.slot_->life = state->life_;
    out.slot_->lifeRaw = state->life_.get();
    lua_pushvalue(L, idx);
    // The registry is shared by all threads of a state, so a function taken from a coroutine can
    // later be called on the main thread.
    out.slot_->ref = luaL_ref(L, LUA_REGISTRYINDEX);
    return out;
}

bool FunctionRef::PushOnto(lua_State* L) const {
    lua_State* home = State();
    // The slot number means something only in its own state's registry, so L must have the same
    // owning LuaState.
    if (!home || !L || LuaState::From(L) != LuaState::From(home)) return false;
    lua_rawgeti(L, LUA_REGISTRYINDEX, slot_->ref);
    return true;
}

bool FunctionRef::operator==(const FunctionRef& other) const {
    lua_State* L = State();
    if (!L || other.State() != L) return false;
    // Copies share a slot and match here. Separate FromStack calls on one function get different
    // slots, so those are compared by the functions themselves, without metamethods.
    if (slot_ == other.slot_) return true;
    lua_rawgeti(L, LUA_REGISTRYINDEX, slot_->ref);
    lua_rawgeti(L, LUA_REGISTRYINDEX, other.slot_->ref);
    bool same = lua_rawequal(L, -1, -2) != 0;
    lua_pop(L, 2);
    return same;
}

}  // namespace LuaBind
