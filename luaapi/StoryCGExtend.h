#pragma once
// The Lua story facade "StoryCGExtend": the cut-scene actor members, each forwarding to
// CGActorHelper with the same name and arguments; the main camera's switch and its hand-back
// fade; the cut-scene camera (StoryCGPoolMgr, CGCameraHelper), preloading (CGPreloadHelper)
// and camera paths (CGCameraPathHelper); effects played for a cut-scene. A completion the script passes may be nil; one that is
// a function is called once. Main thread.
#include <functional>

struct lua_State;

class StoryCGExtend {
public:
    using Complete = std::function<void()>;

    // The hand-back from a cut-scene to the game camera. Without a main camera complete [opt]
    // runs at once. Otherwise a full Lua collection runs first when the last one is more than
    // 60 s ago; the main camera is switched on and fades out over 1 s; when the fade ends it is
    // switched off again and this call's own complete runs.
    static void FadeMainCamera(Complete complete);

    // Opens (or re-opens) the facade with its members.
    static void Bind(lua_State* L);
};
