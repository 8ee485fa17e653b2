#pragma once
// The front through which the scripts change maps. LoadLevel runs the scene load chain
// (SceneLoadHelper) and, when it completes, enables the main camera, marks the game as
// running and tells Lua OnLoadSceneComplete (10). The map's name (sceneName) is the map id of
// every path request. Main thread.
//
// A single instance: made on first use by Instance, released by Release.
#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class GameObject;
}

enum class LevelType : int32_t { Game = 0, Other = 1 };
enum class SceneState : int32_t { Transitions = 0, Gameing = 1 };

class SceneAssetHelper {
public:
    static SceneAssetHelper* Instance();
    // Drops the instance; a second call does nothing.
    static void Release();

    // Changes to the map name. A name that is not one file-name component (empty, "..", "/",
    // "\" or NUL in it) is refused with a logged error naming it, and nothing loads. The name
    // of a map that has finished loading and is still shown completes at once without loading;
    // any other name (the shown one after a failed load included) is loaded, superseding a
    // load in progress. False when refused.
    bool LoadLevel(const std::string& name);
    // Only records that the last load was a game level.
    void LoadGameLevel(int32_t sceneID);
    // Replaces, on every renderer under the object, each material's shader by the shader of the
    // same name looked up afresh, and sets the materials back.
    // A shader that is not found leaves the material's shader as it was. Null does nothing.
    static void ConvertLocalShader(engine::GameObject* object);

    const std::string& SceneName() const { return sceneName_; }
    SceneState State() const { return state_; }
    LevelType Type() const { return type_; }
    // The map id of path requests: the map being shown or loaded.
    std::string sceneName() const { return sceneName_; }

private:
    void loadComplete();

    static std::unique_ptr<SceneAssetHelper> instance_;
    LevelType type_ = LevelType::Other;
    std::string sceneName_;
    SceneState state_ = SceneState::Transitions;
    std::string loadedName_;  // the map whose load completed last; empty while one loads
};
