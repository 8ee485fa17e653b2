#pragma once
// The Lua story facade "StoryCGExtend": the cut-scene actor members, each forwarding to
// CGActorHelper with the same name and arguments. A completion the script passes may be nil;
// one that is a function is called once. Main thread.
struct lua_State;

class StoryCGExtend {
public:
    // Opens (or re-opens) the facade with the actor members.
    static void Bind(lua_State* L);
};
