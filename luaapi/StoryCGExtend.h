#pragma once
// The Lua story facade "StoryCGExtend": the cut-scene actor members (CGActorHelper), the
// cut-scene and main cameras (StoryCGPoolMgr, CGCameraHelper), preloading (CGPreloadHelper)
// and camera paths (CGCameraPathHelper), each forwarding with the same arguments. A
// completion the script passes may be nil; one that is a function is called once. Main thread.
struct lua_State;

class StoryCGExtend {
public:
    // Opens (or re-opens) the facade with the actor members.
    static void Bind(lua_State* L);
};
