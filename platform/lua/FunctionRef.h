#pragma once
// A handle to a Lua function that C++ keeps (handlers, callbacks).
//
// The function is held in the state's registry. IsAlive() is false once the handle was
// released or its state was closed; calling a dead handle does nothing and returns false.
// Copies share one registry slot, freed when the last copy goes. Main thread only.
#include <cstddef>
#include <memory>
#include <optional>

#include <lua.hpp>

namespace LuaBind {

// The liveness token of a Lua state: LuaState owns it, handles watch it.
struct StateLife {
    lua_State* L = nullptr;  // the main thread
};

template <class T>
void Push(lua_State* L, const T& value);
template <class T>
std::optional<T> Read(lua_State* L, int idx);

// Calls the function below `nargs` arguments on the stack, protected. On an error the message
// and the Lua traceback go to the engine's error log and false is returned with nothing left
// on the stack; on success `nresults` results are left.
bool ProtectedCall(lua_State* L, int nargs, int nresults);

namespace detail {
// The two halves of ProtectedCall for callers that push the handler before the function:
// PushMessageHandler returns its index; ProtectedCallAt calls the function above it (below
// `nargs` arguments) and removes the handler.
int PushMessageHandler(lua_State* L);
bool ProtectedCallAt(lua_State* L, int handler, int nargs, int nresults);
}  // namespace detail

class FunctionRef {
public:
    FunctionRef() = default;

    // A handle to the function at idx; empty when the value is not a function or the state is
    // not owned by a LuaState.
    static FunctionRef FromStack(lua_State* L, int idx);

    bool IsAlive() const { return State() != nullptr; }
    // Forgets the function (for this handle; the slot goes with the last copy).
    void Release() { slot_.reset(); }
    // The state's main thread, or null when dead.
    lua_State* State() const { return slot_ && !slot_->life.expired() ? slot_->lifeRaw->L : nullptr; }
    // Pushes the function onto L (a thread of the same state). False, nothing pushed, when dead.
    bool PushOnto(lua_State* L) const;
    // True when both handles are alive and hold the same Lua function (handlers that are
    // removed by the function given, say). Two dead handles are not equal.
    bool operator==(const FunctionRef& other) const;

    // Calls the function with the arguments, protected (see ProtectedCall).
    template <class... A>
    bool Call(const A&... args) const {
        lua_State* L = State();
        if (!L || !lua_checkstack(L, static_cast<int>(sizeof...(A)) + 4)) return false;
        int handler = detail::PushMessageHandler(L);
        lua_rawgeti(L, LUA_REGISTRYINDEX, slot_->ref);
        (Push(L, args), ...);
        return detail::ProtectedCallAt(L, handler, static_cast<int>(sizeof...(A)), 0);
    }

    // As Call, and reads the first result as R (nullopt on an error or another type).
    template <class R, class... A>
    std::optional<R> Evaluate(const A&... args) const {
        lua_State* L = State();
        if (!L || !lua_checkstack(L, static_cast<int>(sizeof...(A)) + 4)) return std::nullopt;
        int handler = detail::PushMessageHandler(L);
        lua_rawgeti(L, LUA_REGISTRYINDEX, slot_->ref);
        (Push(L, args), ...);
        if (!detail::ProtectedCallAt(L, handler, static_cast<int>(sizeof...(A)), 1)) return std::nullopt;
        std::optional<R> result = Read<R>(L, -1);
        lua_pop(L, 1);
        return result;
    }

private:
    struct Slot {
        std::weak_ptr<StateLife> life;
        StateLife* lifeRaw = nullptr;  // valid while `life` has not expired (main thread only)
        int ref = LUA_NOREF;
        ~Slot();
    };
    std::shared_ptr<Slot> slot_;
};

}  // namespace LuaBind

#include "platform/lua/Stack.h"
