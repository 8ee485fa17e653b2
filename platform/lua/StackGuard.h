#pragma once
// Debug-build check that a function called by Lua leaves the stack as it promised: the top on
// the way out must be the top on the way in plus the expected change. Release builds: nothing.
#include <cassert>

#include <lua.hpp>

namespace LuaBind {

class StackGuard {
public:
#ifndef NDEBUG
    StackGuard(lua_State* L, int expectedDelta = 0) : L_(L), top_(lua_gettop(L)), delta_(expectedDelta) {}
    ~StackGuard() { assert(dismissed_ || lua_gettop(L_) == top_ + delta_); }
    // The change is known only once the work is done (a call's result count).
    void Expect(int delta) { delta_ = delta; }
    // An error path leaves the stack to lua_error; nothing to check.
    void Dismiss() { dismissed_ = true; }

private:
    lua_State* L_;
    int top_;
    int delta_;
    bool dismissed_ = false;
#else
    StackGuard(lua_State*, int = 0) {}
    void Expect(int) {}
    void Dismiss() {}
#endif
    StackGuard(const StackGuard&) = delete;
    StackGuard& operator=(const StackGuard&) = delete;
};

}  // namespace LuaBind
