#pragma once
// Plays and stops camera paths on the story cut-scene camera. Each play binds its finish to
// the path object it started and to its own completion: when that path reaches its end, the
// path is stopped, destroyed and taken out of StoryCGPoolMgr::CPS (if it is still the one
// registered under its id), then that play's completion runs once. So a second play never
// ends the first one's path or calls its completion early. A path is played from its start,
// also when it began by itself after a preload. Static; main thread.
#include <cstdint>
#include <functional>

class CGCameraPathHelper {
public:
    using Complete = std::function<void()>;

    // Loads path cpid (CGPreloadHelper::LoadCameraPath), moves the cut-scene camera along it
    // and calls complete when it has finished; complete at once when the path does not load.
    static void PlayCameraPath(int32_t actionUid, int32_t cpid, Complete complete);
    // Stops and removes path cpid without calling any completion; an id not loaded: nothing.
    static void StopCameraPath(int32_t cpid);

    // The path last started and the action id passed with it.
    static inline int32_t cpid = 0;
    static inline int32_t actionUid = 0;
};
