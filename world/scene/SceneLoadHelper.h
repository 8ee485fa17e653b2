#pragma once
// The scene load chain of one map: its bundle "scenemap/<name>/<name>", then its scene, then
// its data files (trigger areas, air walls, navigation, occlusion boxes), then the clean-up
// (log flush, pools told of the new level, unused assets released, memory and Lua garbage
// collected), then onFinish. Progress goes to Lua as onLoadSceneProcess (21): the bundle's
// (0 to 1), then the scene's divided by 3.
//
// Each Load takes a new ticket: a load that was superseded stops at its next step, so only
// the latest map's scene and data are loaded and only its onFinish runs. A bundle or scene
// that cannot be loaded ends the chain with one logged error naming the map and the reason;
// onFinish does not run. Made on first use by Instance, dropped by Release (a chain running
// then stops at its next step). Main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Routine.h"

class SceneLoadHelper {
public:
    static constexpr const char* kProgressText = "玩命加载场景中........";

    static SceneLoadHelper* Instance();
    static void Release();

    // The bundle path of a map: "scenemap/<name>/<name>".
    static std::string BundlePath(const std::string& name);

    void Load(const std::string& name, std::function<void()> onFinish);

    const std::string& curName() const { return curName_; }
    float process() const { return process_; }
    // Whether a chain is running (from Load until it finishes or fails).
    bool loading() const { return loading_; }

    // Told the name of each step of the chain after it ran ("bundle", "scene", "areas",
    // "airwalls", "navigation", "occlusion", "flush", "pools", "unused", "collect", "luagc",
    // "finish"); for diagnostics and tests. Empty: nobody is told.
    static void SetStepListener(std::function<void(std::string_view)> listener);

private:
    void onBundle(int64_t ticket, bool loaded);
    void fail(const std::string& reason);
    bool current(int64_t ticket) const { return ticket == ticket_; }
    static engine::Routine sceneTask(int64_t ticket);
    static void step(std::string_view name);
    static void report(float progress);

    static std::unique_ptr<SceneLoadHelper> instance_;
    static inline std::function<void(std::string_view)> stepListener_;
    std::string curName_;
    std::function<void()> onFinish_;
    float process_ = 0;
    int64_t ticket_ = 0;
    bool loading_ = false;
};
