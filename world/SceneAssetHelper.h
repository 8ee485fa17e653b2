#pragma once
// Loads map scenes by name for the scripts. So far only the scene itself: the map's data
// files (navigation, occlusion, air walls, trigger areas) join the load chain when the world
// is built. Main thread.
//
// A single instance: made on first use by Instance, released by Release.
#include <memory>
#include <string>

class SceneAssetHelper {
public:
    static SceneAssetHelper* Instance();
    // Drops the instance; a second call does nothing.
    static void Release() { instance_.reset(); }

    // Starts loading the scene; it replaces the current one at the end of the frame. False,
    // with an error logged, for an empty name or a scene the package does not have.
    bool LoadLevel(const std::string& name);
    // The name of the map being shown (the active scene): the map id of every path request.
    std::string sceneName() const;

private:
    static std::unique_ptr<SceneAssetHelper> instance_;
};
